/*
 * Lays out the threshold row, one colour button per edge colour and the shared background rows. It
 * then hooks up the background group and shows its image type on init.
 */
#include "effects/ui/EdgesDlg.h"

namespace {

const CEffectDlgRegistrar<CEdgesDlg> gDlgRegistrar;

constexpr int kLevelEditChars = 4;

}  // namespace

CEdgesDlg::CEdgesDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The buttons write through this pointer into the working copy's m_Edgecols; index i uses
    // IDC_COLOR_BUTTONS[i] and IDC_COLOR_SWATCHES[i] for i from 0 to 2.
    COLORREF* colors = m_Work.m_Edgecols;
    BuildControls(JoinRows({
        {
            SettingRow(IDC_LEVEL_EDIT, IDC_LEVEL_SLIDER, &CEdges::m_iThresh).Limit(kLevelEditChars),
            ctl::ColorButton(IDC_COLOR_BUTTONS[0], IDC_COLOR_SWATCHES[0], "Edge Color &1", &colors[0]),
            ctl::ColorButton(IDC_COLOR_BUTTONS[1], IDC_COLOR_SWATCHES[1], "Edge Color &2", &colors[1]),
            ctl::ColorButton(IDC_COLOR_BUTTONS[2], IDC_COLOR_SWATCHES[2], "Edge Color &3", &colors[2]),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CEdgesDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
