// The program's random numbers: a linear congruential generator with one
// state per thread (state = state * 214013 + 2531011, value = (state >> 16)
// & 0x7FFF). A preset's seed reproduces its picture only with exactly this
// recurrence, so nothing may use rand() or <random> in its place.
#pragma once

#include "platform/sys/WinTypes.h"

constexpr int kRandMax = 32767;

// Sets the calling thread's state.
void SeedRandom(unsigned seed);
// The next value 0..32767 of the calling thread's generator.
int NextRandom();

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
