// Under Glass.
#include <gtest/gtest.h>

#include "effects/UnderGlass.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CUnderGlass::kType, 0xe3a7178692f7720e, 0x38dfea7ab982d36b);

class UnderGlassTest : public ::testing::Test {
protected:
    UnderGlassTest()
    {
        bAbort = 0;
        PaintPhotoLike(picture);
        // The picture itself outside the lens, no ring, no highlight.
        glass.m_Bkg.m_eImageType = CBkg::kImage;
        glass.m_FrameSizePcent = 0.0;
        glass.m_HiliteSizePcent = 0.0;
    }
    MessageRecorder boxes;
    CDADC picture{SIZE(40, 30)};  // diagonal 50
    CUnderGlass glass;
};

}  // namespace

TEST_F(UnderGlassTest, ALensOfNoSizeLeavesTheBackground)
{
    // R = 0: the centre pixel would divide 0 by 0.
    glass.m_DiamPcent = 0.0;
    const AppliedEffect applied(glass, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_TRUE(SamePixels(applied.filter, picture));
}

TEST_F(UnderGlassTest, WithoutDistortionTheLensOnlyTints)
{
    glass.m_DistortionPcent = 0.0;
    glass.m_DiamPcent = 40.0;  // R = 10 about (20, 15)
    const AppliedEffect applied(glass, picture);
    ASSERT_TRUE(applied.ok);
    for (POINT p : {POINT(20, 15), POINT(29, 15), POINT(20, 6), POINT(26, 21)})
        EXPECT_EQ(applied.At(p.x, p.y), MixColors(0.2, RGB(0, 0, 255), picture.GetPixelClamped(p.x, p.y)))
            << p.x << "," << p.y;
    for (POINT p : {POINT(31, 15), POINT(20, 4), POINT(0, 0), POINT(39, 29)})
        EXPECT_EQ(applied.At(p.x, p.y), picture.GetPixelClamped(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(UnderGlassTest, FullDistortionMagnifiesTowardTheCentre)
{
    glass.m_DistortionPcent = 100.0;
    glass.m_GlassFracPcent = 0.0;
    glass.m_DiamPcent = 40.0;
    const AppliedEffect applied(glass, picture);
    ASSERT_TRUE(applied.ok);
    // r = d^2 / R: 5 pixels out samples 2.5 out, the rim samples itself.
    EXPECT_EQ(applied.At(25, 15), picture.GetPixelClamped(22, 15));
    EXPECT_EQ(applied.At(30, 15), picture.GetPixelClamped(30, 15));
    EXPECT_EQ(applied.At(20, 15), picture.GetPixelClamped(20, 15));
}

TEST_F(UnderGlassTest, SamplesOutsideThePictureAreWhite)
{
    // A distortion beyond 100 % (set in code) turns the middle of the lens
    // inside out, far past the picture.
    glass.m_DistortionPcent = 1e6;
    glass.m_GlassFracPcent = 0.0;
    glass.m_DiamPcent = 40.0;
    const AppliedEffect applied(glass, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(22, 16), RGB(255, 255, 255));
}

TEST_F(UnderGlassTest, TheLensIsDrawnInBlocksTheRingAtFullSize)
{
    glass.m_DiamPcent = 50.0;
    glass.m_Posy = 0.3;
    const AppliedEffect once(glass, picture, 1);
    const AppliedEffect twice(glass, picture, 2);
    ASSERT_TRUE(once.ok && twice.ok);
    int wrong = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            wrong += twice.At(x, y) != once.At(x / 2, y / 2);
    EXPECT_EQ(wrong, 0);

    // A ring 4 % of the diagonal wide in its colour, about the lens centre.
    glass.m_FrameSizePcent = 4.0;
    glass.m_colFrame = RGB(1, 2, 3);
    const AppliedEffect ringed(glass, picture, 2);
    // Centre (26, 15) x 2, radius 50 % of 100 / 2 = 25 at 2x.
    EXPECT_EQ(ringed.At(52 + 25, 30), RGB(1, 2, 3));
    EXPECT_EQ(ringed.At(52, 30 - 25), RGB(1, 2, 3));
    EXPECT_NE(ringed.At(52, 30), RGB(1, 2, 3));
}
