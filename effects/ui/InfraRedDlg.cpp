/*
 * Builds the Infra-Red dialog from two colour buttons writing m_colBlueSky and m_colGreenLeaves,
 * plus a help line; it has no numeric settings.
 */
#include "effects/ui/InfraRedDlg.h"

namespace {

const CEffectDlgRegistrar<CIRDlg> gDlgRegistrar;

}  // namespace

CIRDlg::CIRDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::ColorButton(IDC_SKY_BUTTON, IDC_SKY_SWATCH, "Sky", &m_Work.m_colBlueSky),
        ctl::ColorButton(IDC_LEAVES_BUTTON, IDC_LEAVES_SWATCH, "Vegetation", &m_Work.m_colGreenLeaves),
        ctl::Text(0, "F1 for help with Infra-Red"),
    });
}
