/*
 * Lays out two rows, power and saturation boost, both shown to three decimals and capped at ten
 * characters.
 */
#include "effects/ui/EnhancerDlg.h"

namespace {

const CEffectDlgRegistrar<CEnhancerDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
// Three decimals, so 1.25 shows as 1.250.
constexpr const char* kRealFormat = "%.3f";

}  // namespace

CEnhancerDlg::CEnhancerDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using E = CEnhancer;
    BuildControls({
        SettingRow(IDC_POWER_EDIT, IDC_POWER_SLIDER, &E::m_Power).Format(kRealFormat).Limit(kEditChars),
        SettingRow(IDC_BOOST_EDIT, IDC_BOOST_SLIDER, &E::m_SatBoost).Format(kRealFormat).Limit(kEditChars),
    });
}
