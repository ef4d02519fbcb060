/*
 * Builds the Image Chaos dialog: a cell-type combo backed by kSubBlockTypeTable and two integer
 * rows for the cells across and down.
 */
#include "effects/ui/ImgChaosDlg.h"

#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CImgChaosDlg> gDlgRegistrar;

}  // namespace

CImgChaosDlg::CImgChaosDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Both combo lambdas capture this pointer. The fill selects the entry matching *type, and the
    // read stores the table value of the current entry back into m_eSubType.
    int* type = &m_Work.m_eSubType;
    BuildControls({
        ctl::Combo(
            IDC_TYPE_COMBO, "Type:", [type](QComboBox* combo) { FillTableCombo(combo, kSubBlockTypeTable, *type); },
            [type](QComboBox* combo) { *type = ReadTableCombo(combo, kSubBlockTypeTable); }),
        SettingRow(IDC_XTILES_EDIT, IDC_XTILES_SLIDER, &CImageChaos::m_iNumXTiles),
        SettingRow(IDC_YTILES_EDIT, IDC_YTILES_SLIDER, &CImageChaos::m_iNumYTiles),
        ctl::Text(0, "F1 for help with image chaos"),
    });
}
