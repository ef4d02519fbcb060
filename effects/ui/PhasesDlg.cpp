/*
 * Builds the Phases dialog: tiles across, planet occupancy, planet, texture and background colour
 * buttons, a textured check and a help line.
 */
#include "effects/ui/PhasesDlg.h"

namespace {

const CEffectDlgRegistrar<CPhasDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPhasDlg::CPhasDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_TILES_EDIT, IDC_TILES_SLIDER, &CPhases::m_iNumXTiles).Limit(kEditChars),
        SettingRow(IDC_OCCU_EDIT, IDC_OCCU_SLIDER, &CPhases::m_iPlanetOccuPcent).Limit(kEditChars),
        ctl::ColorButton(IDC_SOLID_COLOR, IDC_SOLID_SWATCH, "Planet Color", &m_Work.m_colSolid),
        ctl::Check(IDC_TEXTURED, "Textured surface", &m_Work.m_bTextured),
        ctl::ColorButton(IDC_DETAIL_COLOR, IDC_DETAIL_SWATCH, "Texture", &m_Work.m_colDetail),
        ctl::ColorButton(IDC_BACK_COLOR, IDC_BACK_SWATCH, "Background", &m_Work.m_colBack),
        ctl::Text(IDC_HELP_HINT, "F1 for help on this dialog"),
    });
    // The texture colour button is enabled only while m_bTextured is set. The lambda rereads
    // m_Work, so it follows the check.
    EnableWhen({IDC_DETAIL_COLOR}, [this] { return m_Work.m_bTextured; });
}
