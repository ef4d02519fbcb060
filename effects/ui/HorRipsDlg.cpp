/*
 * Builds the Horizon Ripples dialog from four real-valued rows shown with fixed decimals and a
 * water colour button, and turns a click on the preview into a horizon value.
 */
#include "effects/ui/HorRipsDlg.h"

namespace {

const CEffectDlgRegistrar<CHorRipsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CHorRipsDlg::CHorRipsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The water fraction shows three decimals (%5.3f); the other three rows show two.
    BuildControls({
        SettingRow(IDC_HORIZON_EDIT, IDC_HORIZON_SLIDER, &CHorRips::m_HorizonPcent).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_RIPPLE_SIZE_EDIT, IDC_RIPPLE_SIZE_SLIDER, &CHorRips::m_RipplePcent)
            .Format("%6.2f")
            .Limit(kEditChars),
        SettingRow(IDC_RIPPLE_FREQ_EDIT, IDC_RIPPLE_FREQ_SLIDER, &CHorRips::m_RippleFreq)
            .Format("%6.2f")
            .Limit(kEditChars),
        SettingRow(IDC_WATER_FRAC_EDIT, IDC_WATER_FRAC_SLIDER, &CHorRips::m_WaterFrac)
            .Format("%5.3f")
            .Limit(kEditChars),
        ctl::ColorButton(IDC_WATER_COLOR, IDC_WATER_SWATCH, "Water color...", &m_Work.m_colWater),
    });
}

void CHorRipsDlg::OnPreviewClick(double /*x*/, double y)
{
    // The body runs only when RealPairOf gives a non-null pair for the horizon edit; otherwise the
    // click does nothing. x is ignored. y maps linearly: y = -1 gives 0, y = 0 gives 50 and y = 1
    // gives 100.
    if (CDblSldrPair* horizon = RealPairOf(IDC_HORIZON_EDIT))
        horizon->SetVal((y + 1.0) / 2.0 * 100.0);
}
