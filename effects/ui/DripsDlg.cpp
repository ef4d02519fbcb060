/*
 * Lays out the Drips dialog as four edit-and-slider rows on CDrips members, followed by the shared
 * background rows. It then hooks up that background group, and on init shows the background's
 * current image type.
 */
#include "effects/ui/DripsDlg.h"

namespace {

const CEffectDlgRegistrar<CDripsDlg> gDlgRegistrar;

}  // namespace

CDripsDlg::CDripsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Length, width and outline edits show two decimals; the drop count uses the row's default
    // format.
    BuildControls(JoinRows({
        {
            SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CDrips::m_iNumDrips),
            SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CDrips::m_DripLengthPcent).Format("%6.2f"),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CDrips::m_DripWidthPcent).Format("%6.2f"),
            SettingRow(IDC_OUTLINE_EDIT, IDC_OUTLINE_SLIDER, &CDrips::m_LineWidthPcent).Format("%6.2f"),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CDripsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
