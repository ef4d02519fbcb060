/*
 * Binds the Rainbow Circles centre, frequency, saturation boost and the start and end radii to
 * slider and edit pairs. A click on the preview moves the centre to the clicked point.
 */
#include "effects/ui/RainbowCirclesDlg.h"

namespace {

const CEffectDlgRegistrar<CRainCircDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CRainCircDlg::CRainCircDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using C = CRainbowCircles;
    BuildControls({
        SettingRow(IDC_HORZ_EDIT, IDC_HORZ_SLIDER, &C::m_Posy).Limit(kEditChars),
        SettingRow(IDC_VERT_EDIT, IDC_VERT_SLIDER, &C::m_Posx).Limit(kEditChars),
        SettingRow(IDC_FREQ_EDIT, IDC_FREQ_SLIDER, &C::m_Frequency).Limit(kEditChars),
        SettingRow(IDC_BOOST_EDIT, IDC_BOOST_SLIDER, &C::m_SatBoost).Limit(kEditChars),
        SettingRow(IDC_START_EDIT, IDC_START_SLIDER, &C::m_StartRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_END_EDIT, IDC_END_SLIDER, &C::m_EndRadiusPcent).Limit(kEditChars),
    });
}

// The horizontal position is kept in m_Posy, the vertical one in m_Posx.
void CRainCircDlg::OnPreviewClick(double x, double y)
{
    // x feeds the field bound to the horizontal row and y the field bound to the vertical row,
    // matching the constructor's bindings.
    m_Work.m_Posy = x;
    m_Work.m_Posx = y;
}
