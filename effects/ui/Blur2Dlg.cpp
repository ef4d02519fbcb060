#include "effects/ui/Blur2Dlg.h"

namespace {

const CEffectDlgRegistrar<CBlur2Dlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CBlur2Dlg::CBlur2Dlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::RealPair(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, "Radius", &m_Work.m_RadiusPcent, CBlur2::kMinRadiusPcent,
                      CBlur2::kMaxRadiusPcent).Format("%6.2f").Limit(kEditChars),
        ctl::IntPair(IDC_SPLITS_EDIT, IDC_SPLITS_SLIDER, "Number of splits", &m_Work.m_iNumSplits, CBlur2::kMinSplits,
                     CBlur2::kMaxSplits).Limit(kEditChars),
        ctl::Text(IDC_HELP_HINT, "Hit F1 for transparent splitting help"),
    });
}
