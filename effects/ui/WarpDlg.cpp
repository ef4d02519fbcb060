/*
 * Builds the Warp Print dialog from two edit-and-slider rows bound to the effect's line count and
 * length, a hint, a palette-grid row and a help line, then attaches a palette grid that edits the
 * working copy's palette.
 */
#include "effects/ui/WarpDlg.h"

#include "engine/ui/PaletteGridControl.h"

namespace {

const CEffectDlgRegistrar<CWarpDlg> gDlgRegistrar;

}  // namespace

CWarpDlg::CWarpDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_LINES_EDIT, IDC_LINES_SLIDER, &CWarpPrint::m_iNumWarpLines).Limit(10),
        SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CWarpPrint::m_Error).Limit(11),
        ctl::Text(IDC_GRID_LABEL, "Click on color to change it"),
        PaletteGridRow(IDC_COLORFRM, CWarpPrint::kPaletteSize),
        ctl::Text(0, "Hit F1 for help warp printing"),
    });
    // The grid is created after BuildControls has laid out the IDC_COLORFRM row it sits on. Each
    // colour chosen in it is passed to OnControl as ColorChosen, the same path the other controls
    // use.
    m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CWarpPrint::kPaletteSize,
                                      [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}
