/*
 * Tests the glow effect: light areas spread a halo into nearby dark ones, a threshold above every
 * neighbourhood mean leaves the picture as it was, and a bright neighbourhood adds nearly its
 * whole mean. Results are read at scales 1 and 2, with the scale applied to pixel positions.
 */
#include <gtest/gtest.h>

#include "effects/Glow.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CGlow::kType, 0x24ffa1430c3f2015, 0xc78b5d788332d6fb);

class GlowTest : public ::testing::Test {
protected:
    GlowTest() { bAbort = 0; }
    MessageRecorder boxes;
    CGlow glow;
};

}  // namespace

TEST_F(GlowTest, LightAreasSpillAHaloAndDarkOnesStayAsTheyAre)
{
    // A white square in the middle of a dark grey picture.
    CDADC picture(60, 60, RGB(20, 20, 20));
    picture.m_pDC->FillSolidRect(20, 20, 20, 20, RGB(255, 255, 255));
    glow.m_RadiusPcent = 15.0;  // a window of 13 pixels
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(glow, picture, scale);
        ASSERT_TRUE(applied.ok);
        // Far from the square, the dark grey must stay exactly as it was.
        EXPECT_EQ(applied.At(2 * scale, 2 * scale), RGB(20, 20, 20));
        EXPECT_EQ(applied.At(30 * scale, 30 * scale), RGB(255, 255, 255));
        // Column 18 lies two pixels left of the square, which starts at 20, inside the 13-pixel
        // window.
        const int halo = GetRValue(applied.At(18 * scale, 30 * scale));
        EXPECT_GT(halo, 20);
        EXPECT_LT(halo, 255);
    }
}

TEST_F(GlowTest, AThresholdAboveEveryMeanLeavesThePicture)
{
    CDADC picture(30, 20, RGB(90, 60, 30));
    picture.m_pDC->SetPixel(3, 3, RGB(200, 10, 0));
    // Threshold 100 lies above every neighbourhood mean here, so nothing may change.
    glow.m_iThreshold = 100;
    const AppliedEffect applied(glow, picture, 2);
    ASSERT_TRUE(applied.ok);
    // At scale 2, source pixel (3, 3) becomes the block from (6, 6) to (7, 7).
    EXPECT_EQ(applied.At(6, 6), RGB(200, 10, 0));
    EXPECT_EQ(applied.At(7, 7), RGB(200, 10, 0));
    EXPECT_EQ(applied.At(20, 20), RGB(90, 60, 30));
}

TEST_F(GlowTest, AFullyBrightNeighbourhoodAddsItsWholeMean)
{
    // Threshold 1, mean brightness 254 or so: nearly the whole mean is added.
    const CDADC picture(10, 10, RGB(200, 100, 254));
    glow.m_iThreshold = 1;
    // A white picture stays white: adding light cannot go past 255.
    const AppliedEffect applied(glow, CDADC(10, 10, RGB(255, 255, 255)), 1);
    EXPECT_EQ(applied.At(5, 5), RGB(255, 255, 255));
    const AppliedEffect coloured(glow, picture, 1);
    // m = 184, f = 183 / 254: red 200 + 144 -> 255, green 100 + 72, blue 255.
    EXPECT_EQ(coloured.At(5, 5), RGB(255, 172, 255));
}
