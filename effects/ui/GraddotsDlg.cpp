/*
 * Builds the Graded Dots dialog from three edit-and-slider rows, dot and edge colour buttons and
 * the shared background rows, all merged into one list by JoinRows. The background group is
 * attached afterwards, and its image type is shown on init.
 */
#include "effects/ui/GraddotsDlg.h"

namespace {

const CEffectDlgRegistrar<CGraddDlg> gDlgRegistrar;

}  // namespace

CGraddDlg::CGraddDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DOT_EDIT, IDC_DOT_SLIDER, &CGraddots::m_DotDiamPcen),
            SettingRow(IDC_EDGE_WIDTH_EDIT, IDC_EDGE_WIDTH_SLIDER, &CGraddots::m_EdgeWidthPcen),
            SettingRow(IDC_EDGE_LEVEL_EDIT, IDC_EDGE_LEVEL_SLIDER, &CGraddots::m_iEdge),
            ctl::ColorButton(IDC_DOT_COLOR, IDC_DOT_SWATCH, "&Dot Color...", &m_Work.m_colDot),
            ctl::ColorButton(IDC_EDGE_COLOR, IDC_EDGE_SWATCH, "&Edge Color...", &m_Work.m_colEdge),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Uses the same kBkgIds as BkgGroupRows above, so the group is wired to the rows just built.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CGraddDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
