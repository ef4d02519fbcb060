// Rainbow Circles.
#include <gtest/gtest.h>

#include "effects/RainbowCircles.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CRainbowCircles::kType, 0xd61d18ee35f36daf, 0xa7671adde4afa0ab);

class RainbowTest : public ::testing::Test {
protected:
    RainbowTest()
    {
        bAbort = 0;
        PaintPhotoLike(picture);
    }
    MessageRecorder boxes;
    CDADC picture{SIZE(40, 30)};  // diagonal 50
    CRainbowCircles rainbow;
};

}  // namespace

TEST_F(RainbowTest, OnlyTheRingChangesAndItsRadiiMayComeInEitherOrder)
{
    rainbow.m_StartRadiusPcent = 20.0;  // 10 pixels
    rainbow.m_EndRadiusPcent = 30.0;    // 15 pixels
    const AppliedEffect applied(rainbow, picture);
    rainbow.m_StartRadiusPcent = 30.0;
    rainbow.m_EndRadiusPcent = 20.0;
    const AppliedEffect swapped(rainbow, picture);
    ASSERT_TRUE(applied.ok && swapped.ok);
    EXPECT_TRUE(SamePixels(applied.filter, swapped.filter));
    // The centre (20, 15): 5 and 18 pixels out keep their colours.
    for (POINT p : {POINT(25, 15), POINT(20, 15), POINT(38, 15)})
        EXPECT_EQ(applied.At(p.x, p.y), picture.GetPixelClamped(p.x, p.y));
    EXPECT_NE(applied.At(32, 15), picture.GetPixelClamped(32, 15));
}

TEST_F(RainbowTest, GreysInTheRingTakeTheHueOfTheirDistance)
{
    CDADC grey(SIZE(40, 30));
    grey.m_pDC->FillSolidRect(0, 0, 40, 30, RGB(200, 200, 200));
    rainbow.m_Frequency = 1.2;  // 12 degrees a pixel on a diagonal of 50
    const AppliedEffect applied(rainbow, grey);
    ASSERT_TRUE(applied.ok);
    // 10 pixels out: hue 120 (green) at saturation 0.2, value 200/255.
    double r, g, b;
    HsvToRgb(120.0, 0.2, 200 / 255.0, r, g, b);
    EXPECT_EQ(applied.At(30, 15), RGB(TruncToInt(r * 255), TruncToInt(g * 255), TruncToInt(b * 255)));
    // 30 pixels out (hue 360 + 0) is red again.
    EXPECT_EQ(rainbow.ShiftColor(RGB(200, 200, 200), 30.0, 12.0), rainbow.ShiftColor(RGB(200, 200, 200), 0.0, 12.0));
}

TEST_F(RainbowTest, HueTurnsOfAnySizeEndOnTheCircle)
{
    // Whole turns drop away: the same colour 1e6 turns later (hue 120 and
    // whole turns add exactly).
    const COLORREF c = RGB(0, 255, 0);
    EXPECT_EQ(rainbow.ShiftColor(c, 1e6, 360.0), rainbow.ShiftColor(c, 0.0, 0.0));
    EXPECT_EQ(rainbow.ShiftColor(c, 1.0, 360.0 * 1e12 + 90.0), rainbow.ShiftColor(c, 1.0, 90.0));
}
