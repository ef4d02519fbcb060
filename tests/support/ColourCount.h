// Counting a colour over a band of columns of a canvas.
#pragma once

#include "imaging/DADC.h"

// How many pixels of columns x0 .. x1 - 1 (every row) have the colour.
inline int CountColour(const CDADC& canvas, int x0, int x1, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = x0; x < x1; ++x)
            n += canvas.GetPixelClamped(x, y) == colour;
    return n;
}
