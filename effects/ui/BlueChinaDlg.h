// The Blue China settings dialog: the two colours of the ware, the frame's
// inner shape and width, the hatch kind and the density.
#pragma once

#include "effects/BlueChina.h"
#include "engine/ui/EffectDlg.h"

class CSpodeDlg : public CEffectDlgOf<CBlueChina> {
    Q_OBJECT
public:
    static constexpr int IDC_WHITE = 1311;
    static constexpr int IDC_BLUE = 1312;
    static constexpr int IDC_WHITE_SWATCH = 1118;
    static constexpr int IDC_BLUE_SWATCH = 1120;
    static constexpr int IDC_FRAME_FIRST = 1313;  // the four frame radios, frame types 0 .. 3
    static constexpr int IDC_FRAME_WIDTH_EDIT = 1318;
    static constexpr int IDC_FRAME_WIDTH_SLIDER = 1320;
    static constexpr int IDC_HATCH_FIRST = 1323;  // the two hatch radios, hatch kinds 0 and 1
    static constexpr int IDC_DENSITY_EDIT = 1321;
    static constexpr int IDC_DENSITY_SLIDER = 1322;

    // The labels at the ends of the density slider.
    static constexpr int IDC_LOW = 1325;
    static constexpr int IDC_HIGH = 1326;

    explicit CSpodeDlg(CFilSpec* spec, QWidget* parent = nullptr);

private:
    void PutEndLabelsUnderSlider();
};
