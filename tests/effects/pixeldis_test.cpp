/*
 * Tests the pixel-displacement effect on a 100 x 100 photo-like picture. Cells are 10 pixels wide,
 * there is no wobble, and a marker background colour shows up wherever a block leaves a gap. The
 * tests check three cases: without force every block stays on its cell, a cell right on the centre
 * is not moved, and a circle beyond every corner leaves the picture whole.
 */
#include <gtest/gtest.h>

#include "effects/PixelDis.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPixelDis::kType, 0x65d1485cd7ccee89, 0x47d8f908e5a76f6d);

class PixelDisTest : public ::testing::Test {
protected:
    PixelDisTest()
    {
        PaintPhotoLike(picture);
        dis.m_iNumXPixels = 10;  // cells of 10, centres at 5, 15 ... 95
        dis.m_WobblePcent = 0.0;
        // A marker colour: any pixel left as background would differ from every expected picture
        // colour below.
        dis.m_Bkg.m_Col1 = RGB(1, 2, 3);
    }
    MessageRecorder boxes;
    CDADC picture{SIZE(100, 100)};
    CPixelDis dis;
};

}  // namespace

TEST_F(PixelDisTest, WithoutForceTheBlocksStayOnTheirCells)
{
    dis.m_RadiusPcent = 0.0;
    dis.m_ForcePcent = 0.0;
    for (int scale : {1, 2}) {
        SeedRandom(1);
        const AppliedEffect applied(dis, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 100; y += 3)
            for (int x = 0; x < 100; x += 3)
                ASSERT_EQ(applied.At(x * scale, y * scale), picture.GetPixelClamped(x / 10 * 10 + 5, y / 10 * 10 + 5))
                    << x << "," << y;
    }
}

TEST_F(PixelDisTest, ACellRightOnTheCentreStaysWhereItIs)
{
    // The centre (55, 55) is a cell centre, and with radius 0 that cell has
    // no direction to be pushed in.
    dis.m_Posx = 0.1;
    dis.m_Posy = -0.1;
    dis.m_RadiusPcent = 0.0;
    dis.m_ForcePcent = 100.0;
    SeedRandom(1);
    const AppliedEffect applied(dis, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(55, 55), picture.GetPixelClamped(55, 55));
    // (51, 59) lies in the same cell, 50 to 59, as the centre, so it also shows the centre's
    // colour.
    EXPECT_EQ(applied.At(51, 59), picture.GetPixelClamped(55, 55));
}

TEST_F(PixelDisTest, InsideTheCircleThePictureStaysWhole)
{
    dis.m_RadiusPcent = 120.0;  // beyond every corner
    SeedRandom(1);
    const AppliedEffect applied(dis, picture, 2);
    ASSERT_TRUE(applied.ok);
    // Cells within 0.75 R (all of them here) give no block.
    for (int y = 0; y < 200; y += 5)
        for (int x = 0; x < 200; x += 5)
            ASSERT_EQ(applied.At(x, y), picture.GetPixelClamped(x / 2, y / 2));
}
