/*
 * Builds the Fur settings dialog from four edit-and-slider rows and four colour buttons. JoinRows
 * merges these into one list with the shared background group rows, and the group is then wired to
 * m_Work.m_Bkg. OnInitDialog shows the background's image type when the dialog opens.
 */
#include "effects/ui/FurDlg.h"

namespace {

const CEffectDlgRegistrar<CFurDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CFurDlg::CFurDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_SPOTS_EDIT, IDC_SPOTS_SLIDER, &CFur::m_iNumXTiles).Limit(kEditChars),
            SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CFur::m_Length).Limit(kEditChars),
            SettingRow(IDC_THICKNESS_EDIT, IDC_THICKNESS_SLIDER, &CFur::m_Thickness).Limit(kEditChars),
            SettingRow(IDC_FURRINESS_EDIT, IDC_FURRINESS_SLIDER, &CFur::m_iFurriness).Limit(kEditChars),
            ctl::ColorButton(IDC_SPOT1, IDC_SPOT1_SWATCH, "Spot Col 1", &m_Work.m_colSpot1),
            ctl::ColorButton(IDC_SPOT2, IDC_SPOT2_SWATCH, "Spot Col 2", &m_Work.m_colSpot2),
            ctl::ColorButton(IDC_MAIN1, IDC_MAIN1_SWATCH, "Main Col 1", &m_Work.m_colMain1),
            ctl::ColorButton(IDC_MAIN2, IDC_MAIN2_SWATCH, "Main Col 2", &m_Work.m_colMain2),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Called after BuildControls and with the same kBkgIds passed to BkgGroupRows, so it refers to
    // the background rows built just above.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Uses the same kBkgIds and the current m_Work.m_Bkg as the constructor did.
void CFurDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
