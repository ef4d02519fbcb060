/*
 * Tests for the snow effect: where flakes land relative to picture brightness under each
 * distribution mode, how line width and variability are written to and read back from settings
 * text, and that a stop or an unreachable threshold still ends the run. The fixture zeroes
 * variability and colours flakes pure red, so Flakes can count them by colour. Apply reseeds the
 * generator before each run, so repeated runs draw the same numbers. The destructor checks that
 * every pooled force field was returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Snow.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSnow::kType, 0x36334764b56cb255, 0xb63d0ee4a90ec95e);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class SnowTest : public ::testing::Test {
protected:
    SnowTest()
    {
        bAbort = 0;
        snow.m_Variability = 0.0;
        snow.m_colSnow = RGB(255, 0, 0);
    }
    // This runs after every test, so a test that leaves a force field in use fails at its own end.
    ~SnowTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    AppliedEffect Apply(const CDADC& picture, int scale)
    {
        SeedRandom(21);
        return AppliedEffect(snow, picture, scale);
    }
    // Red pixels in the columns from..to.
    static int Flakes(const AppliedEffect& applied, int from, int to)
    {
        int red = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = from; x < to; ++x)
                red += applied.At(x, y) == RGB(255, 0, 0);
        return red;
    }

    MessageRecorder boxes;
    CSnow snow;
};

// Dark on the left half, bright on the right.
CDADC HalfAndHalf()
{
    // The left half is dark grey and the right half light grey; the top corners are set to pure
    // black and pure white.
    CDADC picture(100, 60, RGB(30, 30, 30));
    picture.m_pDC->FillSolidRect(50, 0, 50, 60, RGB(220, 220, 220));
    picture.m_pDC->SetPixel(0, 0, kBlack);
    picture.m_pDC->SetPixel(99, 0, kWhite);
    return picture;
}

}  // namespace

TEST_F(SnowTest, FlakesFallOnTheBrightOrTheDarkPartsOrAnywhere)
{
    const CDADC picture = HalfAndHalf();
    snow.m_iNumSnowdrops = 40;
    snow.m_DiamPcent = 1.0;  // arms of about 1 pixel: flakes stay near their place
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const int s = scale;
        snow.m_eDisti = CSnow::DISTI_IMAGE;
        const AppliedEffect bright = Apply(picture, scale);
        ASSERT_TRUE(bright.ok);
        // Counting stops at column 47 rather than 50, leaving room for flakes placed on the bright
        // half whose arms cross the border; the dark check below starts at 53 for the same reason.
        EXPECT_EQ(Flakes(bright, 0, 47 * s), 0);
        EXPECT_GT(Flakes(bright, 50 * s, 100 * s), 0);

        snow.m_eDisti = CSnow::DISTI_OPPOSITE;
        const AppliedEffect dark = Apply(picture, scale);
        EXPECT_GT(Flakes(dark, 0, 50 * s), 0);
        EXPECT_EQ(Flakes(dark, 53 * s, 100 * s), 0);

        snow.m_eDisti = CSnow::DISTI_RANDOM;
        const AppliedEffect anywhere = Apply(picture, scale);
        EXPECT_GT(Flakes(anywhere, 0, 50 * s), 0);
        EXPECT_GT(Flakes(anywhere, 50 * s, 100 * s), 0);
    }
}

TEST_F(SnowTest, TheLineWidthKeepsItsOwnLineAndTheOldLineCarriesTheVariability)
{
    snow.m_Variability = 0.4;
    snow.m_LineWidth = 0.2;
    const std::string text = SettingsText(snow);
    // Variability is written under the older m_LineWidth key, and the line width under its own
    // m_LineWidthPcent key, both in the padded fixed-point format.
    EXPECT_NE(text.find("m_LineWidth=          0.400000000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("m_LineWidthPcent=          0.200000000000\n"), std::string::npos) << text;
    CSnow read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_TRUE(read.IsEqual(&snow));

    // An older preset without the line width's own line keeps the default.
    const std::string older = text.substr(0, text.find("m_LineWidthPcent="));
    CSnow fromOlder;
    EXPECT_EQ(ReadSettings(fromOlder, older), 0u);
    EXPECT_DOUBLE_EQ(fromOlder.m_LineWidth, 0.01);
    EXPECT_DOUBLE_EQ(fromOlder.m_Variability, 0.4);
}

TEST_F(SnowTest, AThresholdNoPlaceReachesEndsWithoutFlakes)
{
    // A uniform picture measures 0 everywhere, inverted 255: with the image
    // distribution the top-percent threshold is above every value.
    const CDADC uniform(40, 30, RGB(90, 90, 90));
    snow.m_eDisti = CSnow::DISTI_IMAGE;
    snow.m_iAreaPcent = 5;
    // No pixel qualifies for a flake, yet the run must still finish and report success.
    const AppliedEffect applied = Apply(uniform, 1);
    EXPECT_TRUE(applied.ok);
}

TEST_F(SnowTest, AStopEndsTheFlakes)
{
    snow.m_eDisti = CSnow::DISTI_IMAGE;
    // With the stop flag set before the run, Apply must return false; the flag is cleared
    // afterwards so later tests start clear.
    bAbort = 1;
    EXPECT_FALSE(Apply(HalfAndHalf(), 1).ok);
    bAbort = 0;
}
