/*
 * Builds the Color Reduction dialog and lays a palette grid control over the grid row's id. The
 * grid edits the working copy's colours in place and reports each choice through OnControl like
 * any other control. OnControl in turn repaints the grid when the colour count's edit changes.
 */
#include "effects/ui/ColReductDlg.h"

#include "engine/ui/PaletteGridControl.h"

namespace {

const CEffectDlgRegistrar<CColReductDlg> gDlgRegistrar;

}  // namespace

CColReductDlg::CColReductDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CColReduct::m_EdgeWidthPcent).Format("%0.4f"),
        SettingRow(IDC_NUMCOLORS_EDIT, IDC_NUMCOLORS_SLIDER, &CColReduct::m_iNumColors),
        ctl::ColorSwatch(IDC_EDGE_COLOR, "Contour Color ", &m_Work.m_colEdge),
        ctl::Group("Click on color to change it"),
            PaletteGridRow(IDC_COLORFRM, CColReduct::kPaletteSize),
        ctl::End(),
    });
    // The callback routes a picked colour into the same OnControl path the other controls use.
    m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Colors, CColReduct::kPaletteSize,
                                      [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
    // The lambda reads the working copy's count each time it is called, so a new count shows once
    // the grid repaints.
    m_pGrid->SetUsableCount([this] { return m_Work.m_iNumColors; },
                            "Increase the number of colors to\nedit this color");
}

void CColReductDlg::OnControl(int id, CtlEvent event)
{
    // The count decides which cells are crossed.
    if (id == IDC_NUMCOLORS_EDIT)
        Item(IDC_COLORFRM)->update();
    // Every id, the count's included, still reaches the base handler.
    CEffectDlgOf::OnControl(id, event);
}
