/*
 * Binds the Segmented threshold to a slider and edit pair and adds the shared background group,
 * whose image type is shown when the dialog opens.
 */
#include "effects/ui/SegmentedDlg.h"

namespace {

const CEffectDlgRegistrar<CSegmenDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CSegmenDlg::CSegmenDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {SettingRow(IDC_THRESHOLD_EDIT, IDC_THRESHOLD_SLIDER, &CSegmented::m_iThreshold).Limit(kEditChars)},
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CSegmenDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
