/*
 * Builds the Crazy Paving dialog in one list: a border combo writing the working copy's border
 * mode, three real rows shown in "%6.2f", three colour buttons, and a merge slider from 0 to 100
 * bound straight to the working copy, with no edit box.
 */
#include "effects/ui/CrazyDlg.h"

namespace {

const CEffectDlgRegistrar<CCrazyDlg> gDlgRegistrar;

// Only the tile size and grass edits are limited; the crazyness edit is not.
constexpr int kEditChars = 11;

}  // namespace

CCrazyDlg::CCrazyDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The Earth button edits the working copy's border colour field.
    BuildControls({
        ctl::Combo(IDC_BORDER_COMBO, "Border:", &m_Work.m_eBorders,
                   {"No borders", "Horizontal borders", "Vertical borders"}),
        SettingRow(IDC_TILE_SIZE_EDIT, IDC_TILE_SIZE_SLIDER, &CCrazyP::m_TileSize).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_GRASS_EDIT, IDC_GRASS_SLIDER, &CCrazyP::m_Grass).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_CRAZY_EDIT, IDC_CRAZY_SLIDER, &CCrazyP::m_Crazyness).Format("%6.2f"),
        ctl::ColorButton(IDC_GRASS_COLOR, IDC_GRASS_SWATCH, "&Grass", &m_Work.m_colGrass),
        ctl::ColorButton(IDC_EARTH_COLOR, IDC_EARTH_SWATCH, "&Earth", &m_Work.m_colBorder),
        ctl::ColorButton(IDC_TILE_COLOR, IDC_TILE_SWATCH, "&Tile", &m_Work.m_colTile),
        ctl::Text(0, "Merge with tile color"),
        ctl::Slider(IDC_MERGE_SLIDER, 0, 100, &m_Work.m_iMerge),
    });
}
