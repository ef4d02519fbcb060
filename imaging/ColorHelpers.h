// The linear mix of two colours, which effects, frames and the final mix's
// soft masks fade with (the sine-shaped mix is in imaging/ColorMath.h), and
// the scaling of a colour.
#pragma once

#include "platform/sys/WinTypes.h"

// t clamped into 0..1; each channel trunc(t * a + (1 - t) * b): a at t = 1,
// b at t = 0.
COLORREF MixColors(double t, COLORREF a, COLORREF b);
// Each channel times f, truncated and held within 0..255.
COLORREF ScaleColor(COLORREF c, double f);
