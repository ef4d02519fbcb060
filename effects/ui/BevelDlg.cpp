/*
 * Builds the Bevel settings dialog from four edit-and-slider rows bound to CBevel settings and a
 * light colour button on m_Work.m_colBevel.
 */
#include "effects/ui/BevelDlg.h"

namespace {

const CEffectDlgRegistrar<CBevelDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
// The distance edit gets a smaller character limit than the other three edits.
constexpr int kDistanceEditChars = 8;

}  // namespace

CBevelDlg::CBevelDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CBevel::m_BevelPcent).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CBevel::m_DegsAngle).Limit(kEditChars),
        SettingRow(IDC_INTENSITY_EDIT, IDC_INTENSITY_SLIDER, &CBevel::m_Intensity).Limit(kEditChars),
        SettingRow(IDC_DISTANCE_EDIT, IDC_DISTANCE_SLIDER, &CBevel::m_Distance).Limit(kDistanceEditChars),
        ctl::ColorButton(IDC_COLOR_BUTTON, IDC_COLOR_SWATCH, "Light Color...", &m_Work.m_colBevel),
    });
}
