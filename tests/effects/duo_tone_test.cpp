/*
 * Checks the duo tone effect, which maps a pixel's grey through a window set by brightness and
 * shading to a mix of two inks. Single pixels are checked at 1x and 2x. Further tests cover
 * reading presets with their ranges enforced, and the order of the random draws when the settings
 * are chosen at random.
 */
#include <gtest/gtest.h>

#include "effects/DuoTone.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CDuoTone::kType, 0x0ae7b381761834c5, 0xd7e310f9e662d903);

constexpr COLORREF kInkA = RGB(255, 0, 0);
constexpr COLORREF kInkB = RGB(0, 0, 255);

class DuoToneTest : public ::testing::Test {
protected:
    DuoToneTest()
    {
        bAbort = 0;
        duo.m_colA = kInkA;
        duo.m_colB = kInkB;
    }
    // The ink the pixel takes at the scale (its whole block checked).
    COLORREF InkOf(COLORREF pixel, int scale = 1)
    {
        const CDADC picture(1, 1, pixel);
        const AppliedEffect applied(duo, picture, scale);
        EXPECT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(scale - 1, scale - 1), applied.At(0, 0));
        return applied.At(0, 0);
    }
    MessageRecorder boxes;
    CDuoTone duo;
};

}  // namespace

TEST_F(DuoToneTest, TheLuminanceWindowStretchesGreyBetweenTheInks)
{
    const struct {
        int brightness, shading;
        COLORREF pixel;
        COLORREF ink;
    } cases[] = {
        // A hard threshold: up to 127 the first ink, from 129 the second,
        // 128 (level 127) a near-even mix.
        {128, 1, RGB(0, 0, 0), kInkA},
        {128, 1, RGB(127, 127, 127), kInkA},
        {128, 1, RGB(128, 128, 128), MixColors(1.0 - 127 / 255.0, kInkA, kInkB)},
        {128, 1, RGB(129, 129, 129), kInkB},
        {128, 1, RGB(255, 255, 255), kInkB},
        // The widest window maps grey g to level g; grey is (R + 2 G + B) / 4.
        {128, 128, RGB(100, 50, 10), MixColors(1.0 - 52 / 255.0, kInkA, kInkB)},
        {128, 128, RGB(255, 255, 255), kInkB},
        // A window reaching past 255: low 150, high 255.
        {230, 80, RGB(200, 200, 200), MixColors(1.0 - 50 * 255 / 105 / 255.0, kInkA, kInkB)},
        {230, 80, RGB(149, 149, 149), kInkA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.brightness << " " << c.shading << " grey " << GetGValue(c.pixel));
        duo.m_iBrightness = c.brightness;
        duo.m_iShading = c.shading;
        for (int scale : {1, 2})
            EXPECT_EQ(InkOf(c.pixel, scale), c.ink);
    }
}

TEST_F(DuoToneTest, APresetWithoutShadingGivesTheHardThresholdNotAnEmptyWindow)
{
    for (const char* text : {"m_iBrightness=128\nm_iShading=0\nm_colA=255 000 000\nm_colB=000 000 255\n",
                             "m_iBrightness=128\nm_iShading=-40\nm_colA=255 000 000\nm_colB=000 000 255\n"}) {
        SCOPED_TRACE(text);
        // Shading of 0 or below is read as 1, which gives the hard threshold at 127/128 rather
        // than a window with no width.
        EXPECT_EQ(ReadSettings(duo, text), 0u);
        EXPECT_EQ(duo.m_iShading, 1);
        EXPECT_EQ(InkOf(RGB(127, 127, 127)), kInkA);
        EXPECT_EQ(InkOf(RGB(129, 129, 129)), kInkB);
    }
    // Values past the range are clamped to 255, and no message box is recorded for it.
    EXPECT_EQ(ReadSettings(duo, "m_iBrightness=999\nm_iShading=999\nm_colA=1 2 3\nm_colB=4 5 6\n"), 0u);
    EXPECT_EQ(duo.m_iBrightness, 255);
    EXPECT_EQ(duo.m_iShading, 255);
    EXPECT_TRUE(boxes.messages.empty());

    // Set without a preset, the settings are still held to their ranges.
    duo.m_iShading = 0;
    duo.m_colA = kInkA;
    duo.m_colB = kInkB;
    duo.m_iBrightness = 128;
    EXPECT_EQ(InkOf(RGB(127, 127, 127)), kInkA);
}

TEST_F(DuoToneTest, RandomInksDrawEachFactorBeforeItsColourAndTheCoinSwapsTheRanges)
{
    // Seeds whose coin falls each way.
    int seen[2] = {0, 0};
    // Seeds are tried in turn until the coin has fallen both ways.
    for (unsigned seed = 1; seen[0] == 0 || seen[1] == 0; ++seed) {
        SeedRandom(seed);
        const int brightness = RandomIntBetween(100, 170);
        const int shading = RandomIntBetween(1, 85);
        // The coin decides which ink is darkened by a factor of 0.1 to 1 and which is brightened
        // by a factor of 3 to 7.
        const bool coin = RandomBool();
        const double factorA = coin ? RandomReal(0.1, 1) : RandomReal(3, 7);
        const COLORREF colourA = RandomColor();
        const double factorB = coin ? RandomReal(3, 7) : RandomReal(0.1, 1);
        const COLORREF colourB = RandomColor();
        // The next draw shows that the effect makes no extra draws after the two colours.
        const int next = NextRandom();

        SeedRandom(seed);
        duo.AutoChooseFilterParams(nullptr, nullptr);
        ASSERT_EQ(duo.m_iBrightness, brightness);
        ASSERT_EQ(duo.m_iShading, shading);
        ASSERT_EQ(duo.m_colA, ScaleColor(colourA, factorA));
        ASSERT_EQ(duo.m_colB, ScaleColor(colourB, factorB));
        ASSERT_EQ(NextRandom(), next);
        ++seen[coin ? 1 : 0];
    }
}

TEST_F(DuoToneTest, PictureToLookAt)
{
    // Back to the defaults, so the first rendering shows them.
    duo = CDuoTone();
    SaveRenderingIfAsked(duo, "duo_tone");
    duo.m_colA = RGB(40, 20, 90);
    duo.m_colB = RGB(255, 230, 150);
    duo.m_iShading = 60;
    SaveRenderingIfAsked(duo, "duo_tone_inks");
}
