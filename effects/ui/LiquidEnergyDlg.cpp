/*
 * Builds the Liquid Energy dialog: one slider row bound to CLiquidEnergy::m_iModNum, and a Colors
 * group whose two buttons edit m_Work's foreground and background colours.
 */
#include "effects/ui/LiquidEnergyDlg.h"

namespace {

const CEffectDlgRegistrar<CWaterDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CWaterDlg::CWaterDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CLiquidEnergy::m_iModNum).Limit(kEditChars),
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_ENERGY, IDC_ENERGY_SWATCH, "Energy", &m_Work.m_colFore),
            ctl::ColorButton(IDC_LIQUID, IDC_LIQUID_SWATCH, "Liquid", &m_Work.m_colBack),
        ctl::End(),
    });
}
