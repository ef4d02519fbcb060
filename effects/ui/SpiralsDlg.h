// The Spirals settings dialog: number, line width, diameter, angle and
// length of the spirals with how each reacts, their colour and the
// background.
#pragma once

#include "effects/Spirals.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CSprlDlg : public CEffectDlgOf<CSpirals> {
    Q_OBJECT
public:
    static constexpr int IDC_SPIRALS_EDIT = 1512;
    static constexpr int IDC_SPIRALS_SLIDER = 1511;
    static constexpr int IDC_WIDTH_EDIT = 1263;
    static constexpr int IDC_WIDTH_SLIDER = 1259;
    static constexpr int IDC_DIAM_EDIT = 1252;
    static constexpr int IDC_DIAM_SLIDER = 1251;
    static constexpr int IDC_DIAM_REACT = 1513;
    static constexpr int IDC_ANGLE_EDIT = 1253;
    static constexpr int IDC_ANGLE_SLIDER = 1254;
    static constexpr int IDC_ANGLE_REACT = 1514;
    static constexpr int IDC_LENGTH_EDIT = 1389;
    static constexpr int IDC_LENGTH_SLIDER = 1388;
    static constexpr int IDC_LENGTH_REACT = 1515;
    static constexpr int IDC_COLOR_REACT = 1516;
    static constexpr int IDC_COLOR = 1517;
    static constexpr int IDC_COLOR_SWATCH = 1018;
    static constexpr int IDC_HELP_HINT = 1518;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CSprlDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // The background is the picture when "Image" is chosen, else the design.
    void accept() override;

protected:
    void OnInitDialog() override;
};
