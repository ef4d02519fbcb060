// The Under Water settings dialog: ripple size and frequency, the water
// colour and its share, and the ripple centre, which a click on the preview
// also sets.
#pragma once

#include "effects/Underwater.h"
#include "engine/ui/EffectDlg.h"

class CUWaterDlg : public CEffectDlgOf<CUnderwater> {
    Q_OBJECT
public:
    static constexpr int IDC_HEIGHT_EDIT = 1561;
    static constexpr int IDC_HEIGHT_SLIDER = 1562;
    static constexpr int IDC_FREQ_EDIT = 1491;
    static constexpr int IDC_FREQ_SLIDER = 1490;
    static constexpr int IDC_WATER_FRAC_EDIT = 1492;
    static constexpr int IDC_WATER_FRAC_SLIDER = 1493;
    static constexpr int IDC_CENTER_X_EDIT = 1494;
    static constexpr int IDC_CENTER_X_SLIDER = 1495;
    static constexpr int IDC_CENTER_Y_EDIT = 1496;
    static constexpr int IDC_CENTER_Y_SLIDER = 1497;
    static constexpr int IDC_WATER_COLOR = 1563;
    static constexpr int IDC_WATER_SWATCH = 1564;

    explicit CUWaterDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // The ripple centre moves to the click.
    void OnPreviewClick(double x, double y) override;
};
