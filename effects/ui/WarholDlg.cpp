/*
 * Builds the Warhol dialog, moves the hand slider's Weak and Strong labels under the slider, and
 * keeps ten palette sets for "Color Randomise". The constructor randomises every set and then
 * overwrites set 0 with the working copy's inks. OnColorRandomise steps the index round the sets
 * and copies the current set's palettes into m_Work. A preview click is turned into a tile by
 * PickTile, after the tile counts are clamped, and opens the palette picker on that tile's inks.
 */
#include "effects/ui/WarholDlg.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>

#include "effects/ui/PaletteDlg.h"

namespace {

const CEffectDlgRegistrar<CMaryDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CMaryDlg::CMaryDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_X_TILES_EDIT, IDC_X_TILES_SLIDER, &CWarhol::m_ixTiles).Limit(kEditChars),
        SettingRow(IDC_Y_TILES_EDIT, IDC_Y_TILES_SLIDER, &CWarhol::m_iyTiles).Limit(kEditChars),
        SettingRow(IDC_SPLODGE_EDIT, IDC_SPLODGE_SLIDER, &CWarhol::m_iSplodge).Limit(kEditChars),
        SettingRow(IDC_INKS_EDIT, IDC_INKS_SLIDER, &CWarhol::m_iNumColors).Limit(kEditChars),
        SettingRow(IDC_HAND_EDIT, IDC_HAND_SLIDER, &CWarhol::m_iHandStr).Limit(kEditChars),
        ctl::Row(),
            ctl::Text(IDC_HAND_WEAK, "Weak"),
            ctl::Text(IDC_HAND_STRONG, "Strong"),
        ctl::End(),
        ctl::Button(IDC_COLOR_RANDOMISE, "Color Randomise", [this] { OnColorRandomise(); }),
    });
    // Runs after BuildControls, since it looks up the built label and its layouts.
    PlaceHandLabels();
    // Set 0 keeps the inks the working copy holds now, its constructor's.
    for (auto& set : m_pPaletteSets) {
        // Each set is its own CWarhol with randomised palettes.
        set = std::make_unique<CWarhol>();
        set->RandomizePalettes();
    }
    // Overwrites set 0's random palettes with m_Work's, so cycling back to set 0 restores the
    // starting inks.
    m_pPaletteSets[0]->CopyPalettes(m_Work);
}

void CMaryDlg::PlaceHandLabels()
{
    QWidget* weak = Item(IDC_HAND_WEAK);
    // Any missing link in this chain (no label, no parent, a row layout that is not a QHBoxLayout,
    // or a parent layout that is not a grid) returns and leaves the layout unchanged.
    QWidget* row = weak ? weak->parentWidget() : nullptr;
    auto* labels = row ? qobject_cast<QHBoxLayout*>(row->layout()) : nullptr;
    auto* grid = row && row->parentWidget() ? qobject_cast<QGridLayout*>(row->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(row) : -1;
    if (!labels || at < 0)
        return;
    int gridRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &gridRow, &column, &rowSpan, &columnSpan);
    grid->removeWidget(row);
    // The row keeps its grid row and moves to column 1.
    grid->addWidget(row, gridRow, 1);  // the slider column
    // The row's closing stretch moves between the labels.
    if (QLayoutItem* last = labels->itemAt(labels->count() - 1); last && last->spacerItem())
        delete labels->takeAt(labels->count() - 1);
    // With the trailing stretch removed, a stretch after the first label pushes the two labels
    // apart.
    labels->insertStretch(1);
}

void CMaryDlg::OnColorRandomise()
{
    // Wraps from 9 back to 0; the first click after construction gives set 1.
    m_iCurrPaletteSet = (m_iCurrPaletteSet + 1) % kPaletteSets;
    m_Work.CopyPalettes(*m_pPaletteSets[m_iCurrPaletteSet]);
}

POINT CMaryDlg::PickTile(double x, double y, int across, int down)
{
    // A click on the right or bottom edge itself still picks the last tile.
    const int column = static_cast<int>(std::floor((x + 1.0) / 2.0 * across));
    const int row = static_cast<int>(std::floor((1.0 - y) / 2.0 * down));
    return POINT(std::clamp(column, 0, across - 1), std::clamp(row, 0, down - 1));
}

void CMaryDlg::OnPreviewClick(double x, double y)
{
    // The counts are clamped to kMinTiles..kMaxTiles before picking, so the tile lies within that
    // range whatever m_Work holds.
    const int across = std::clamp(m_Work.m_ixTiles, CWarhol::kMinTiles, CWarhol::kMaxTiles);
    const int down = std::clamp(m_Work.m_iyTiles, CWarhol::kMinTiles, CWarhol::kMaxTiles);
    const POINT tile = PickTile(x, y, across, down);
    // The tile's inks are indexed [column][row].
    COLORREF* inks = m_Work.m_PaletteArr[tile.x][tile.y];
    // The picker shows m_iNumColors inks of the tile.
    CPaletteDlg picker(m_Work.m_iNumColors, inks, nullptr);
    // Only the inks the picker showed come back: the tile keeps its others.
    if (picker.exec() == QDialog::Accepted)
        std::copy(picker.m_Inks, picker.m_Inks + picker.m_iNumInks, inks);
}
