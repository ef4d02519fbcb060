/*
 * Checks three colour helpers: the clamped linear mix of two colours, the grey-to-colour lookup
 * along a ramp, and random colour variation. For the variation, reseeding the shared generator
 * shows how many numbers each call draws.
 */
#include <gtest/gtest.h>

#include "engine/helpers/ColorRamps.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Random.h"
#include "support/TestSupport.h"

TEST(ColorHelpers, LinearMixClampsItsWeight)
{
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    // A weight above 1 clamps to 1, which gives the first colour. Below 0 it clamps to 0, which
    // gives the second.
    EXPECT_EQ(MixColors(1.5, red, blue), red);
    EXPECT_EQ(MixColors(-1.0, red, blue), blue);
    EXPECT_EQ(MixColors(0.5, RGB(200, 100, 0), RGB(0, 0, 100)), RGB(100, 50, 50));
    // A weight of 0.25 gives 0.25 * 200 = 50, 0.25 * 100 = 25 and 0.75 * 100 = 75.
    EXPECT_EQ(MixColors(0.25, RGB(200, 100, 0), RGB(0, 0, 100)), RGB(50, 25, 75));
}

TEST(ColorRamps, GreyWalksFromColourToColour)
{
    const COLORREF ramp[3] = {RGB(0, 0, 0), RGB(200, 100, 50), RGB(255, 255, 255)};
    // Three colours split 255 into two steps of 127.5, so 0 and 255 land exactly on the ends.
    EXPECT_EQ(GetRampColor(0, ramp, 3), ramp[0]);
    EXPECT_EQ(GetRampColor(255, ramp, 3), ramp[2]);
    // Step 127.5: 64 lies about half-way from the first colour to the second.
    const COLORREF half = GetRampColor(64, ramp, 3);
    EXPECT_NEAR(GetRValue(half), 100, 1);
    EXPECT_NEAR(GetGValue(half), 50, 1);
}

TEST(DrawHelpers, ColourVariationDrawsThreeNumbersWithinItsStrength)
{
    SeedRandom(5);
    EXPECT_EQ(RandomColorVariation(RGB(10, 20, 30), 1.5), RGB(10, 20, 30));
    EXPECT_EQ(RandomColorVariation(RGB(10, 20, 30), -0.1), RGB(10, 20, 30));
    // The first number after seed 5, unless the two calls above drew some.
    const int untouched = NextRandom();
    SeedRandom(5);
    EXPECT_EQ(NextRandom(), untouched) << "out-of-range strengths draw nothing";

    SeedRandom(5);
    const COLORREF same = RandomColorVariation(RGB(200, 100, 50), 0.0);
    EXPECT_NEAR(GetRValue(same), 200, 1);
    EXPECT_NEAR(GetGValue(same), 100, 1);
    const int after = NextRandom();
    SeedRandom(5);
    for (int i = 0; i < 3; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), after);
}
