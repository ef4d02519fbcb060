/*
 * Builds the Cubist dialog's single row for the facet size, shown in "%6.2f", so 8 reads "  8.00".
 */
#include "effects/ui/CubDlg.h"

namespace {

const CEffectDlgRegistrar<CCubDlg> gDlgRegistrar;

constexpr int kEditChars = 11;

}  // namespace

CCubDlg::CCubDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_FEATURE_EDIT, IDC_FEATURE_SLIDER, &CCubist::m_FeatureSize).Format("%6.2f").Limit(kEditChars),
    });
}
