/*
 * Builds the Malevic dialog from three rows, for the areas' count, size and size variation, joined
 * with the shared background rows. AttachBkgGroup and, at dialog start, ShowBkgImageType are given
 * the same m_Bkg and kBkgIds.
 */
#include "effects/ui/MalevicDlg.h"

namespace {

const CEffectDlgRegistrar<CMalevicDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CMalevicDlg::CMalevicDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_BOXES_EDIT, IDC_BOXES_SLIDER, &CMalevic::m_iNumBoxes).Limit(kEditChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CMalevic::m_RadiusPcent).Limit(kEditChars),
            SettingRow(IDC_VAR_EDIT, IDC_VAR_SLIDER, &CMalevic::m_RadiusVar).Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CMalevicDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
