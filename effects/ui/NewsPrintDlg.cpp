/*
 * Builds the Newsprint dialog over its working copy m_Work: two setting rows, an ink colour
 * button, the shared background rows and a help line. The background group is wired by
 * AttachBkgGroup after BuildControls has made its controls. OnInitDialog shows the paper's current
 * image type, and accept adjusts that type before handing over to the base accept.
 */
#include "effects/ui/NewsPrintDlg.h"

namespace {

const CEffectDlgRegistrar<CNewsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CNewsDlg::CNewsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DOTS_EDIT, IDC_DOTS_SLIDER, &CNewsPrint::m_iHorizDots).Limit(kEditChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CNewsPrint::m_DotSizePcent).Format("%6.2f").Limit(kEditChars),
            ctl::ColorButton(IDC_INK_COLOR, IDC_INK_SWATCH, "Newsprint color...", &m_Work.m_colPrint),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "F1 for help with Newsprint")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CNewsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CNewsDlg::accept()
{
    // This must run before CEffectDlgOf::accept so the base sees the final value. kImage and
    // kDesign are kept as they are, and any other type is stored as kDesign.
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
