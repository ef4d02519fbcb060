#include "effects/ui/BlurDlg.h"

namespace {

const CEffectDlgRegistrar<CBlurDlg> gDlgRegistrar;

constexpr int kRadiusEditChars = 10;

}  // namespace

CBlurDlg::CBlurDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::RealPair(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, "Radius", &m_Work.m_RadiusPcent, CBlur::kMinRadiusPcent,
                      CBlur::kMaxRadiusPcent).Format("%6.2f").Limit(kRadiusEditChars),
    });
}
