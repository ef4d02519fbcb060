/*
 * Builds the Dice dialog from three joined lists: the dice rows and colour buttons, the background
 * group, and a help hint text, which comes last.
 */
#include "effects/ui/DiceDlg.h"

namespace {

const CEffectDlgRegistrar<CDiceDlg> gDlgRegistrar;

// Limits the dice count and area edits.
constexpr int kEditChars = 10;

}  // namespace

CDiceDlg::CDiceDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DICE_EDIT, IDC_DICE_SLIDER, &CDice::m_iNumXDice).Limit(kEditChars),
            SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CDice::m_iAreaPcent).Limit(kEditChars),
            ctl::ColorButton(IDC_DICE_COLOR, IDC_DICE_SWATCH, "Dice color...", &m_Work.m_colDice),
            ctl::ColorButton(IDC_DOT_COLOR, IDC_DOT_SWATCH, "Dot color...", &m_Work.m_colDots),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "F1 for help with throwing dice")},
    }));
    // Attached with the same ids the joined background rows used.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Shows the working copy's background image type when the dialog opens.
void CDiceDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
