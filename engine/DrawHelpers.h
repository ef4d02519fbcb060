// Shared helpers that effects draw with.
#pragma once

#include "platform/sys/WinTypes.h"

// The colour with its hue moved by up to 179 * strength degrees and its
// saturation and value by up to strength / 2 each (three draws, in that
// order, even at strength 0). A strength outside 0..1 returns the colour
// unchanged and draws nothing.
COLORREF RandomColorVariation(COLORREF colour, double strength);
