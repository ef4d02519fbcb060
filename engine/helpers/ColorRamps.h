// Colour ramps: a run of colours that a grey level 0..255 walks through.
#pragma once

#include "platform/sys/WinTypes.h"

// The colour of grey g on a ramp of n colours (n >= 2): the steps are
// 255 / (n - 1) wide and each moves linearly from one colour to the next;
// 255 gives the last colour.
COLORREF GetRampColor(int grey, const COLORREF* ramp, int n);
