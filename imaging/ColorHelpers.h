// Colour arithmetic that effects and background designs draw with.
#pragma once

#include "platform/sys/WinTypes.h"

// t * a + (1 - t) * b per channel, truncated; t is held within 0..1 first.
COLORREF MixColors(double t, COLORREF a, COLORREF b);
// Each channel times f, truncated and capped at 255.
COLORREF ScaleColor(COLORREF c, double f);
