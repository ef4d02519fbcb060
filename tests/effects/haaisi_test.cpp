/*
 * Tests the haaisi effect: how many random numbers it draws, that bright cells take the first
 * colour, and that the outer background colour and a ring count of zero change nothing. Picture
 * seeds the generator with 7, applies at scale 2 and returns the raw bytes, so that two runs can
 * be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/Haaisi.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CHaaisi::kType, 0x41c5e80685e83e0b, 0xd47875baec6e43a8);

std::vector<BYTE> Picture(CHaaisi& haaisi, const CDADC& input)
{
    SeedRandom(7);
    const AppliedEffect applied(haaisi, input, 2);
    EXPECT_TRUE(applied.ok);
    // Copies m_iImageSize bytes from the output's pixel buffer.
    return std::vector<BYTE>(applied.filter.pBits, applied.filter.pBits + applied.filter.m_iImageSize);
}

}  // namespace

TEST(Haaisi, OnlyTheLensFactorAndTheInnermostRingDrawNumbers)
{
    MessageRecorder boxes;
    CHaaisi haaisi;
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    SeedRandom(3);
    ASSERT_TRUE(AppliedEffect(haaisi, picture, 1).ok);
    // Seed 3 followed by three replayed draws must reach this number, so the run drew exactly
    // three.
    const int next = NextRandom();
    SeedRandom(3);
    for (int i = 0; i < 3; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
}

TEST(Haaisi, BrightCellsAreFilledWithTheFirstColourAndTheOuterBackgroundIsNeverDrawn)
{
    MessageRecorder boxes;
    CHaaisi haaisi;
    // 15 rings is the count that a count of 0 is compared against below.
    haaisi.m_iNumDonuts = 15;
    // White, with one black pixel so that the intensities spread over 0..255.
    CDADC white(120, 80, RGB(255, 255, 255));
    // The one black pixel is needed because a plain white picture would give every pixel the same
    // intensity.
    white.m_pDC->SetPixel(0, 0, RGB(0, 0, 0));
    SeedRandom(7);
    const AppliedEffect applied(haaisi, white, 1);
    ASSERT_TRUE(applied.ok);
    int first = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            first += applied.At(x, y) == haaisi.m_colFore1;
    // More than a third of the 120 x 80 = 9600 pixels, over 3200, must take the first colour.
    EXPECT_GT(first, 120 * 80 / 3);

    const std::vector<BYTE> before = Picture(haaisi, white);
    haaisi.m_colBkgOuter = RGB(1, 2, 3);
    // Changing the outer background colour leaves every byte the same.
    EXPECT_EQ(Picture(haaisi, white), before);
    haaisi.m_iNumDonuts = 15;
    const std::vector<BYTE> fewest = Picture(haaisi, white);
    haaisi.m_iNumDonuts = 0;
    // 0 rings draws the same bytes as 15, so a count of 0 runs as 15.
    EXPECT_EQ(Picture(haaisi, white), fewest);
}
