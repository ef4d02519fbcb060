// Force fields made in code for the tests and benchmarks.
#pragma once

#include <vector>

#include "platform/sys/WinTypes.h"

// A field of w x h values (row y at [y * w]) from a function of (x, y).
template <class F>
std::vector<BYTE> MakeField(int w, int h, F value)
{
    std::vector<BYTE> field(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            field[static_cast<size_t>(y) * w + x] = static_cast<BYTE>(value(x, y));
    return field;
}
