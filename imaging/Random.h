// The program's random numbers: a linear congruential generator with one
// state per thread (state = state * 214013 + 2531011, value = (state >> 16)
// & 0x7FFF). A preset's seed reproduces its picture only with exactly this
// recurrence, so nothing may use rand() or <random> in its place.
#pragma once

#include <cstdint>

#include "platform/sys/WinTypes.h"

constexpr int kRandMax = 32767;

namespace random_detail {
// A thread that was never seeded starts from state 1.
inline thread_local std::uint32_t tRandomState = 1;
}  // namespace random_detail

// Sets the calling thread's state.
inline void SeedRandom(unsigned seed) { random_detail::tRandomState = seed; }
// The next value 0..32767 of the calling thread's generator. Inline: some
// effects draw one per pixel.
inline int NextRandom()
{
    random_detail::tRandomState = random_detail::tRandomState * 214013u + 2531011u;
    return static_cast<int>((random_detail::tRandomState >> 16) & 0x7FFF);
}

// a + r / 32767 * (b - a); both ends can occur.
double RandomReal(double a, double b);
// a + (b - a + 1) * r / 32767 with r = 32767 taken as 32766: every value a..b.
int RandomInt(int a, int b);
int RandomIntBetween(int a, int b);
bool RandomBool();
// Red, green, blue drawn in that order.
COLORREF RandomColor();

bool IsEven(int n);
bool IsEvenValue(int v);
bool IsOdd(int n);
