/*
 * Tests CMondrian. ClassifyColor maps a pixel to an entry of m_Colors by value first, then hue.
 * Three blue cells in an L on a CSquareGrid must all be drawn under six seeds, whichever order the
 * joining takes. Cells smaller than the outline keep their palette colour, while 8 cells across
 * keep their outline.
 */
#include <gtest/gtest.h>

#include "effects/Mondrian.h"
#include "engine/helpers/Grids.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CMondrian::kType, 0x18d316bc8e2b1e94, 0x1929029d5b497da8);

}  // namespace

TEST(Mondrian, ColoursFallIntoThePaletteByValueThenHue)
{
    CMondrian mondrian;
    const struct {
        COLORREF pixel;
        int entry;
    } cases[] = {
        {RGB(128, 128, 128), 2}, {RGB(200, 0, 0), 2},   {RGB(0, 200, 0), 3},  {RGB(0, 200, 200), 3},
        {RGB(0, 0, 200), 4},     {RGB(200, 0, 200), 4}, {RGB(230, 0, 0), 1},  {RGB(229, 0, 0), 2},
        {RGB(0, 0, 25), 0},      {RGB(0, 0, 26), 4},
    };
    // Red, grey and dim pixels go to entry 2, greens and cyans to 3, blues and magentas to 4. Red
    // at 230 goes to entry 1 but 229 to 2; blue at 25 goes to entry 0 but 26 to 4.
    for (const auto& c : cases)
        EXPECT_EQ(mondrian.ClassifyColor(c.pixel), mondrian.m_Colors[c.entry]) << std::hex << c.pixel;
}

TEST(Mondrian, ACellAlreadyInAPairIsNotTakenIntoAnotherSoNoCellIsLeftUndrawn)
{
    MessageRecorder boxes;
    // Three blue cells in an L: (1, 0) above (1, 1), and (2, 1) beside it.
    // Joining (1, 0) with (1, 1) after (1, 1) paired with (2, 1) would leave
    // (2, 1) undrawn.
    const SIZE size(160, 80);
    CDADC picture(size.cx, size.cy, RGB(128, 128, 128));
    CMondrian mondrian;
    mondrian.m_iNumXTiles = 8;
    mondrian.m_bOutline = false;
    // Eight tiles across 160 pixels give 20-pixel cells, and so 4 rows in 80.
    const CSquareGrid grid(size, mondrian.m_iNumXTiles);
    const POINT blue[] = {POINT(1, 0), POINT(1, 1), POINT(2, 1)};
    for (const POINT& cell : blue) {
        const POINT p = grid.GetCellCenterPoint(cell.x, cell.y);
        // Only each cell's centre pixel is set blue, and the whole cell is still expected to
        // classify as blue.
        picture.m_pDC->SetPixel(p.x, p.y, RGB(0, 0, 200));
    }
    // Seeds that take both orders of the joining passes.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // RGB(1, 2, 3) is the canvas fill, so any centre still showing it marks a cell left
        // undrawn.
        const AppliedEffect applied(mondrian, picture, 1, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        for (unsigned j = 0; j < grid.GetNumYTiles(); ++j)
            for (unsigned i = 0; i < grid.GetNumXTiles(); ++i) {
                const POINT p = grid.GetCellCenterPoint(static_cast<int>(i), static_cast<int>(j));
                EXPECT_NE(applied.At(p.x, p.y), RGB(1, 2, 3)) << i << "," << j;
            }
        // (2, 1) is the cell that a second pairing would have dropped. It must come out in the
        // blue palette colour.
        EXPECT_EQ(applied.At(grid.GetCellCenterPoint(2, 1).x, grid.GetCellCenterPoint(2, 1).y), RGB(0, 0, 255));
    }
}

TEST(Mondrian, CellsNarrowerThanTheirBorderKeepTheirColour)
{
    MessageRecorder boxes;
    // 54 cells across 160 pixels at 2x: cells of about 6 pixels under a 4-pixel
    // border came out wholly black.
    CDADC picture(80, 54, RGB(0, 0, 200));
    CMondrian mondrian;
    ASSERT_TRUE(mondrian.m_bOutline);
    const AppliedEffect small(mondrian, picture, 2);
    ASSERT_TRUE(small.ok);
    // At 2x the canvas is 160 x 108. Its middle takes m_Colors[4], the entry blue pixels classify
    // to.
    EXPECT_EQ(small.At(small.filter.Width() / 2, small.filter.Height() / 2), mondrian.m_Colors[4]);

    // Large cells keep their border.
    mondrian.m_iNumXTiles = 8;
    const AppliedEffect large(mondrian, picture, 1);
    ASSERT_TRUE(large.ok);
    // With 8 cells of 20 pixels, the leftmost column lies on a cell border.
    EXPECT_EQ(large.At(0, large.filter.Height() / 2), mondrian.m_colOutline);
}
