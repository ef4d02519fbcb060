// How many numbers a call takes from the calling thread's generator: seeds
// it, runs the call, and finds where the numbers that follow begin in the
// seeded sequence (a run of four, so a repeated value cannot mislead).
#pragma once

#include "imaging/Random.h"

template <class Call>
int DrawsOf(Call&& call, unsigned seed = 77, int limit = 4096)
{
    constexpr int kRun = 4;
    SeedRandom(seed);
    call();
    int after[kRun];
    for (int& value : after)
        value = NextRandom();
    SeedRandom(seed);
    int window[kRun];
    for (int& value : window)
        value = NextRandom();
    for (int n = 0; n <= limit; ++n) {
        bool same = true;
        for (int i = 0; i < kRun; ++i)
            same = same && window[(n + i) % kRun] == after[i];
        if (same)
            return n;
        window[n % kRun] = NextRandom();
    }
    return -1;
}
