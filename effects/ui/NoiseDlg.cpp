/*
 * Builds the Noise dialog from two setting rows and a help line. Each row pairs an edit with a
 * slider on a CNoise member, shown with two decimals. No other behaviour is added.
 */
#include "effects/ui/NoiseDlg.h"

namespace {

const CEffectDlgRegistrar<CNoiseDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CNoiseDlg::CNoiseDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_AMOUNT_EDIT, IDC_AMOUNT_SLIDER, &CNoise::m_Pcent).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_STRENGTH_EDIT, IDC_STRENGTH_SLIDER, &CNoise::m_Strength).Format("%6.2f").Limit(kEditChars),
        ctl::Text(0, "Hit F1 for help"),
    });
}
