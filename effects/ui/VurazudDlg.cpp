/*
 * Builds the Vurazud dialog: four slider rows joined with the background group rows. It attaches
 * the background group after building and shows its image type when the dialog opens.
 */
#include "effects/ui/VurazudDlg.h"

namespace {

const CEffectDlgRegistrar<CPollDlg> gDlgRegistrar;

// The length and width edits allow 12 and 14 characters; the other two rows allow 10.
constexpr int kLengthChars = 12;
constexpr int kWidthChars = 14;
constexpr int kEditChars = 10;

}  // namespace

CPollDlg::CPollDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CVurazud::m_DripLength).Limit(kLengthChars),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CVurazud::m_DripWidth).Limit(kWidthChars),
            SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CVurazud::m_NumDrips).Limit(kEditChars),
            SettingRow(IDC_MARGIN_EDIT, IDC_MARGIN_SLIDER, &CVurazud::m_iMargin).Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Attached after BuildControls, once the background rows exist.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CPollDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
