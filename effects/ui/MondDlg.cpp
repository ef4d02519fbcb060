/*
 * Builds the Mondrian dialog: a tiles-across row, the border checkbox and colour, five palette
 * buttons and a help text. The palette buttons are not in array order. Color 1 writes m_Colors[1]
 * and Color 2 writes m_Colors[0], while Colors 3 to 5 write indices 2 to 4.
 */
#include "effects/ui/MondDlg.h"

namespace {

const CEffectDlgRegistrar<CMondDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CMondDlg::CMondDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_TILES_EDIT, IDC_TILES_SLIDER, &CMondrian::m_iNumXTiles).Limit(kEditChars),
        ctl::Check(IDC_OUTLINE, "Bordered Rectangles", &m_Work.m_bOutline),
        ctl::ColorButton(IDC_BORDER_COLOR, IDC_BORDER_SWATCH, "Border Color", &m_Work.m_colOutline),
        // Color 1 is the bright colour, Color 2 the dark one.
        ctl::ColorButton(IDC_COLOR1, IDC_COLOR1_SWATCH, "Color 1", &m_Work.m_Colors[1]),
        ctl::ColorButton(IDC_COLOR2, IDC_COLOR2_SWATCH, "Color 2", &m_Work.m_Colors[0]),
        ctl::ColorButton(IDC_COLOR3, IDC_COLOR3_SWATCH, "Color 3", &m_Work.m_Colors[2]),
        ctl::ColorButton(IDC_COLOR4, IDC_COLOR4_SWATCH, "Color 4", &m_Work.m_Colors[3]),
        ctl::ColorButton(IDC_COLOR5, IDC_COLOR5_SWATCH, "Color 5", &m_Work.m_Colors[4]),
        ctl::Text(0, "F1 for help in talking to the great artist..."),
    });
}
