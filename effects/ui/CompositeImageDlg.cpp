/*
 * Builds the Composite Image dialog: rows for prints across and down and three real settings, the
 * shadow and border swatches, a seed button and the background group joined after them. The seed
 * button is handed the dialog's own m_Seeds, the preview and kPreviewSeeds, so the seeds live in
 * the dialog, not in the working copy.
 */
#include "effects/ui/CompositeImageDlg.h"

namespace {

const CEffectDlgRegistrar<CCompositeDlg> gDlgRegistrar;

// Limits every edit box; the three real rows also share "%6.4f", which shows 0.05 as "0.0500".
constexpr int kEditChars = 10;

}  // namespace

CCompositeDlg::CCompositeDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_XDIVS_EDIT, IDC_XDIVS_SLIDER, &CCompositeImage::m_ixDivs).Limit(kEditChars),
            SettingRow(IDC_YDIVS_EDIT, IDC_YDIVS_SLIDER, &CCompositeImage::m_iyDivs).Limit(kEditChars),
            SettingRow(IDC_POSVAR_EDIT, IDC_POSVAR_SLIDER, &CCompositeImage::m_PosVar)
                .Format("%6.4f")
                .Limit(kEditChars),
            SettingRow(IDC_BORDER_EDIT, IDC_BORDER_SLIDER, &CCompositeImage::m_BorderWidthPcent)
                .Format("%6.4f")
                .Limit(kEditChars),
            SettingRow(IDC_SHADOW_EDIT, IDC_SHADOW_SLIDER, &CCompositeImage::m_ShadowWidthPcent)
                .Format("%6.4f")
                .Limit(kEditChars),
            ctl::Row(),
                ctl::ColorSwatch(IDC_SHADOW_COLOR, "Shadow Color", &m_Work.m_colShadow),
                ctl::ColorSwatch(IDC_BORDER_COLOR, "Border Color", &m_Work.m_colBorder),
            ctl::End(),
            PreviewSeedButton(IDC_RANDOM, "Random", &m_Seeds, &Preview(), kPreviewSeeds),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Uses the same kBkgIds as the joined background rows.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Shows the working copy's background image type as the dialog opens.
void CCompositeDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
