// Mach Speed.
#include <gtest/gtest.h>

#include "effects/MachSpeed.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CMachSpeed::kType, 0x57e4508fcf4bc807, 0xad654afff59a5753);

class MachSpeedTest : public ::testing::Test {
protected:
    MachSpeedTest() { bAbort = 0; }
    MessageRecorder boxes;
    CMachSpeed mach;
};

}  // namespace

TEST_F(MachSpeedTest, TheRayToTheRightOfTheCentreStaysInPlace)
{
    mach.m_Center = CVec(-0.5, 0.0, 0.0);
    mach.m_Speed = 3.0;
    // Row 20 of 40 is v = 0; columns right of x = 20 of 80.
    for (int i : {21, 40, 79})
        EXPECT_EQ(mach.GetSourcePixel(i, 20, 80, 40).x, i);
    // Straight to the left the sweep is pi * 3 / 5 normalised units, 0.94 of
    // the width beyond the pixel: mirrored back from the left edge.
    const POINT left = mach.GetSourcePixel(10, 20, 80, 40);
    EXPECT_EQ(left.y, 20);
    EXPECT_GT(left.x, 10);
}

TEST_F(MachSpeedTest, EverySourceLiesInsideThePicture)
{
    // A centre at an edge or corner and a sweep far past the picture: a
    // single reflection is not enough, and the source is held inside.
    const CVec centres[] = {CVec(1, 0, 0), CVec(-1, 0, 0), CVec(1, 1, 0), CVec(-1, -1, 0), CVec(0, 1, 0)};
    for (const CVec& centre : centres)
        for (double speed : {3.0, 40.0, 1e12}) {
            SCOPED_TRACE(testing::Message() << centre.x << "," << centre.y << " speed " << speed);
            mach.m_Center = centre;
            mach.m_Speed = speed;
            int outside = 0;
            for (int j = 0; j < 23; ++j)
                for (int i = 0; i < 31; ++i) {
                    const POINT s = mach.GetSourcePixel(i, j, 31, 23);
                    outside += s.x < 0 || s.x >= 31 || s.y < 0 || s.y >= 23;
                }
            EXPECT_EQ(outside, 0);
        }
}

TEST_F(MachSpeedTest, PixelsTakeTheColoursOfTheirSources)
{
    CDADC picture(SIZE(30, 20));
    PaintPhotoLike(picture);
    mach.m_Center = CVec(0.9, -0.3, 0.0);
    mach.m_Speed = 2.5;
    const AppliedEffect applied(mach, picture, 1);
    ASSERT_TRUE(applied.ok);
    int wrong = 0;
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 30; ++i) {
            const POINT s = mach.GetSourcePixel(i, j, 30, 20);
            wrong += applied.At(i, j) != picture.GetPixelClamped(s.x, s.y);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(MachSpeedTest, APresetCentreIsKeptOnThePicture)
{
    ReadSettings(mach, "m_Center=    5.000000;   -7.000000;    0.000000;\nm_Speed=  1.0\n");
    EXPECT_EQ(mach.m_Center.x, 1.0);
    EXPECT_EQ(mach.m_Center.y, -1.0);
}
