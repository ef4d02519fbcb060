/*
 * Tests an effect that cuts the picture into square tiles, swaps them a number of times drawn at
 * random, and can border and number them. The fixture paints a 100 x 50 picture with four tiles
 * across, so tiles are 25 pixels and form 4 x 2. Inside keeps pixel checks away from the 3-pixel
 * band at each tile edge that the borders cover. The swap test replays the random sequence to
 * count the draws used, then looks for each result tile among the source tiles.
 */
#include <gtest/gtest.h>

#include "effects/NumPuzz.h"
#include "imaging/DADC.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CNumPuzz::kType, 0xee8e711d3a11400d, 0x1cae906a04b5d3d1);

// v % 25 must fall in 3 to 21, so 27 (remainder 2) is skipped and 28 (remainder 3) is checked.
bool Inside(int v) { return v % 25 >= 3 && v % 25 < 22; }

class NumPuzzTest : public ::testing::Test {
protected:
    NumPuzzTest()
    {
        PaintPhotoLike(picture);
        puzzle.m_iNumXTiles = 4;  // 25-pixel tiles, 4 x 2 of them
        // Bordered tiles are copied at their own size; the borders cover
        // only their edges.
        puzzle.m_bBevelled = true;
        puzzle.m_bNumbered = false;
    }
    MessageRecorder boxes;
    CDADC picture{SIZE(100, 50)};
    CNumPuzz puzzle;
};

}  // namespace

TEST_F(NumPuzzTest, WithoutScramblingThePictureStaysInPlace)
{
    puzzle.m_ScramblePower = 0.0;
    for (int scale : {1, 2}) {
        const AppliedEffect applied(puzzle, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 50 * scale; y += 3)
            for (int x = 0; x < 100 * scale; x += 3) {
                // Checks run in source coordinates, so at scale 2 output (60, 60) is compared with
                // source (30, 30), which lies inside tile (1, 1).
                if (Inside(x / scale) && Inside(y / scale)) {
                    ASSERT_EQ(applied.At(x, y), picture.GetPixelClamped(x / scale, y / scale)) << x << "," << y;
                }
            }
    }
}

TEST_F(NumPuzzTest, EachSwapDrawsTwoNumbersAndMovesWholeTiles)
{
    puzzle.m_ScramblePower = 100.0;  // 8 swaps
    SeedRandom(5);
    const AppliedEffect applied(puzzle, picture, 1);
    ASSERT_TRUE(applied.ok);
    // The draw taken just after the effect must equal the 17th draw from the same seed, so 8 swaps
    // use exactly 16 draws, two for each.
    const int next = NextRandom();
    SeedRandom(5);
    for (int i = 0; i < 16; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
    // Every tile of the result is some tile of the picture, whole.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            bool found = false;
            for (int b = 0; b < 2 && !found; ++b)
                for (int a = 0; a < 4 && !found; ++a) {
                    bool same = true;
                    // The tile interior is sampled every 4 pixels from 3 to 21, skipping the
                    // border band that could differ.
                    for (int y = 3; y < 22 && same; y += 4)
                        for (int x = 3; x < 22 && same; x += 4)
                            same = applied.At(25 * i + x, 25 * j + y) == picture.GetPixelClamped(25 * a + x, 25 * b + y);
                    found = same;
                }
            EXPECT_TRUE(found) << i << "," << j;
        }
}

TEST_F(NumPuzzTest, NumbersAndBordersAreDrawnInTheirColours)
{
    puzzle.m_ScramblePower = 0.0;
    puzzle.m_bBevelled = true;
    puzzle.m_bNumbered = true;
    puzzle.m_colTiles = RGB(0, 255, 0);
    puzzle.m_colNumbers = RGB(255, 0, 255);
    // A black picture at scale 2 gives 200 x 100, and the numbers are found by their exact colour.
    const AppliedEffect applied(puzzle, CDADC(100, 50, RGB(0, 0, 0)), 2);
    ASSERT_TRUE(applied.ok);
    int numbers = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            numbers += applied.At(x, y) == RGB(255, 0, 255);
    EXPECT_GT(numbers, 8);
    // (1, 20) sits inside the left border of the first tile.
    EXPECT_EQ(applied.At(1, 20), RGB(0, 255, 0)) << "the left edge takes the tile colour";
    // The bottom row, y 99, takes the tile colour scaled by 0.666, so the edge there is darker
    // than the left one.
    EXPECT_EQ(applied.At(75, 99), ScaleColor(RGB(0, 255, 0), 0.666)) << "the bottom edge, darker";
}
