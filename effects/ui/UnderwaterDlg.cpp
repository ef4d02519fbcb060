/*
 * Builds the Under Water dialog: slider rows for the ripple, the water share and the centre, plus
 * a water-colour button. A preview click moves the centre by setting the values of the centre's
 * slider pairs, not by writing m_Work directly.
 */
#include "effects/ui/UnderwaterDlg.h"

namespace {

const CEffectDlgRegistrar<CUWaterDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CUWaterDlg::CUWaterDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using W = CUnderwater;
    BuildControls({
        SettingRow(IDC_HEIGHT_EDIT, IDC_HEIGHT_SLIDER, &W::m_RippleHeight).Limit(kEditChars),
        SettingRow(IDC_FREQ_EDIT, IDC_FREQ_SLIDER, &W::m_RippleFreq).Limit(kEditChars),
        SettingRow(IDC_WATER_FRAC_EDIT, IDC_WATER_FRAC_SLIDER, &W::m_WaterFrac).Limit(kEditChars),
        SettingRow(IDC_CENTER_X_EDIT, IDC_CENTER_X_SLIDER, &W::m_CenterX),
        SettingRow(IDC_CENTER_Y_EDIT, IDC_CENTER_Y_SLIDER, &W::m_CenterY),
        ctl::ColorButton(IDC_WATER_COLOR, IDC_WATER_SWATCH, "Water color...", &m_Work.m_colWater),
        ctl::Text(0, "Hit F1 for help"),
    });
}

// The click is halved and y is negated: a click at (0.6, 0.4) sets centre X to 0.3 and centre Y to
// -0.2.
void CUWaterDlg::OnPreviewClick(double x, double y)
{
    // The preview's y grows upwards, the centre's downwards.
    if (CDblSldrPair* pair = RealPairOf(IDC_CENTER_X_EDIT))
        pair->SetVal(x / 2.0);
    // A missing pair leaves the pointer null, and that coordinate is skipped.
    if (CDblSldrPair* pair = RealPairOf(IDC_CENTER_Y_EDIT))
        pair->SetVal(-y / 2.0);
}
