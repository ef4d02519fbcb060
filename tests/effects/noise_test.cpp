// Noise.
#include <gtest/gtest.h>

#include "effects/Noise.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CNoise::kType, 0x76284ac949c28a03, 0x009d8539a499e363);

class NoiseTest : public ::testing::Test {
protected:
    NoiseTest()
    {
        bAbort = 0;
        PaintPhotoLike(picture);
    }
    MessageRecorder boxes;
    // The picture is built as a member before the constructor body paints it, so every test starts
    // from the same painted 20 x 10 input.
    CDADC picture{SIZE(20, 10)};
    CNoise noise;
};

}  // namespace

TEST_F(NoiseTest, PointsFollowTheDrawsAndMixTheInputWithARandomColour)
{
    // 20 x 10 pixels at 30 percent gives the 60 points drawn below.
    noise.m_Pcent = 30.0;  // 60 points
    for (double strength : {0.1, 0.55, 1.0})
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << strength << " at " << scale);
            noise.m_Strength = strength;
            CDADC expected(picture);
            // Reseeding with the same value makes the effect replay these draws, so it must take
            // x, y and then the colour for each point, in that order.
            SeedRandom(77);
            for (int i = 0; i < 60; ++i) {
                const int x = RandomInt(0, 19);
                const int y = RandomInt(0, 9);
                const COLORREF r = RandomColor();
                // Each mix reads the untouched picture, not expected, so a pixel hit twice holds
                // only its last point's mix and not a mix of a mix.
                expected.m_pDC->SetPixel(x, y, MixColors(strength, r, picture.GetPixelClamped(x, y)));
            }
            SeedRandom(77);
            const AppliedEffect applied(noise, picture, scale);
            ASSERT_TRUE(applied.ok);
            int wrong = 0;
            for (int y = 0; y < 10 * scale; ++y)
                for (int x = 0; x < 20 * scale; ++x)
                    wrong += applied.At(x, y) != expected.GetPixelClamped(x / scale, y / scale);
            EXPECT_EQ(wrong, 0);
        }
}

TEST_F(NoiseTest, NoPointsLeaveTheStretchedInput)
{
    // 20 x 10 x 0.4 % = 0.8 points.
    noise.m_Pcent = 0.4;
    const AppliedEffect applied(noise, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_TRUE(SamePixels(applied.filter, picture));
}
