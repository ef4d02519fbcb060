// Spectral Transform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "effects/Spectral.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSpectral::kType, 0xd3342fd47311a617, 0x02259efecabc60d3);

class SpectralTest : public ::testing::Test {
protected:
    SpectralTest() { bAbort = 0; }
    MessageRecorder boxes;
    CSpectral spectral;
};

// A colour of the hue at full saturation and the value, as the effect
// rounds it.
COLORREF HueColour(double hue, double value)
{
    double r, g, b;
    HsvToRgb(hue, 1.0, value, r, g, b);
    return RGB(TruncToInt(r * 255), TruncToInt(g * 255), TruncToInt(b * 255));
}

}  // namespace

TEST_F(SpectralTest, TheDefaultMapKeepsTheColours)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    const AppliedEffect applied(spectral, picture, 1);
    ASSERT_TRUE(applied.ok);
    // The default map may move any channel by at most 1, the slack left by the round trip through
    // HSV.
    EXPECT_LE(LargestDifference(applied.filter, picture), 1);
}

TEST_F(SpectralTest, HuesBlendStraightBetweenTheirAnchors)
{
    spectral.SetTransHue(350.0, 3);  // anchor 120
    spectral.SetTransHue(10.0, 4);   // anchor 160
    // At anchor 3 itself, the result is its new value of 350.
    EXPECT_DOUBLE_EQ(spectral.TransformHue(120.0), 350.0);
    // 140 is halfway between anchors 120 and 160, so the result is the straight mean (350 + 10) /
    // 2 = 180.
    EXPECT_DOUBLE_EQ(spectral.TransformHue(140.0), 180.0);  // not the short way through 0
    // 510 wraps to 150, three quarters of the way from 120 to 160: 350 + 0.75 × (10 − 350) = 95.
    EXPECT_DOUBLE_EQ(spectral.TransformHue(150.0 + 360.0), 95.0);
    // -20 wraps to 340, halfway between anchor 8 (320) and entry 9 (360). Both still hold their
    // own values, so the hue is unchanged.
    EXPECT_DOUBLE_EQ(spectral.TransformHue(-20.0), 340.0);  // between 320 and entry 9 (360)
    spectral.SetTransHue(400.0, 0);
    // A hue of 400 lies off the circle and is stored as 0.
    EXPECT_EQ(spectral.GetTransHue(0), 0.0);
}

TEST_F(SpectralTest, InversionsOfGreysBlackAndWhite)
{
    struct Case {
        bool brightness, saturation;
        COLORREF in, out;
    } cases[] = {
        {true, false, RGB(255, 255, 255), RGB(0, 0, 0)},
        {true, false, RGB(0, 0, 0), RGB(255, 255, 255)},
        {false, true, RGB(0, 0, 0), RGB(0, 0, 0)},
        // A grey becomes the colour of anchor 0's new hue at its value.
        {false, true, RGB(128, 128, 128), HueColour(200.0, 128 / 255.0)},
        {false, false, RGB(128, 128, 128), RGB(128, 128, 128)},
    };
    // Only anchor 0 is moved, so a grey, which has hue 0, takes hue 200.
    spectral.SetTransHue(200.0, 0);
    for (const Case& c : cases) {
        spectral.m_bInvertBrightness = c.brightness;
        spectral.m_bInvertSaturation = c.saturation;
        EXPECT_EQ(spectral.TransformColor(c.in), c.out) << c.brightness << c.saturation << " " << std::hex << c.in;
    }
}

TEST_F(SpectralTest, APresetKeepsTheEndOfTheLastInterval)
{
    SeedRandom(5);
    // With null arguments the map is chosen from seed 5. Entry 9 must then equal entry 0, so the
    // last interval ends where the first begins.
    spectral.AutoChooseFilterParams(nullptr, nullptr);
    ASSERT_EQ(spectral.m_TransHue[9], spectral.m_TransHue[0]);
    CSpectral read;
    EXPECT_EQ(ReadSettings(read, SettingsText(spectral)), 0u);
    EXPECT_TRUE(read.IsEqual(&spectral));
    // Hues above 320 blend toward entry 9: the same colour after reading.
    EXPECT_EQ(read.TransformColor(RGB(255, 0, 100)), spectral.TransformColor(RGB(255, 0, 100)));

    // A preset from before the line: entry 9 stays 360.
    const std::string text = SettingsText(spectral);
    CSpectral older;
    // Cutting before the m_TransHue9 line leaves the nine earlier entries, which are read back to
    // within the 12 written decimals.
    EXPECT_EQ(ReadSettings(older, text.substr(0, text.find("m_TransHue9="))), 0u);
    EXPECT_EQ(older.m_TransHue[9], 360.0);
    EXPECT_NEAR(older.m_TransHue[8], spectral.m_TransHue[8], 1e-9);
}

TEST_F(SpectralTest, SettingsLines)
{
    const std::string text = SettingsText(spectral);
    EXPECT_EQ(CountOf(text, "m_TransHue="), 9u);
    // rfind at position 0 checks that the text starts with the two flags, followed by the first of
    // the nine m_TransHue lines that share one key.
    EXPECT_EQ(text.rfind("m_bInvertBrightness=0\nm_bInvertSaturation=0\nm_TransHue=", 0), 0u);
    EXPECT_NE(text.find("m_TransHue9=        360.000000000000\n"), std::string::npos);
    // Hues off the circle read as 0; entry 9 is kept within 0..360.
    CSpectral read;
    std::string bad = "m_bInvertBrightness=1\nm_bInvertSaturation=0\n";
    for (int i = 0; i < 9; ++i)
        bad += i == 2 ? "m_TransHue=720\n" : "m_TransHue=40\n";
    bad += "m_TransHue9=-5\n";
    EXPECT_EQ(ReadSettings(read, bad), 0u);
    // 720 lies off the circle and reads as 0; entry 9's -5 is held to 0; the flag set to 1 still
    // reads true.
    EXPECT_EQ(read.m_TransHue[2], 0.0);
    EXPECT_EQ(read.m_TransHue[9], 0.0);
    EXPECT_TRUE(read.m_bInvertBrightness);
}
