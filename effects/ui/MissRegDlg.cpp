#include "effects/ui/MissRegDlg.h"

namespace {

const CEffectDlgRegistrar<CHighPassDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CHighPassDlg::CHighPassDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::IntPair(IDC_THRESHOLD_EDIT, IDC_THRESHOLD_SLIDER, "Threshold", &m_Work.m_iThresholdPcent,
                         CMissReg::kMinThresholdPcent, CMissReg::kMaxThresholdPcent).Limit(kEditChars),
            ctl::RealPair(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, "Width", &m_Work.m_WidthPcent, CMissReg::kMinWidthPcent,
                          CMissReg::kMaxWidthPcent).Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::ColorSwatch(IDC_COLOR_SWATCH, "Color of shading:", &m_Work.m_Color)},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CHighPassDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
