/*
 * Tests the star-dust effect through its parts and as a whole. DrawBackgroundEnergy tints the sky
 * from an intensity field, PlaceStars puts plain and spiked stars on the bright places of that
 * field, and a full render is checked by counting canvas colours. The fixture sets distinct star,
 * halo and background colours so each can be counted apart. Tests reseed the shared random source
 * where the exact stars placed matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/StarDust.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/CanvasColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CStarDust::kType, 0x72b6ebde1fc4affe, 0x6813316bc4da21c4);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kStar = RGB(200, 100, 40);
// Worked: 200|32 = 232 and 100|32 = 132 both pass 255 when tripled and are capped there, while
// 40|32 stays 40 and gives 120.
constexpr COLORREF kBright = RGB(255, 255, 120);  // (200|32, 100|32, 40|32) * 3, capped

class StarDustTest : public ::testing::Test {
protected:
    StarDustTest()
    {
        bAbort = 0;
        stars.m_colStar = kStar;
        stars.m_colHalo = RGB(0, 255, 0);
        stars.m_colBkg = RGB(0, 0, 200);
        stars.m_iNumStars = 300;
    }
    MessageRecorder boxes;
    CStarDust stars;
};

// Black on the left half, white on the right.
CDADC HalfWhite()
{
    CDADC picture(120, 80, kBlack);
    picture.m_pDC->FillSolidRect(60, 0, 60, 80, RGB(255, 255, 255));
    return picture;
}


}  // namespace

TEST_F(StarDustTest, TheBackgroundGlowsByTheIntensityAndEnergy)
{
    std::vector<BYTE> field = {0, 51, 255, 255};
    const SIZE input(2, 2);
    for (int s : {1, 2}) {
        CDADC canvas(2 * s, 2 * s, kBlack);
        // The 2 by 2 field holds one value per input pixel, and at scale s each input pixel covers
        // an s by s block of the canvas. The checks therefore read opposite corners of each block.
        CStarDust::DrawBackgroundEnergy(&canvas, input, s, 50, RGB(100, 200, 255), field.data(), nullptr);
        EXPECT_EQ(canvas.GetPixelClamped(0, 0), kBlack);
        // e = 50 * 51 / 100 = 25: each channel * 25 / 255.
        EXPECT_EQ(canvas.GetPixelClamped(s, 0), RGB(9, 19, 25));
        EXPECT_EQ(canvas.GetPixelClamped(2 * s - 1, s - 1), RGB(9, 19, 25));
        // e = 127.
        EXPECT_EQ(canvas.GetPixelClamped(0, s), RGB(49, 99, 127));
        EXPECT_EQ(canvas.GetPixelClamped(2 * s - 1, 2 * s - 1), RGB(49, 99, 127));
    }
}

TEST_F(StarDustTest, SpikedStarsLieWhereThePictureIsBrightWithSpikesOfTheirLength)
{
    stars.m_iSpikedPcent = 100;
    std::vector<CStarRec> placed;
    CDADC picture = HalfWhite();
    std::vector<BYTE> field(120 * 80, 0);
    for (int y = 0; y < 80; ++y)
        for (int x = 60; x < 120; ++x)
            field[y * 120 + x] = 255;
    SeedRandom(8);
    // Stars are placed in scaled coordinates at scale 2 with level 128, so the bright right half
    // starts at x = 120 and every x is even.
    stars.PlaceStars(placed, SIZE(120, 80), 2, field.data(), 128, nullptr);
    ASSERT_EQ(placed.size(), 300u);
    // The longest spike: trunc(144 * 5.125 * 2 / 200) = 7, plus 2s.
    for (const CStarRec& star : placed) {
        EXPECT_GE(star.x, 120);
        EXPECT_EQ(star.x % 2, 0);
        EXPECT_GE(star.spike, 2 + 4);
        EXPECT_LE(star.spike, 7 + 4);
        // For example, a spike of 11 gives a waist of 11 / 6 = 1 and a halo of 2 * 12 / 5 = 4.
        EXPECT_EQ(star.waist, star.spike / 6);
        EXPECT_EQ(star.halo, 2 * (star.spike + star.waist) / 5);
    }
    // None spiked: plain stars only, in the dark only where the random
    // level drawn was 0 (one try in 254).
    stars.m_iSpikedPcent = 0;
    placed.clear();
    stars.PlaceStars(placed, SIZE(120, 80), 1, field.data(), 128, nullptr);
    ASSERT_EQ(placed.size(), 300u);
    int inTheDark = 0;
    for (const CStarRec& star : placed) {
        EXPECT_EQ(star.spike, 0);
        inTheDark += star.x < 60;
    }
    EXPECT_LT(inTheDark, 10);
}

TEST_F(StarDustTest, WithoutEnergyTheSkyStaysBlackAroundTheStars)
{
    stars.m_iBkgEner = 0;
    stars.m_iSpikedPcent = 0;
    const CDADC picture = HalfWhite();
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        const AppliedEffect applied(stars, picture, s);
        ASSERT_TRUE(applied.ok);
        const int star = CountCanvasColour(applied.filter, kStar);
        const int bright = CountCanvasColour(applied.filter, kBright);
        EXPECT_GT(star, 0);
        EXPECT_GT(bright, 0);
        // With no energy and no spikes, every pixel is the star colour, its brightened form or
        // black, so the three counts add up to the whole scaled canvas.
        EXPECT_EQ(star + bright + CountCanvasColour(applied.filter, kBlack), 120 * 80 * s * s);
        EXPECT_GT(CountCanvasColour(applied.filter, kBlack, 0, 60 * s), 60 * 80 * s * s - 10 * s * s) << "few stars in the dark";
        EXPECT_EQ((star + bright) % (s * s), 0) << "a plain star fills its block";
    }
    stars.m_iBkgEner = 100;
    // Full energy at AppliedEffect's default scale: the background colour must cover more than
    // half of the 120 by 80 picture.
    const AppliedEffect glowing(stars, picture);
    EXPECT_GT(CountCanvasColour(glowing.filter, RGB(0, 0, 200)), 50 * 80);
}

TEST_F(StarDustTest, ALevelAboveEveryValueStillPlacesTheSpikedStars)
{
    // On one pixel half of the pixels is none: the level found is 255, above
    // the pixel's intensity 0; the stars then go where the picture is brightest.
    stars.m_iSpikedPcent = 100;
    const CDADC dot(1, 1, RGB(90, 90, 90));
    const AppliedEffect applied(stars, dot, 2);
    EXPECT_TRUE(applied.ok);
}

TEST_F(StarDustTest, SpikedStarsAreDrawnOnTopWithTheirHalos)
{
    stars.m_iSpikedPcent = 100;
    stars.m_iBkgEner = 0;
    const AppliedEffect applied(stars, HalfWhite(), 2);
    ASSERT_TRUE(applied.ok);
    EXPECT_GT(CountCanvasColour(applied.filter, kBright), 0) << "the spikes' fill";
    EXPECT_GT(CountCanvasColour(applied.filter, RGB(0, 255, 0)), 0) << "the halos";
    stars.m_bHalos = false;
    const AppliedEffect bare(stars, HalfWhite(), 2);
    // With m_bHalos off, not a single pixel takes the halo colour.
    EXPECT_EQ(CountCanvasColour(bare.filter, RGB(0, 255, 0)), 0);
}
