#include "effects/ui/UnderwaterDlg.h"

namespace {

const CEffectDlgRegistrar<CUWaterDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CUWaterDlg::CUWaterDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using W = CUnderwater;
    BuildControls({
        ctl::RealPair(IDC_HEIGHT_EDIT, IDC_HEIGHT_SLIDER, "Ripple Size", &m_Work.m_RippleHeight, W::kMinRippleHeight,
                      W::kMaxRippleHeight).Limit(kEditChars),
        ctl::RealPair(IDC_FREQ_EDIT, IDC_FREQ_SLIDER, "Ripple Frequency", &m_Work.m_RippleFreq, W::kMinRippleFreq,
                      W::kMaxRippleFreq).Limit(kEditChars),
        ctl::RealPair(IDC_WATER_FRAC_EDIT, IDC_WATER_FRAC_SLIDER, "Water Color Fraction", &m_Work.m_WaterFrac,
                      W::kMinWaterFrac, W::kMaxWaterFrac).Limit(kEditChars),
        ctl::RealPair(IDC_CENTER_X_EDIT, IDC_CENTER_X_SLIDER, "Horizontal Center", &m_Work.m_CenterX, W::kMinCenter,
                      W::kMaxCenter),
        ctl::RealPair(IDC_CENTER_Y_EDIT, IDC_CENTER_Y_SLIDER, "Vertical Center", &m_Work.m_CenterY, W::kMinCenter,
                      W::kMaxCenter),
        ctl::ColorButton(IDC_WATER_COLOR, IDC_WATER_SWATCH, "Water color...", &m_Work.m_colWater),
        ctl::Text(0, "Hit F1 for help"),
    });
}

void CUWaterDlg::OnPreviewClick(double x, double y)
{
    // The preview's y grows upwards, the centre's downwards.
    if (CDblSldrPair* pair = RealPairOf(IDC_CENTER_X_EDIT))
        pair->SetVal(x / 2.0);
    if (CDblSldrPair* pair = RealPairOf(IDC_CENTER_Y_EDIT))
        pair->SetVal(-y / 2.0);
}
