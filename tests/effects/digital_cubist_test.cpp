/*
 * Checks the digital cubist effect by replaying the random draws it is expected to make. Each test
 * reseeds the shared generator, repeats those draws in the same order, and compares the output
 * pixel by pixel at 1x and 2x. The fixture clears the global stop flag bAbort when it is built and
 * when it is destroyed, so a stop raised by one test cannot reach the next. The effect type's
 * reference picture is pinned during static initialisation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/DigitalCubist.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

// The result is kept in a constant only so that the call runs during static initialisation, before
// any test.
const bool gPinned = PinReferencePicture(CDigitalCubist::kType, 0x2a19c87592d9aa8e, 0x468314b91ac3c2af);

class DigitalCubistTest : public ::testing::Test {
protected:
    // bAbort is global state shared with the effect, so it is reset on both sides of every test.
    DigitalCubistTest() { bAbort = 0; }
    ~DigitalCubistTest() override { bAbort = 0; }
    MessageRecorder boxes;
    CDigitalCubist cubist;
};

// Gives the grey a covered pixel should take: every channel becomes the green one. For example,
// RGB(10, 20, 30) gives RGB(20, 20, 20), which is also the count-1 case of the next test.
COLORREF GreyOfGreen(COLORREF c) { return RGB(GetGValue(c), GetGValue(c), GetGValue(c)); }

}  // namespace

TEST_F(DigitalCubistTest, OneRectangleGreysTheClosedSpanDrawnFromTheSeedAtEveryScale)
{
    cubist.m_iNumRectangles = 1;
    cubist.m_RectSizePcent = 30.0;
    cubist.m_RectSizeVar = 0.8;
    CDADC picture(SIZE(60, 40));
    PaintDistinct(picture);

    // The rectangle's four draws, in their order.
    SeedRandom(31);
    // These four draws must come in the order the effect makes them: centre x, centre y, then the
    // jitter in x and in y. Otherwise the seeded sequence drifts apart and the expected rectangle
    // lands somewhere else.
    const double side = PercentOfDiagonal(30.0, picture.GetSize());
    const int cx = RandomInt(0, 59);
    const int cy = RandomInt(0, 39);
    const double jx = RandomReal(-side / 2, side / 2);
    const double jy = RandomReal(-side / 2, side / 2);
    // The jitter is scaled by the variation 0.8 and truncated before halving. For example, a side
    // of 21.6 with jitter -5 gives trunc(17.6) = 17, and so a half side of 8.
    const int hw = TruncToInt(side + jx * 0.8) / 2;
    const int hh = TruncToInt(side + jy * 0.8) / 2;

    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Reseeded for each scale so that both scales replay the same rectangle.
        SeedRandom(31);
        const AppliedEffect applied(cubist, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const COLORREF in = picture.GetPixelClamped(x, y);
                // The span is closed at both ends, so a half side of 8 covers 17 pixels.
                const bool covered = x >= cx - hw && x <= cx + hw && y >= cy - hh && y <= cy + hh;
                const COLORREF expected = covered ? GreyOfGreen(in) : in;
                // Each source pixel becomes a scale x scale block, and every pixel of that block
                // must match.
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i)
                        ASSERT_EQ(applied.At(x * scale + i, y * scale + j), expected) << x << "," << y;
            }
    }
}

// On a 1 x 1 picture every rectangle covers the pixel (its half sides are
// 0), so the count of rectangles is the count of the pixel.
TEST_F(DigitalCubistTest, EachCountPicksItsColouringAndEveryEleventhInverts)
{
    // The cases show a cycle of 11: 12 matches 1, 22 matches 11, and 37 matches 4. Count 11 gives
    // 255 minus each channel.
    const CDADC picture(1, 1, RGB(10, 20, 30));
    const struct {
        int count;
        COLORREF expected;
    } cases[] = {
        {1, RGB(20, 20, 20)},   {2, RGB(20, 10, 30)},   {3, RGB(30, 20, 10)},   {4, RGB(10, 30, 20)},
        {5, RGB(155, 30, 20)},  {6, RGB(10, 255, 20)},  {7, RGB(10, 255, 20)},  {8, RGB(0, 30, 20)},
        {9, RGB(10, 0, 20)},    {10, RGB(10, 30, 0)},   {11, RGB(245, 235, 225)}, {12, RGB(20, 20, 20)},
        {22, RGB(245, 235, 225)}, {37, RGB(10, 30, 20)},
    };
    // With no variation the jitter adds nothing to the side, as in the formula traced in the test
    // above.
    cubist.m_RectSizeVar = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        cubist.m_iNumRectangles = c.count;
        for (int scale : {1, 2}) {
            const AppliedEffect applied(cubist, picture, scale);
            ASSERT_TRUE(applied.ok);
            EXPECT_EQ(applied.At(0, 0), c.expected);
            // The opposite corner of the scaled block must agree with the top-left pixel.
            EXPECT_EQ(applied.At(scale - 1, scale - 1), c.expected);
        }
    }
}

TEST_F(DigitalCubistTest, AStopKeepsTheColumnsDrawnSoFarAndReturnsFalse)
{
    // Columns are drawn in bands: a stop raised before the first column
    // keeps the first band (its columns drawn) and leaves the rest alone.
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    // One full band plus 30 more columns, so the band that is kept and the columns that are left
    // alone can both be checked.
    CDADC picture(SIZE(kColumnBand + 30, 10));
    PaintPhotoLike(picture);
    bAbort = 1;
    // The fourth argument is the colour these checks treat as never drawn.
    const AppliedEffect applied(cubist, picture, 1, kUntouched);
    EXPECT_FALSE(applied.ok);
    EXPECT_NE(applied.At(0, 5), kUntouched);
    EXPECT_NE(applied.At(kColumnBand - 1, 5), kUntouched);
    EXPECT_EQ(applied.At(kColumnBand, 5), kUntouched);
    EXPECT_EQ(applied.At(kColumnBand + 29, 9), kUntouched);
}

TEST_F(DigitalCubistTest, RandomSettingsDrawSizeThenVariationThenCount)
{
    // The draws replayed here are a size of 5 to 75 percent, a variation of 0 to 1 and a count of
    // 1 to 40, in that order. The effect must take exactly these values.
    SeedRandom(5);
    const double size = RandomReal(5, 75);
    const double variation = RandomReal(0, 1);
    const int count = RandomIntBetween(1, 40);
    SeedRandom(5);
    cubist.AutoChooseFilterParams(nullptr, nullptr);
    EXPECT_EQ(cubist.m_RectSizePcent, size);
    EXPECT_EQ(cubist.m_RectSizeVar, variation);
    EXPECT_EQ(cubist.m_iNumRectangles, count);
}

TEST_F(DigitalCubistTest, PictureToLookAt)
{
    // The fixed seed makes the saved rendering the same from run to run.
    SeedRandom(3);
    SaveRenderingIfAsked(cubist, "digital_cubist");
}
