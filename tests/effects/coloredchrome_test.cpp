// Colored Chrome: the triangle wave over the intensities, and what it does
// to a pixel at its troughs and crests.
#include <gtest/gtest.h>

#include <climits>

#include "effects/ColoredChrome.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CColoredChrome::kType, 0xc6339f49398eb7a7, 0x0ce91e6865b4339b);

// A grey ramp whose intensity map is the ramp itself: pixel x has grey x
// (the darkest 0 and the brightest 255, so the map's stretch changes
// nothing).
CDADC GreyRamp()
{
    CDADC ramp(SIZE(256, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 256; ++x)
            ramp.m_pDC->SetPixel(x, y, RGB(x, x, x));
    return ramp;
}

class ColoredChromeTest : public ::testing::Test {
protected:
    ColoredChromeTest() { bAbort = 0; }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(ColoredChromeTest, TheWaveFoldsIntensitiesIntoItsPeriod)
{
    const struct {
        int v, period;
        double t;
    } cases[] = {
        {0, 5, 0.0},   {2, 5, 0.8},   {3, 5, 0.8}, {5, 5, 0.0}, {7, 5, 0.8},  // ripple 250: period 5
        {1, 2, 1.0},   {2, 2, 0.0},                                          // the only exact crests
        {125, 251, 125 / 125.5}, {126, 251, 125 / 125.5}, {250, 251, 1 / 125.5},  // ripple 4: one swell
        {200, 1, 0.0},                                                       // no wave at all
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CColoredChrome::Wave(c.v, c.period), c.t) << c.v << " of " << c.period;

    CColoredChrome chrome;
    const struct {
        int ripple, period;
    } periods[] = {{250, 5}, {4, 251}, {254, 1}, {255, 1}, {1000, 1}, {INT_MAX, 1}, {INT_MIN, 1 << 30}};
    for (const auto& p : periods) {
        chrome.m_iRippleFreq = p.ripple;
        EXPECT_EQ(chrome.GetPeriod(), p.period) << p.ripple;
    }
}

TEST_F(ColoredChromeTest, TroughsTakeTheBlocksSaturationAndValueAndCrestsTheChromeColour)
{
    const CDADC ramp = GreyRamp();
    CColoredChrome chrome;
    chrome.m_iRippleFreq = 253;  // period 2: odd intensities at the crests
    chrome.m_colChrome = RGB(10, 120, 230);
    chrome.m_ChromeEffect = 1.0;
    const AppliedEffect applied(chrome, ramp);
    ASSERT_TRUE(applied.ok);
    for (int v = 0; v < 256; ++v) {
        // The default block has saturation 0 and value 1: troughs are white.
        const COLORREF expected = v % 2 ? chrome.m_colChrome : RGB(255, 255, 255);
        ASSERT_EQ(applied.At(v, 1), expected) << v;
    }
}

TEST_F(ColoredChromeTest, WithoutStrengthsThePictureOnlyGoesThroughHsvAndBack)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    CColoredChrome chrome;
    chrome.m_ChromeEffect = chrome.m_SatBoost = chrome.m_ValBoost = 0.0;
    const AppliedEffect applied(chrome, picture, 2);
    ASSERT_TRUE(applied.ok);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(applied.At(x, y), CHsvColor(picture.GetPixelClamped(x / 2, y / 2)).GetColorRef()) << x << "," << y;
}

TEST_F(ColoredChromeTest, RandomSettingsTakeFourDrawsAndAskForASmoothedMap)
{
    CColoredChrome chrome;
    chrome.m_colChrome = RGB(1, 2, 3);
    CHsvColor block(30.0, 0.5, 0.25, 0);
    SeedRandom(7);
    chrome.AutoChooseFilterParams(&block, nullptr);
    const int next = NextRandom();
    SeedRandom(7);
    EXPECT_EQ(chrome.m_iRippleFreq, RandomInt(127, 240));
    EXPECT_EQ(chrome.m_ChromeEffect, RandomReal(0.5, 1.0));
    EXPECT_EQ(chrome.m_SatBoost, RandomReal(0.5, 1.0));
    EXPECT_EQ(chrome.m_ValBoost, RandomReal(0.05, 0.1));
    EXPECT_EQ(NextRandom(), next);
    EXPECT_EQ(chrome.m_colChrome, RGB(255, 255, 255));
    EXPECT_EQ(block, CHsvColor(30.0, 0.5, 0.25, 3));
}
