/*
 * Checks CEnhancer's colour block against Described, a separate HSV formula, over a 4096-colour
 * cube at scales 1 and 2. It also checks that greys stay grey and that power 4 with boost 1 moves
 * each channel by at most one step. The last test checks that random settings take exactly two
 * draws, power before boost. Each test gets a fresh fixture with bAbort cleared and messages
 * recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/Enhancer.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CEnhancer::kType, 0x5689203fe0ecccef, 0xbcbc3b1be77ea3cb);

// 4096 colours: every channel in steps of 17, greys among them.
CDADC ColourCube()
{
    CDADC picture(SIZE(64, 64));
    // Index i splits into red i%16, green i/16%16 and blue i/256, each times 17 to reach 0..255;
    // i=273 gives 17,17,17, a grey at (17, 4).
    for (int i = 0; i < 4096; ++i)
        picture.m_pDC->SetPixel(i % 64, i / 64, RGB(i % 16 * 17, i / 16 % 16 * 17, i / 256 * 17));
    return picture;
}

// The pixel through the colour block as the effect is described: hue,
// saturation and value from the pixel, the saturation curved and boosted,
// and the colour back; greys stay grey.
COLORREF Described(COLORREF pixel, double power, double boost)
{
    CHsvColor hsv;
    hsv.SetFromRgb(pixel);
    // Greys have saturation 0 and are left alone. The exponent 5-power is 1 at power 4, so boost 1
    // keeps the saturation; at power 3 and boost 13 a saturation of 0.5 becomes 0.25*13=3.25,
    // clamped to 1.
    if (hsv.GetSat() > 0.0)
        hsv.SetSat(std::min(1.0, std::pow(hsv.GetSat(), 5.0 - power) * boost));
    return hsv.GetColorRef();
}

class EnhancerTest : public ::testing::Test {
protected:
    EnhancerTest() { bAbort = 0; }
    MessageRecorder boxes;
    CEnhancer enhancer;
};

}  // namespace

TEST_F(EnhancerTest, EveryPixelTakesItsColourThroughTheCurvedSaturationAtEveryScale)
{
    const CDADC cube = ColourCube();
    const struct {
        double power, boost;
    } settings[] = {{3.0, 13.0}, {4.0, 1.0}, {1.0, 25.0}, {5.0, 1.0}, {3.25, 2.5}};
    for (const auto& s : settings) {
        SCOPED_TRACE(testing::Message() << s.power << " " << s.boost);
        enhancer.m_Power = s.power;
        enhancer.m_SatBoost = s.boost;
        for (int scale : {1, 2}) {
            const AppliedEffect applied(enhancer, cube, scale);
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const COLORREF expected = Described(cube.GetPixelClamped(x, y), s.power, s.boost);
                    // Checking both corners of each scale-by-scale block shows that the whole
                    // block carries its source pixel's colour.
                    ASSERT_EQ(applied.At(x * scale, y * scale), expected) << x << "," << y;
                    ASSERT_EQ(applied.At(x * scale + scale - 1, y * scale + scale - 1), expected);
                }
        }
    }
}

TEST_F(EnhancerTest, GreysStayGreyAndPowerFourWithBoostOneKeepsTheColours)
{
    const CDADC cube = ColourCube();
    for (double power : {1.0, 4.0, 5.0}) {
        SCOPED_TRACE(power);
        enhancer.m_Power = power;
        enhancer.m_SatBoost = 1.0;
        const AppliedEffect applied(enhancer, cube, 1);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const COLORREF in = cube.GetPixelClamped(x, y);
                const COLORREF out = applied.At(x, y);
                if (GetRValue(in) == GetGValue(in) && GetGValue(in) == GetBValue(in)) {
                    EXPECT_EQ(GetRValue(out), GetGValue(out));
                    EXPECT_EQ(GetGValue(out), GetBValue(out));
                }
                // Unchanged but for the truncation of the way back from
                // hue, saturation and value.
                if (power == 4.0) {
                    // Shifts 0, 8 and 16 pick the red, green and blue bytes of the COLORREF.
                    for (int shift : {0, 8, 16})
                        ASSERT_NEAR(static_cast<int>((out >> shift) & 0xFF), static_cast<int>((in >> shift) & 0xFF), 1);
                }
            }
    }
}

TEST_F(EnhancerTest, RandomSettingsDrawPowerThenBoost)
{
    // Replays seed 11 by hand to learn what two draws, power in 3..3.5 then boost in 1..17, give
    // and what the third draw is. Equal values after the real call prove the order and that no
    // other draw was taken.
    SeedRandom(11);
    const double power = RandomReal(3.0, 3.5);
    const double boost = RandomReal(1.0, 17.0);
    const int next = NextRandom();
    SeedRandom(11);
    CHsvColor hsv(40.0, 0.5, 0.5, 3);
    enhancer.AutoChooseFilterParams(&hsv, nullptr);
    EXPECT_EQ(enhancer.m_Power, power);
    EXPECT_EQ(enhancer.m_SatBoost, boost);
    EXPECT_EQ(NextRandom(), next);
    EXPECT_EQ(hsv, CHsvColor(40.0, 0.5, 0.5, 3)) << "the block is not touched";
}

TEST_F(EnhancerTest, PictureToLookAt) { SaveRenderingIfAsked(enhancer, "color_enhancer"); }
