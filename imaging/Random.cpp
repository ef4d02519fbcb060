/*
 * Turns the per-thread generator's 0..32767 values into reals, integer ranges, coin flips and
 * colours.
 */
#include "imaging/Random.h"

#include <cstdint>

double RandomReal(double a, double b)
{
    const int r = NextRandom();
    return a + static_cast<double>(r) / kRandMax * (b - a);
}

int RandomInt(int a, int b)
{
    int r = NextRandom();
    // Without this, r = 32767 in RandomInt(1, 6) would give 1 + 6 = 7; with it, 32766 gives 1 +
    // 196596 / 32767 = 6.
    if (r == kRandMax)
        r = kRandMax - 1;
    // 64-bit so that wide ranges cannot overflow the product.
    const std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
    return static_cast<int>(a + (span * r) / kRandMax);
}

int RandomIntBetween(int a, int b) { return RandomInt(a, b); }

bool RandomBool() { return RandomInt(1, 100) > 50; }

COLORREF RandomColor()
{
    const int red = RandomInt(0, 255);
    const int green = RandomInt(0, 255);
    const int blue = RandomInt(0, 255);
    return RGB(red, green, blue);
}

bool IsEven(int n) { return (n & 1) == 0; }
bool IsEvenValue(int v) { return v % 2 == 0; }
bool IsOdd(int n) { return (n & 1) != 0; }
