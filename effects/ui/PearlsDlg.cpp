/*
 * Builds the Pearls dialog from three setting rows, for count, covered area and pearl size, and a
 * help line. Unlike its neighbours, no edit limit is set.
 */
#include "effects/ui/PearlsDlg.h"

namespace {

const CEffectDlgRegistrar<CJewlsDlg> gDlgRegistrar;

}  // namespace

CJewlsDlg::CJewlsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_NUMBER_EDIT, IDC_NUMBER_SLIDER, &CPearls::m_iNumPearls),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CPearls::m_iAreaPcent),
        SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CPearls::m_PearlSizePcent),
        ctl::Text(0, "F1 for help on throwing pearls around"),
    });
}
