/*
 * Builds the Stubble Brush dialog, binding its controls to the working copy m_Work. It ties a
 * palette grid and its Grey and Colorful presets to m_Work.m_Colors and keeps a hint label in step
 * with the colour source. The constructor lays out the rows, attaches the background group and
 * then creates the grid on the IDC_COLORFRM row. OnInitDialog shows the background type and the
 * label. OnControl repaints the grid or relabels as needed before passing every event on to the
 * base dialog.
 */
#include "effects/ui/StubbleBrushDlg.h"

#include "engine/ui/PaletteGridControl.h"
#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CCrayDlg> gDlgRegistrar;

// Character limit shared by the three edit boxes.
constexpr int kEditChars = 10;

}  // namespace

CCrayDlg::CCrayDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::ValueCombo(IDC_BRUSH_TYPE, "Brush Type", &m_Work.m_eBrushType, FillBrushTypeCombo,
                            OnChangeBrushTypeCombo),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CStubbleBrush::m_WidthPcent).Format("%6.2f").Limit(kEditChars),
            SettingRow(IDC_SOLIDITY_EDIT, IDC_SOLIDITY_SLIDER, &CStubbleBrush::m_iSolidity).Limit(kEditChars),
            SettingRow(IDC_STROKES_EDIT, IDC_STROKES_SLIDER, &CStubbleBrush::m_iNumStrokes).Limit(kEditChars),
            ctl::ValueCombo(IDC_COLSRC, "Colors", &m_Work.m_eColSrc, FillColSrcCombo, OnChangeColSrcCombo),
            ctl::Row(),
                PaletteGridRow(IDC_COLORFRM, CStubbleBrush::kPaletteSize),
                ctl::Column(),
                    ctl::Button(IDC_GREY, "Grey", [this] {
                        // The preset rewrites the palette in m_Work; the call below sends it
                        // through OnControl so the grid is repainted and the base dialog sees the
                        // change.
                        m_Work.SetGreyPalette();
                        OnControl(IDC_GREY, CtlEvent::Clicked);
                    }),
                    ctl::Button(IDC_COLORFUL, "Colorful", [this] {
                        m_Work.SetColorfulPalette();
                        OnControl(IDC_COLORFUL, CtlEvent::Clicked);
                    }),
                ctl::End(),
            ctl::End(),
            ctl::Text(IDC_GRID_LABEL, ""),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Created only after BuildControls, on the row PaletteGridRow reserved under IDC_COLORFRM; the
    // grid edits m_Work.m_Colors in place and reports each choice through OnControl as
    // ColorChosen.
    m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Colors, CStubbleBrush::kPaletteSize,
                                      [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
    m_pGrid->SetDoubleClick(true);
    // Both presets stay disabled unless the colours come from the palette.
    EnableWhen({IDC_GREY, IDC_COLORFUL}, [this] { return m_Work.m_eColSrc == CStubbleBrush::kFromPalette; });
}

void CCrayDlg::OnInitDialog()
{
    ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds);
    ShowGridLabel();
}

void CCrayDlg::OnControl(int id, CtlEvent event)
{
    // The hint depends on the colour source, so it is rewritten whenever that combo changes.
    if (id == IDC_COLSRC)
        ShowGridLabel();
    // The presets change m_Work.m_Colors without going through the grid, so the grid must be told
    // to repaint.
    if (id == IDC_GREY || id == IDC_COLORFUL)
        Item(IDC_COLORFRM)->update();
    // The base dialog gets every event, after the local updates above.
    CEffectDlgOf::OnControl(id, event);
}

void CCrayDlg::ShowGridLabel()
{
    // With any source other than the palette the label is set to empty text, which hides the hint.
    SetControlTxt(this, IDC_GRID_LABEL, "%s",
                  m_Work.m_eColSrc == CStubbleBrush::kFromPalette ? "Double click on color" : "");
}
