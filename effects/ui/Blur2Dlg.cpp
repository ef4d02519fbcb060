/*
 * Builds the Transparent Split settings dialog from a radius row shown to two decimals, a
 * split-count row, and a hint line pointing to the F1 help.
 */
#include "effects/ui/Blur2Dlg.h"

namespace {

const CEffectDlgRegistrar<CBlur2Dlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CBlur2Dlg::CBlur2Dlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CBlur2::m_RadiusPcent).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_SPLITS_EDIT, IDC_SPLITS_SLIDER, &CBlur2::m_iNumSplits).Limit(kEditChars),
        ctl::Text(IDC_HELP_HINT, "Hit F1 for transparent splitting help"),
    });
}
