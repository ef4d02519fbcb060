// Mixing two colours, linearly or along a sine curve: what effects, frames
// and the final mix's soft masks fade with.
#pragma once

#include "platform/sys/WinTypes.h"

// t clamped into 0..1; each channel trunc(t * a + (1 - t) * b): a at t = 1,
// b at t = 0.
COLORREF MixColors(double t, COLORREF a, COLORREF b);
// As MixColors with the weight eased along a half sine wave, so the fade
// starts and ends gently; the ends are exact.
COLORREF MixColorsSine(double t, COLORREF a, COLORREF b);
