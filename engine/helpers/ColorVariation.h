// Colour variations and palettes: colours varied at random around a given
// one, contrasting colours, nearest palette entries and colour distances.
//
// Random numbers come from the program's generator, one draw per statement
// in the order documented here: a seed reproduces a picture only then.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;

// The colour with its hue moved by up to 179 * strength degrees and its
// saturation and value by up to strength / 2 each (three draws, in that
// order, even at strength 0). A strength outside 0..1 returns the colour
// unchanged and draws nothing.
COLORREF RandomColorVariation(COLORREF colour, double strength);
// RandomColorVariation painted at (x, y): one pixel at scale 1, else the
// scale x scale block at (x * scale, y * scale).
void PutVariedPixel(CDC* dc, int x, int y, int scale, COLORREF colour, double strength);
// A colour that stands out against the given one: RandomBool, then either
// the opposite hue with a random value or the inverted value with a random
// hue, then a random saturation (three draws).
COLORREF RandomContrastColor(COLORREF colour);
// A random colour brightened by 1.2 and a contrasting colour to it.
void RandomColorPair(COLORREF* first, COLORREF* second);
// The entry nearest by |dR| + 2|dG| + |dB|, the first of equals winning;
// entry 0 when count is 0, black without a palette.
COLORREF FindNearestPaletteColor(const COLORREF* palette, unsigned count, COLORREF colour);
// |dR| + |dG| + |dB|.
unsigned ColorDistance(COLORREF a, COLORREF b);
// RGB(r * level / 255, ...) in integers, each channel cut to its low 8 bits.
COLORREF ScaleRgbByLevel(int red, int green, int blue, int level);
