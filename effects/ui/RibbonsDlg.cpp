/*
 * Lays out the Ribbons density and width rows, three colour buttons and the shared background
 * group over m_Work, then attaches the background handlers. The & in each label marks its keyboard
 * mnemonic.
 */
#include "effects/ui/RibbonsDlg.h"

namespace {

const CEffectDlgRegistrar<CJapDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CJapDlg::CJapDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DENSITY_EDIT, IDC_DENSITY_SLIDER, &CRibbons::m_iNumLevels).Limit(kEditChars),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CRibbons::m_StrokeWidthPcent).Limit(kEditChars),
            ctl::ColorButton(IDC_OUTLINE, IDC_OUTLINE_SWATCH, "&Outline Color...", &m_Work.m_colOutline),
            ctl::ColorButton(IDC_COLOR1, IDC_COLOR1_SWATCH, "Color &1", &m_Work.m_colRibbon1),
            ctl::ColorButton(IDC_COLOR2, IDC_COLOR2_SWATCH, "Color &2", &m_Work.m_colRibbon2),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(0, "F1 for help with ribbons")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Shows the stored background image type in the group as the dialog opens.
void CJapDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
