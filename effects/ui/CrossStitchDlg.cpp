/*
 * Builds the Cross-stitch dialog: stitch count and thread width rows, a palette grid row, then the
 * background group. Afterwards it attaches the background group and lays a grid control over the
 * grid row that edits the working copy's palette in place.
 */
#include "effects/ui/CrossStitchDlg.h"

#include "engine/ui/PaletteGridControl.h"

namespace {

const CEffectDlgRegistrar<CCrossDlg> gDlgRegistrar;

}  // namespace

CCrossDlg::CCrossDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_TILES_EDIT, IDC_TILES_SLIDER, &CCrossStitch::m_iNumXTiles),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CCrossStitch::m_kThreadWidth).Format("%5.4f"),
            ctl::Group("click on color to change it"),
                PaletteGridRow(IDC_COLORFRM, CCrossStitch::kPaletteSize),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // A colour picked in the grid comes back through OnControl as ColorChosen, the path the other
    // controls use.
    m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CCrossStitch::kPaletteSize,
                                      [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}

void CCrossDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
