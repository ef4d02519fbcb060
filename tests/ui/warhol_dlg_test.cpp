/*
 * Tests the Warhol dialog and its palette picker. The randomise button cycles the working copy
 * through prepared palette sets. A preview press maps to a tile and opens the picker on that
 * tile's inks. The picker's strip maps a press to an ink cell, which is then edited through a
 * colour dialog. What OK keeps is checked on the filter.
 */
#include "effects/ui/WarholDlg.h"

#include <QColorDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

#include "effects/ui/PaletteDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

bool SameInks(const CWarhol& a, const CWarhol& b)
{
    // Compares 180 entries of the flattened palette arrays element by element, starting from the
    // first entry of each effect.
    return std::equal(&a.m_PaletteArr[0][0][0], &a.m_PaletteArr[0][0][0] + 180, &b.m_PaletteArr[0][0][0]);
}

}  // namespace

TEST(MaryDlg, ColorRandomiseStepsThroughTenSetsAndComesBackToTheOneCapturedAtConstruction)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CWarhol::kType, true);
    // Copied before the dialog opens, so later checks can tell the opening inks from the sets the
    // dialog prepared.
    const CWarhol opened = *static_cast<const CWarhol*>(spec.GetFilter());

    WhenModalOpens<CMaryDlg>([&](CMaryDlg* d) {
        EXPECT_TRUE(SameInks(d->m_Work, opened));
        EXPECT_FALSE(SameInks(*d->m_pPaletteSets[0], opened)) << "set 0 holds the working copy's own random inks";
        d->Preview().GetFrame()->grab();
        const int renders = d->Preview().GetRenderCount();
        auto* button = ItemOf<QPushButton>(d, CMaryDlg::IDC_COLOR_RANDOMISE);
        button->click();
        // One click moves the working copy to set 1's inks, leaves the tile counts unchanged and
        // causes one more preview render.
        EXPECT_TRUE(SameInks(d->m_Work, *d->m_pPaletteSets[1]));
        EXPECT_EQ(d->m_Work.m_ixTiles, opened.m_ixTiles) << "the numbers stay";
        d->Preview().GetFrame()->grab();
        EXPECT_EQ(d->Preview().GetRenderCount(), renders + 1);
        // After the remaining kPaletteSets − 1 clicks the index wraps back to 0 and the working
        // copy again holds set 0.
        for (int i = 1; i < CMaryDlg::kPaletteSets; ++i)
            button->click();
        EXPECT_EQ(d->m_iCurrPaletteSet, 0);
        EXPECT_TRUE(SameInks(d->m_Work, *d->m_pPaletteSets[0]));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    // Set 0 differs from the opening inks, so OK after the full cycle leaves the filter with new
    // inks rather than the ones it opened with.
    EXPECT_FALSE(SameInks(*static_cast<const CWarhol*>(spec.GetFilter()), opened));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(MaryDlg, APreviewClickPicksTheTileRowZeroAtTheTop)
{
    const struct {
        double x, y;
        int across, down;
        POINT tile;
    } cases[] = {
        {-1.0, 1.0, 3, 3, POINT(0, 0)},    // top left corner
        {0.9, 0.9, 3, 2, POINT(2, 0)},     // top right
        {-0.9, -0.9, 3, 2, POINT(0, 1)},   // bottom left
        {0.0, 0.0, 2, 2, POINT(1, 1)},     // the centre belongs to the tile right and below
        {1.0, -1.0, 4, 5, POINT(3, 4)},    // the far edges still pick the last tile
        {0.5, 0.1, 1, 1, POINT(0, 0)},
    };
    for (const auto& c : cases) {
        // The expectations fit column (x + 1) / 2 × across and row (1 − y) / 2 × down, rounded
        // down and capped at the last tile. For example, x 0.9 with 3 across gives 2.85, column 2,
        // and x 1.0 with 4 across gives 4, capped to 3.
        const POINT tile = CMaryDlg::PickTile(c.x, c.y, c.across, c.down);
        EXPECT_EQ(tile.x, c.tile.x) << c.x << "," << c.y;
        EXPECT_EQ(tile.y, c.tile.y) << c.x << "," << c.y;
    }
}

TEST(MaryDlg, ThePickerEditsTheInkUnderTheClickAndOkGivesTheTileItsInks)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CWarhol::kType, true);
    auto* warhol = static_cast<CWarhol*>(spec.GetFilter());
    warhol->m_ixTiles = 2;
    warhol->m_iyTiles = 2;
    warhol->m_iNumColors = 2;
    // With two inks shown, ink 2 of the top right tile lies outside the picker and must survive
    // the edit.
    const COLORREF unused = warhol->m_PaletteArr[1][0][2];

    WhenModalOpens<CMaryDlg>([&](CMaryDlg* d) {
        CPrevControl& preview = d->Preview();
        preview.GetFrame()->grab();
        const RECT r = preview.GetPictureRect();
        WhenModalOpens<CPaletteDlg>([&](CPaletteDlg* picker) {
            EXPECT_EQ(picker->windowTitle(), "Palette Color Selection");
            SaveScreenshot(picker, "CPaletteDlg");
            EXPECT_EQ(picker->m_iNumInks, 2);
            EXPECT_EQ(picker->m_Inks[1], d->m_Work.m_PaletteArr[1][0][1]);
            RECT strip;
            ASSERT_TRUE(GetDlgItemRect(&strip, picker, CPaletteDlg::IDC_INK_STRIP));
            picker->OnLButtonDown(POINT(strip.right, strip.top + 2));  // just right of the strip: nothing
            // The colour dialog hook is registered only after the off-strip press, so it serves
            // the press inside the strip.
            WhenModalOpens<QColorDialog>([](QColorDialog* colours) {
                colours->setCurrentColor(QColor(10, 20, 30));
                colours->accept();
            });
            // The right half of the strip is ink 1.
            Press(picker->Item(CPaletteDlg::IDC_INK_STRIP), QPoint((strip.right - strip.left) * 3 / 4, 4));
            EXPECT_EQ(picker->m_Inks[1], RGB(10, 20, 30));
            picker->accept();
        });
        // The top right tile.
        Press(preview.GetFrame(), QPoint(r.right - 3, r.top + 3));
        // The picker's ink 1 is written back to index 1 of the tile at column 1, row 0, which the
        // test treats as the top right tile.
        EXPECT_EQ(d->m_Work.m_PaletteArr[1][0][1], RGB(10, 20, 30));
        EXPECT_EQ(d->m_Work.m_PaletteArr[1][0][2], unused) << "an ink the picker did not show is kept";
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(warhol->m_PaletteArr[1][0][1], RGB(10, 20, 30));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(PaletteDlg, TheStripIsCutIntoEqualCellsOnePerInk)
{
    const struct {
        int x, inks, cell;
    } cases[] = {{0, 2, 0}, {149, 2, 0}, {150, 2, 1}, {299, 2, 1}, {59, 5, 0}, {60, 5, 1}, {299, 5, 4}, {100, 3, 1}};
    // The cases fit cells 300 / inks wide, measured from 10. With 2 inks each cell is 150 wide, so
    // 149 is cell 0 and 150 is cell 1; with 3 inks, 100 starts cell 1.
    for (const auto& c : cases)
        EXPECT_EQ(CPaletteDlg::CellAt(c.x + 10, 10, 300, c.inks), c.cell) << c.x << " of " << c.inks;
}
