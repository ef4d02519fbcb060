/*
 * Builds the Colored Balls dialog from two joined lists: the balls' rows with a highlight group of
 * direction combo and colour button, then the background group. The group is attached afterwards
 * and shown from the working copy when the dialog opens.
 */
#include "effects/ui/ColoredBallsDlg.h"

#include "engine/ui/DirectionCombo.h"

namespace {

const CEffectDlgRegistrar<CBallsDlg> gDlgRegistrar;

// Only the ball count's edit is limited; the two real rows use "%5.3f", so 0.25 reads "0.250".
constexpr int kCountChars = 6;

}  // namespace

CBallsDlg::CBallsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_BALLS_EDIT, IDC_BALLS_SLIDER, &CColoredBalls::m_iNumBalls).Limit(kCountChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CColoredBalls::m_DiamBall).Format("%5.3f"),
            SettingRow(IDC_VAR_EDIT, IDC_VAR_SLIDER, &CColoredBalls::m_DiamVar).Format("%5.3f"),
            ctl::Group("Highlight settings"),
                ctl::DirectionCombo(IDC_HILITE_DIR, nullptr, &m_Work.m_eHiliteDir),
                ctl::ColorButton(IDC_HILITE_COLOR, IDC_HILITE_SWATCH, "Color...", &m_Work.m_colHilite),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CBallsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
