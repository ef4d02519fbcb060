/*
 * Builds the Peeling Plaster dialog: area and thickness rows, a plaster colour button, a wall
 * button and a help line.
 */
#include "effects/ui/PlasterDlg.h"

#include "engine/ui/BrickDlg.h"

namespace {

const CEffectDlgRegistrar<CPlastDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPlastDlg::CPlastDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The wall button hands m_Work.m_Wall to CBrickDlg::EditWall with this dialog as parent, so
    // wall edits land in the working copy.
    BuildControls({
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CPlaster::m_iAreaPcent).Limit(kEditChars),
        SettingRow(IDC_THICK_EDIT, IDC_THICK_SLIDER, &CPlaster::m_iThickPcent).Limit(kEditChars),
        ctl::ColorButton(IDC_COLOR, IDC_COLOR_SWATCH, "Plaster &Color", &m_Work.m_Color),
        ctl::Button(IDC_WALL, "Brick &Wall Settings", [this] { CBrickDlg::EditWall(&m_Work.m_Wall, this); }),
        ctl::Text(0, "F1 for help in peeling your plaster"),
    });
}
