// The Hsv Blur settings dialog: the window width and how much of hue,
// saturation and value comes from the window's mean.
#pragma once

#include "effects/HSVBlur.h"
#include "engine/ui/EffectDlg.h"

class CAZEffectDlg : public CEffectDlgOf<CHSVBlur> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_EDIT = 1001;
    static constexpr int IDC_RADIUS_SLIDER = 1002;
    static constexpr int IDC_HUE_EDIT = 1003;
    static constexpr int IDC_HUE_SLIDER = 1004;
    static constexpr int IDC_SAT_EDIT = 1005;
    static constexpr int IDC_SAT_SLIDER = 1006;
    static constexpr int IDC_VAL_EDIT = 1007;
    static constexpr int IDC_VAL_SLIDER = 1008;

    explicit CAZEffectDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
