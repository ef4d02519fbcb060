/*
 * Binds the Reyes counts, radius and width to slider and edit pairs and adds the shared background
 * group. The branch edit is limited to kBranchChars, the width edit to kWidthChars and the rest to
 * kEditChars.
 */
#include "effects/ui/ReyesDlg.h"

namespace {

const CEffectDlgRegistrar<CReyesDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kBranchChars = 5;
constexpr int kWidthChars = 19;

}  // namespace

CReyesDlg::CReyesDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CReyes::m_iNumReyes).Limit(kEditChars),
            SettingRow(IDC_BRANCHES_EDIT, IDC_BRANCHES_SLIDER, &CReyes::m_iNumBranches).Limit(kBranchChars),
            SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CReyes::m_RadiusPcent).Limit(kEditChars),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CReyes::m_WidthPcent).Limit(kWidthChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Shows the stored background image type in the group as the dialog opens.
void CReyesDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
