// How many pixels of a canvas have exactly one colour, for tests that check
// what an effect painted and what it left.
#pragma once

#include "imaging/DADC.h"

// Over the columns fromX..toX-1 (toX < 0: to the right edge).
inline int CountCanvasColour(const CDADC& canvas, COLORREF colour, int fromX = 0, int toX = -1)
{
    const int right = toX < 0 ? canvas.Width() : toX;
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = fromX; x < right; ++x)
            n += canvas.GetPixelClamped(x, y) == colour;
    return n;
}
