#include "effects/ui/HorRipsDlg.h"

namespace {

const CEffectDlgRegistrar<CHorRipsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CHorRipsDlg::CHorRipsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::RealPair(IDC_HORIZON_EDIT, IDC_HORIZON_SLIDER, "Horizon Position", &m_Work.m_HorizonPcent, 0.0,
                      CHorRips::kMaxHorizonPcent)
            .Format("%6.2f")
            .Limit(kEditChars),
        ctl::RealPair(IDC_RIPPLE_SIZE_EDIT, IDC_RIPPLE_SIZE_SLIDER, "Ripple Size", &m_Work.m_RipplePcent, 0.0,
                      CHorRips::kMaxRipplePcent)
            .Format("%6.2f")
            .Limit(kEditChars),
        ctl::RealPair(IDC_RIPPLE_FREQ_EDIT, IDC_RIPPLE_FREQ_SLIDER, "Ripple Frequency", &m_Work.m_RippleFreq, 0.0,
                      CHorRips::kMaxRippleFreq)
            .Format("%6.2f")
            .Limit(kEditChars),
        ctl::RealPair(IDC_WATER_FRAC_EDIT, IDC_WATER_FRAC_SLIDER, "Water Color Fraction", &m_Work.m_WaterFrac, 0.0,
                      CHorRips::kMaxWaterFrac)
            .Format("%5.3f")
            .Limit(kEditChars),
        ctl::ColorButton(IDC_WATER_COLOR, IDC_WATER_SWATCH, "Water color...", &m_Work.m_colWater),
    });
}

void CHorRipsDlg::OnPreviewClick(double /*x*/, double y)
{
    if (CDblSldrPair* horizon = RealPairOf(IDC_HORIZON_EDIT))
        horizon->SetVal((y + 1.0) / 2.0 * 100.0);
}
