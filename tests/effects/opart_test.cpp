#include <gtest/gtest.h>

#include <cstdlib>

#include "effects/OpArt.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(COpArt::kType, 0x5d24e040401b1243, 0xd9fb0b274f7ff883);

}  // namespace

TEST(OpArt, ShapeRulesFollowTheBrightness)
{
    const POINT centre(100, 100);
    // Stretch: dark cells give upright bars, bright ones flat bars.
    const RECT upright = MakeStretchRect(20, centre, 0);
    EXPECT_EQ(upright.left, 100);
    EXPECT_EQ(upright.right, 101);
    EXPECT_EQ(upright.top, 114);
    EXPECT_EQ(upright.bottom, 87);
    const RECT flat = MakeStretchRect(20, centre, 255);
    EXPECT_EQ(flat.left, 114);
    EXPECT_EQ(flat.right, 87);
    EXPECT_LE(std::abs(flat.top - 100), 1);
    // Size: h = c v / 600, at least 1.
    EXPECT_EQ(MakeSizedSquare(20, centre, 255).right, 108);
    EXPECT_EQ(MakeSizedSquare(20, centre, 0).right, 101);
    // Rotation: black stands upright, white turns a quarter (the same
    // square again), middle grey stands on a corner.
    POINT corners[4];
    MakeRotatedSquare(corners, 20, centre, 0);
    EXPECT_EQ(corners[0].x, 100 - 6);
    EXPECT_EQ(corners[0].y, 100 - 6);
    MakeRotatedSquare(corners, 20, centre, 128);
    EXPECT_EQ(corners[0].x, 100);
    EXPECT_LE(corners[0].y, 100 - 8);
    // Rotation and size: a black cell gives the smallest square.
    MakeRotatedSizedSquare(corners, 20, centre, 0);
    EXPECT_EQ(corners[2].x, 101);
    EXPECT_EQ(corners[2].y, 101);
}

TEST(OpArt, APictureLowerThanOneCellStillGetsARowAndCountsBelowTheRangeDrawAsItsEnd)
{
    MessageRecorder boxes;
    COpArt art;
    art.m_eGeom = OPART_SIZE;
    art.m_iNxsqrs = 5;  // cells of 40 on a strip 10 high
    // White, with one black pixel so that the intensities spread over 0..255.
    CDADC strip(200, 10, RGB(255, 255, 255));
    strip.m_pDC->SetPixel(199, 9, RGB(0, 0, 0));
    const AppliedEffect applied(art, strip, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(20, 5), art.m_colFore);

    art.m_iNxsqrs = 0;
    const AppliedEffect zero(art, strip, 1);
    ASSERT_TRUE(zero.ok);
    for (int x = 0; x < 200; x += 7)
        EXPECT_EQ(zero.At(x, 5), applied.At(x, 5));
}
