// The Horizon Ripples settings dialog: horizon, ripple size and frequency,
// the water colour and its weight; a click on the preview sets the horizon.
#pragma once

#include "effects/HorRips.h"
#include "engine/ui/EffectDlg.h"

class CHorRipsDlg : public CEffectDlgOf<CHorRips> {
    Q_OBJECT
public:
    static constexpr int IDC_HORIZON_SLIDER = 1176;
    static constexpr int IDC_HORIZON_EDIT = 1177;
    static constexpr int IDC_RIPPLE_SIZE_SLIDER = 1562;
    static constexpr int IDC_RIPPLE_SIZE_EDIT = 1561;
    static constexpr int IDC_RIPPLE_FREQ_SLIDER = 1490;
    static constexpr int IDC_RIPPLE_FREQ_EDIT = 1491;
    static constexpr int IDC_WATER_FRAC_SLIDER = 1493;
    static constexpr int IDC_WATER_FRAC_EDIT = 1492;
    static constexpr int IDC_WATER_COLOR = 1563;
    static constexpr int IDC_WATER_SWATCH = 1564;

    explicit CHorRipsDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // The click's height becomes the horizon: the top makes all water.
    void OnPreviewClick(double x, double y) override;
};
