#include "effects/ui/EnhancerDlg.h"

namespace {

const CEffectDlgRegistrar<CEnhancerDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr const char* kRealFormat = "%.3f";

}  // namespace

CEnhancerDlg::CEnhancerDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using E = CEnhancer;
    BuildControls({
        ctl::RealPair(IDC_POWER_EDIT, IDC_POWER_SLIDER, "Power", &m_Work.m_Power, E::kMinPower, E::kMaxPower)
            .Format(kRealFormat).Limit(kEditChars),
        ctl::RealPair(IDC_BOOST_EDIT, IDC_BOOST_SLIDER, "Boost", &m_Work.m_SatBoost, E::kMinBoost, E::kMaxBoost)
            .Format(kRealFormat).Limit(kEditChars),
    });
}
