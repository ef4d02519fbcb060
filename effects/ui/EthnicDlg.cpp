/*
 * Lays out repeat, power and pattern controls above a palette frame, then fills that frame with a
 * CPaletteGridControl over m_Work.m_Palette.
 */
#include "effects/ui/EthnicDlg.h"

#include "engine/ui/PaletteGridControl.h"
#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CEthnicDlg> gDlgRegistrar;

// Both adapters pass the same kEthPatTable, so filling the combo and reading it back use one
// table.
void FillEthPatCombo(QComboBox* combo, int value) { FillTableCombo(combo, kEthPatTable, value); }
int OnChangeEthPatCombo(QComboBox* combo) { return ReadTableCombo(combo, kEthPatTable); }

}  // namespace

CEthnicDlg::CEthnicDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_XREP_EDIT, IDC_XREP_SLIDER, &CEthnic::m_iNumXRepeats),
        SettingRow(IDC_YREP_EDIT, IDC_YREP_SLIDER, &CEthnic::m_iNumYRepeats),
        SettingRow(IDC_POWER_EDIT, IDC_POWER_SLIDER, &CEthnic::m_iEthnicPcent),
        ctl::ValueCombo(IDC_PATTERN, "Pattern", &m_Work.m_ePattern, FillEthPatCombo, OnChangeEthPatCombo),
        ctl::Group("Click on color to change it"),
            PaletteGridRow(IDC_COLORFRM, CEthnic::kPaletteSize),
        ctl::End(),
    });
    // Built after BuildControls, once IDC_COLORFRM exists. A chosen colour reaches OnControl as a
    // ColorChosen event for the frame.
    new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CEthnic::kPaletteSize,
                            [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}
