/*
 * Builds the Dark Light dialog: a border row, direction and spread rows in degrees, a ray count
 * row, and the beam and border swatches bracketed together by Row and End.
 */
#include "effects/ui/DarkLightDlg.h"

namespace {

const CEffectDlgRegistrar<CDarkLightDlg> gDlgRegistrar;

// Limits every edit but the border's; the four real rows... the three real rows besides the border
// show "%6.2f" too, so 45 reads " 45.00".
constexpr int kEditChars = 10;

}  // namespace

CDarkLightDlg::CDarkLightDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_BORDER_EDIT, IDC_BORDER_SLIDER, &CDarkLight::m_BorderPcent).Format("%6.2f"),
        SettingRow(IDC_DIR_EDIT, IDC_DIR_SLIDER, &CDarkLight::m_DirDegs).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_SPREAD_EDIT, IDC_SPREAD_SLIDER, &CDarkLight::m_SpreadDegs).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_BEAMS_EDIT, IDC_BEAMS_SLIDER, &CDarkLight::m_iNumBeams).Limit(kEditChars),
        ctl::Row(),
            ctl::ColorSwatch(IDC_BEAM_COLOR, "Beam Color", &m_Work.m_colBeam),
            ctl::ColorSwatch(IDC_BORDER_COLOR, "Border Color", &m_Work.m_colBorder),
        ctl::End(),
    });
}
