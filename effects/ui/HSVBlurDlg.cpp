#include "effects/ui/HSVBlurDlg.h"

namespace {

const CEffectDlgRegistrar<CAZEffectDlg> gDlgRegistrar;

}  // namespace

CAZEffectDlg::CAZEffectDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    constexpr double lo = CHSVBlur::kMinBlurPcent;
    constexpr double hi = CHSVBlur::kMaxBlurPcent;
    BuildControls({
        ctl::RealPair(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, "Radius", &m_Work.m_RadiusPcent, CHSVBlur::kMinRadiusPcent,
                      CHSVBlur::kMaxRadiusPcent).Format("%6.2f"),
        ctl::RealPair(IDC_HUE_EDIT, IDC_HUE_SLIDER, "Color Blur", &m_Work.m_HuePcent, lo, hi),
        ctl::RealPair(IDC_SAT_EDIT, IDC_SAT_SLIDER, "Saturation  Blur", &m_Work.m_SatPcent, lo, hi),
        ctl::RealPair(IDC_VAL_EDIT, IDC_VAL_SLIDER, "Value Blur", &m_Work.m_ValPcent, lo, hi),
    });
}
