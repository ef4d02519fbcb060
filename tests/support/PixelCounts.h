// Counting the pixels of one colour on a canvas.
#pragma once

#include "imaging/DADC.h"

// The pixels of the colour in rows top.. of the canvas.
inline int CountPixelsOf(const CDADC& canvas, COLORREF colour, int top = 0)
{
    int n = 0;
    for (int y = top; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            n += canvas.GetPixelClamped(x, y) == colour;
    return n;
}
