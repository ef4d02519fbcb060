/*
 * Builds the Ditsies dialog: a node count row, three real rows in "%6.2f", a palette grid row and
 * the background group. It then attaches the background group and lays a grid control over the
 * grid row that edits the working copy's palette in place.
 */
#include "effects/ui/DitsiesDlg.h"

#include "engine/ui/PaletteGridControl.h"

namespace {

const CEffectDlgRegistrar<CDitDlg> gDlgRegistrar;

}  // namespace

CDitDlg::CDitDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_NODES_EDIT, IDC_NODES_SLIDER, &CDitsies::m_iNumNodes),
            SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CDitsies::m_AreaPcent).Format("%6.2f"),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CDitsies::m_LeafSizePcent).Format("%6.2f"),
            SettingRow(IDC_LINE_EDIT, IDC_LINE_SLIDER, &CDitsies::m_LineWidthPcent).Format("%6.2f"),
            ctl::Group("Click on color to change it"),
                PaletteGridRow(IDC_COLORFRM, CDitsies::kPaletteSize),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // The control is not stored in a member, so nothing in this dialog reaches it after
    // construction; a chosen colour still comes back through OnControl as ColorChosen.
    new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CDitsies::kPaletteSize,
                            [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}

// Shows the working copy's background image type when the dialog opens.
void CDitDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
