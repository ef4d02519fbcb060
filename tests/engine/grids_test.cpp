/*
 * Checks the square and circular grid helpers: how tile counts and tile sizes follow from a canvas
 * size and a requested count across, where cell centres, rects and bounds lie, and how the rings
 * and nodes of a circular grid are laid out. Constructor and lookup errors go to gLogger's pending
 * error, so each case resets it first and reads it back afterwards. MessageRecorder is held for
 * the whole test to catch any message box.
 */
#include <gtest/gtest.h>

#include "engine/helpers/Grids.h"
#include "support/TestSupport.h"

TEST(SquareGrid, TilesStaySquareAndCountsAreClamped)
{
    MessageRecorder boxes;
    // Each row gives a canvas size and a requested count across, the tile counts and tile size
    // that should result, and the logged error, or null when no error is checked.
    const struct {
        SIZE size;
        int across;
        unsigned expectX, expectY;
        int tileW, tileH;
        const char* message;
    } cases[] = {
        {SIZE(640, 480), 40, 40, 30, 16, 16, nullptr},
        {SIZE(640, 480), 2, 4, 3, 160, 160, "Too few tiles in square grid constructor (2)\n"},
        {SIZE(100, 1000), 5000, 100, 1000, 1, 1, "Too many tiles in square grid constructor (5000)\n"},
        // A tall strip gets no more tiles across than pixels, so no more rows
        // than pixels down.
        {SIZE(3, 1000), 40, 3, 1000, 1, 1, nullptr},
        {SIZE(0, 50), 4, 4, 20, 2, 2, "Bad x size in square grid constructor (0)\n"},
    };
    for (const auto& c : cases) {
        // Without the reset, an error left by an earlier case would still be pending when this
        // case's message is compared.
        gLogger.Reset();
        CSquareGrid grid(c.size, c.across);
        EXPECT_EQ(grid.GetNumXTiles(), c.expectX);
        EXPECT_EQ(grid.GetNumYTiles(), c.expectY);
        int tile[2];
        grid.GetTileSizeInts(tile);
        EXPECT_EQ(tile[0], c.tileW);
        EXPECT_EQ(tile[1], c.tileH);
        if (c.message) {
            EXPECT_EQ(gLogger.GetPendingError(), c.message);
        }
    }
}

TEST(SquareGrid, CentresRectsAndBounds)
{
    MessageRecorder boxes;
    CSquareGrid grid(SIZE(640, 480), 40);
    // With 16-pixel tiles, the centre of tile (0, 0) is half a tile in from each side.
    const CVec centre = grid.GetCellCenter(0, 0);
    EXPECT_EQ(centre.x, 8.0);
    EXPECT_EQ(centre.y, 8.0);
    // 39 * 16 + 8 = 632 and 29 * 16 + 8 = 472.
    EXPECT_EQ(grid.GetCellCenterPoint(39, 29), POINT(632, 472));
    // Out of range goes to the middle tile.
    EXPECT_EQ(grid.GetCellCenterPoint(40, -1), grid.GetCellCenterPoint(20, 15));

    EXPECT_EQ(grid.GetCellRect(1, 2, 1), RECT(16, 32, 32, 48));
    // A scale of 0 gives the same rect as a scale of 1.
    EXPECT_EQ(grid.GetCellRect(1, 2, 0), RECT(16, 32, 32, 48));
    // A scale of 2 doubles every coordinate of the scale-1 rect (16, 32, 32, 48).
    EXPECT_EQ(grid.GetCellRect(1, 2, 2), RECT(32, 64, 64, 96));
    double l, t, r, b;
    grid.GetCellBounds(&l, &t, &r, &b, 1, 2, 2);
    EXPECT_EQ(l, 32.0);
    EXPECT_EQ(b, 96.0);
}

TEST(CircGrid, RingsAndNodes)
{
    MessageRecorder boxes;
    CCircGrid grid(SIZE(400, 300), 100);
    // 12 rings around the centre node: ring 1 has radius 250 / 12, so ring 12 has radius 250.
    ASSERT_EQ(grid.GetNumRings(), 13u);
    EXPECT_EQ(grid.GetNodesInRing(1), 3u);
    EXPECT_EQ(grid.GetNodesInRing(2), 9u);
    EXPECT_EQ(grid.GetNodesInRing(12), 72u);
    EXPECT_EQ(grid.GetNodesInRing(99), 72u);  // clamped to the last ring
    EXPECT_DOUBLE_EQ(grid.GetRingRadius(1), 250.0 / 12);
    EXPECT_EQ(grid.GetNodeCenter(0, 0), POINT(200, 150));
    // Node 0 of a ring lies straight below the centre.
    EXPECT_EQ(grid.GetNodeCenter(12, 0), POINT(200, 400));
    EXPECT_TRUE(boxes.messages.empty());
    // An out-of-range ring is reported through gLogger, not a message box. The check above, made
    // before this call, confirmed no box had appeared so far.
    grid.GetNodeCenter(20, 0);
    EXPECT_EQ(gLogger.GetPendingError(), "CCircGrid::GetNodeCenter 20, too big\n");
}

TEST(CircGrid, ASingleRingIsJustTheCentre)
{
    MessageRecorder boxes;
    // With width 0 the grid keeps only the centre ring, at half the height.
    CCircGrid grid(SIZE(0, 300), 8);  // no spacing to lay rings out with
    ASSERT_EQ(grid.GetNumRings(), 1u);
    EXPECT_EQ(grid.GetNodeCenter(0, 0), POINT(0, 150));
    EXPECT_EQ(grid.GetRingCircumference(0), 0.0);
    EXPECT_EQ(grid.GetNumCells(), 0);
}
