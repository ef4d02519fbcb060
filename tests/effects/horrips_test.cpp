/*
 * Tests horizontal ripples through GetReflectedRow and GetHorizonRow and through the full effect.
 * StillWater builds ripples with no ripple and no water tint, so each water row is a plain copy of
 * the row it reflects, and rows can be predicted exactly.
 */
#include <gtest/gtest.h>

#include "effects/HorRips.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CHorRips::kType, 0x503ce140f4138f9c, 0xc618708d09cdb56f);

class HorRipsTest : public ::testing::Test {
protected:
    HorRipsTest() { bAbort = 0; }
    MessageRecorder boxes;
};

CHorRips StillWater(double horizonPcent)
{
    CHorRips ripples;
    ripples.m_HorizonPcent = horizonPcent;
    // No ripple and no tint: each water row is only a mirrored row.
    ripples.m_RipplePcent = 0.0;
    ripples.m_WaterFrac = 0.0;
    return ripples;
}

}  // namespace

TEST_F(HorRipsTest, StillWaterMirrorsTheRowsAboveTheHorizon)
{
    // The cases fit a proportional mirror. With horizon row h and height H, row y reflects h - f x
    // h, where f = (y - h) / (H - h). With 40 %, h = 60, and y = 90 gives f = 0.75 and row 60 - 45
    // = 15.
    const struct {
        double horizon;
        int y, row;
    } cases[] = {
        {50.0, 50, 50},  // the horizon reflects itself
        {50.0, 60, 40},
        {50.0, 75, 25},
        {50.0, 90, 10},
        {100.0, 0, 0},   // all water: every row reflects row 0
        {100.0, 70, 0},
        {40.0, 70, 45},  // f = 0.25: 60 - 15
        {40.0, 90, 15},
    };
    for (const auto& c : cases) {
        const CHorRips ripples = StillWater(c.horizon);
        EXPECT_EQ(ripples.GetReflectedRow(c.y, 100), c.row) << c.horizon << " " << c.y;
    }
    EXPECT_EQ(StillWater(50.0).GetHorizonRow(100), 50);
    EXPECT_EQ(StillWater(0.0).GetHorizonRow(100), 100);
    // The horizon row is H x (1 - percent / 100): 50 % gives 50, 0 % gives 100 with no water, and
    // 100 % gives 0.
    EXPECT_EQ(StillWater(100.0).GetHorizonRow(100), 0);
}

TEST_F(HorRipsTest, LargeRipplesAreHeldWithinThePicture)
{
    CHorRips ripples;
    ripples.m_HorizonPcent = 100.0;
    ripples.m_RipplePcent = CHorRips::kMaxRipplePcent;
    // The largest ripple over all-water rows, at frequency 37.
    ripples.m_RippleFreq = 37.0;
    bool reachedTop = false, reachedBottom = false;
    for (int y = 0; y < 80; ++y) {
        const int row = ripples.GetReflectedRow(y, 80);
        ASSERT_GE(row, 0) << y;
        ASSERT_LE(row, 79) << y;
        reachedTop |= row == 0;
        // Reaching both 0 and 79 shows that rows pushed past the edges land on the edge rows and
        // stay within 0 to 79.
        reachedBottom |= row == 79;
    }
    EXPECT_TRUE(reachedTop && reachedBottom) << "the ripple should push rows beyond both edges";
}

TEST_F(HorRipsTest, TheSkyStaysAndTheWaterReflectsTintedRowsInBlocks)
{
    CDADC picture(SIZE(12, 10));
    PaintDistinct(picture);
    CHorRips ripples = StillWater(40.0);  // rows 6..9 are water, reflecting rows 6, 4, 3, 1
    ripples.m_WaterFrac = 0.25;
    ripples.m_colWater = RGB(0, 100, 200);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(ripples, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const COLORREF expected =
                    y < 6 ? picture.GetPixelClamped(x, y)
                          : MixColors(0.25, RGB(0, 100, 200), picture.GetPixelClamped(x, ripples.GetReflectedRow(y, 10)));
                for (int j = 0; j < scale * scale; ++j)
                    ASSERT_EQ(applied.At(x * scale + j % scale, y * scale + j / scale), expected) << x << "," << y;
            }
    }
    EXPECT_EQ(ripples.GetReflectedRow(9, 10), 1);
}

TEST_F(HorRipsTest, NoHorizonLeavesThePictureAndFullWaterColourCoversTheBand)
{
    CDADC picture(SIZE(9, 7));
    PaintDistinct(picture);
    CHorRips dryLand = StillWater(0.0);
    const AppliedEffect dry(dryLand, picture, 1);
    ASSERT_TRUE(dry.ok);
    // With a horizon of 0 % nothing is water, so the output equals the input.
    EXPECT_TRUE(SamePixels(dry.filter, picture));

    CHorRips flood = StillWater(100.0);
    // A water fraction of 1 with horizon 100 % paints every pixel in the water colour alone.
    flood.m_WaterFrac = 1.0;
    flood.m_colWater = RGB(10, 20, 30);
    const AppliedEffect flooded(flood, picture, 1);
    ASSERT_TRUE(flooded.ok);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(flooded.At(x, y), RGB(10, 20, 30));
}
