// Helpers of the drawing tests: canvas pixels read and written straight in
// memory, and (through RandomDraws.h) how many random numbers a call takes.
#pragma once

#include "imaging/DADC.h"
#include "support/RandomDraws.h"

inline COLORREF Pixel(const CDADC& canvas, int x, int y)
{
    const BYTE* p = canvas.Row(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

inline void Put(CDADC& canvas, int x, int y, COLORREF c)
{
    BYTE* p = canvas.Row(y) + 3 * x;
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
}
