// One colour into a scale x scale block of canvas memory, for pixel loops
// that walk a canvas's rows themselves.
#pragma once

#include <cstddef>

#include "platform/sys/WinTypes.h"

// Fills the block whose top-left byte (blue) is at p; the canvas's rows are
// stride bytes apart, the next row down lower in memory (rows bottom-up).
inline void FillBlock(BYTE* p, std::ptrdiff_t stride, int scale, BYTE blue, BYTE green, BYTE red)
{
    for (int j = 0; j < scale; ++j, p -= stride)
        for (int i = 0; i < scale; ++i) {
            p[3 * i] = blue;
            p[3 * i + 1] = green;
            p[3 * i + 2] = red;
        }
}
