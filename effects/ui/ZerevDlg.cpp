/*
 * Builds the Zerev dialog as one layout joined from three parts. The first holds four grouped
 * setting rows and two colour buttons for the top and bottom waves, the second the shared
 * background group, the third a help line. The background controls are attached after building and
 * set to the current image type when the dialog initialises. OK narrows the background type to
 * picture or design.
 */
#include "effects/ui/ZerevDlg.h"

namespace {

const CEffectDlgRegistrar<CZerevDlg> gDlgRegistrar;

// Real-valued edits allow one more character than the integer line-count edit.
constexpr int kRealEditChars = 11;
constexpr int kIntEditChars = 10;

}  // namespace

CZerevDlg::CZerevDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::Group("Frequency"),
                SettingRow(IDC_WAVES_EDIT, IDC_WAVES_SLIDER, &CZerev::m_NumWaves).Limit(kRealEditChars),
            ctl::End(),
            ctl::Group("Amplitude"),
                SettingRow(IDC_AMPLI_EDIT, IDC_AMPLI_SLIDER, &CZerev::m_AmpliPcent).Limit(kRealEditChars),
            ctl::End(),
            ctl::Group("Image force"),
                SettingRow(IDC_FORCE_EDIT, IDC_FORCE_SLIDER, &CZerev::m_ImageForce).Limit(kRealEditChars),
            ctl::End(),
            ctl::Group("Number of lines"),
                SettingRow(IDC_LINES_EDIT, IDC_LINES_SLIDER, &CZerev::m_iNumLines).Limit(kIntEditChars),
            ctl::End(),
            ctl::ColorButton(IDC_TOP_COLOR, IDC_TOP_SWATCH, "Top Wave...", &m_Work.m_colTop),
            ctl::ColorButton(IDC_BOTTOM_COLOR, IDC_BOTTOM_SWATCH, "Bottom Wave...", &m_Work.m_colBottom),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "Hit F1 for help with Derozad Zerev")},
    }));
    // Attaching comes after BuildControls, whose background rows use the same kBkgIds.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CZerevDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CZerevDlg::accept()
{
    // Every type other than kImage, the grey image included, is stored as kDesign.
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
