/*
 * Builds the Beads settings dialog from a beads-across row and a highlight direction combo on
 * m_Work.m_eHiliteDir, joined with the shared background rows. The background group is attached
 * after building, and its image type is shown on init.
 */
#include "effects/ui/BeadsDlg.h"

#include "engine/ui/DirectionCombo.h"

namespace {

const CEffectDlgRegistrar<CBeadsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CBeadsDlg::CBeadsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_BEADS_EDIT, IDC_BEADS_SLIDER, &CBeads::m_iNumXBeads).Limit(kEditChars),
            ctl::Group("Highlight settings"),
                ctl::DirectionCombo(IDC_HILITE_DIR, nullptr, &m_Work.m_eHiliteDir),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CBeadsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
