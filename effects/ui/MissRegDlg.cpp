/*
 * Builds the Miss Registration dialog as three joined blocks, in this order: the threshold and
 * width rows, the shared background rows, and the shading-colour swatch. The background group is
 * attached here and shown with its stored image type at dialog start.
 */
#include "effects/ui/MissRegDlg.h"

namespace {

const CEffectDlgRegistrar<CHighPassDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CHighPassDlg::CHighPassDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_THRESHOLD_EDIT, IDC_THRESHOLD_SLIDER, &CMissReg::m_iThresholdPcent).Limit(kEditChars),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CMissReg::m_WidthPcent).Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::ColorSwatch(IDC_COLOR_SWATCH, "Color of shading:", &m_Work.m_Color)},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CHighPassDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
