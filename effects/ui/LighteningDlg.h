// The Lightning settings dialog: the source's centre, radius and turn, the
// bolts' number, length and width, their colour, and a button stepping the
// preview through eight seeds; a click on the preview moves the source.
#pragma once

#include "effects/Lightening.h"
#include "engine/ui/EffectDlg.h"
#include "engine/ui/PreviewSeeds.h"

class CLighteningDlg : public CEffectDlgOf<CLightening> {
    Q_OBJECT
public:
    static constexpr int IDC_POSX_EDIT = 1660;
    static constexpr int IDC_POSX_SLIDER = 1658;
    static constexpr int IDC_POSY_EDIT = 1661;
    static constexpr int IDC_POSY_SLIDER = 1659;
    static constexpr int IDC_WIDTH_EDIT = 1263;
    static constexpr int IDC_WIDTH_SLIDER = 1259;
    static constexpr int IDC_COUNT_EDIT = 1298;
    static constexpr int IDC_COUNT_SLIDER = 1299;
    static constexpr int IDC_LENGTH_EDIT = 1297;
    static constexpr int IDC_LENGTH_SLIDER = 1296;
    static constexpr int IDC_RADIUS_EDIT = 1122;
    static constexpr int IDC_RADIUS_SLIDER = 1592;
    static constexpr int IDC_ANGLE_EDIT = 1302;
    static constexpr int IDC_ANGLE_SLIDER = 1303;
    static constexpr int IDC_COLOR = 1662;
    static constexpr int IDC_RANDOM = 1688;
    static constexpr int kPreviewSeeds = 8;

    explicit CLighteningDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;
    void OnPreviewClick(double x, double y) override;

private:
    // A single bolt starts at the centre: its radius goes back to 0.
    void UpdateSourceControls();

    CPreviewSeeds m_Seeds;
};
