// The Zerev settings dialog: frequency, amplitude, image force and number
// of the wave lines, their top and bottom colours and the background.
#pragma once

#include "effects/Zerev.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CZerevDlg : public CEffectDlgOf<CZerev> {
    Q_OBJECT
public:
    static constexpr int IDC_WAVES_SLIDER = 1432;
    static constexpr int IDC_WAVES_EDIT = 1431;
    static constexpr int IDC_AMPLI_SLIDER = 1437;
    static constexpr int IDC_AMPLI_EDIT = 1436;
    static constexpr int IDC_FORCE_SLIDER = 1434;
    static constexpr int IDC_FORCE_EDIT = 1433;
    static constexpr int IDC_LINES_SLIDER = 1386;
    static constexpr int IDC_LINES_EDIT = 1387;
    static constexpr int IDC_TOP_COLOR = 1435;
    static constexpr int IDC_TOP_SWATCH = 1118;
    static constexpr int IDC_BOTTOM_COLOR = 1121;
    static constexpr int IDC_BOTTOM_SWATCH = 1122;
    static constexpr int IDC_HELP_HINT = 1438;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CZerevDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // The background is the picture when "Image" is chosen, else the design.
    void accept() override;

protected:
    void OnInitDialog() override;
};
