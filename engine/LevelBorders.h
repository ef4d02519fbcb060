// Borders of an intensity level: the pixels of a force field whose side of
// the level (below it, or at or above it) differs from the pixel above or
// to the left, so borders are one pixel wide on the lower and right side
// of a change; and dots stamped along them on a canvas.
#pragma once

#include <vector>

#include "platform/sys/WinTypes.h"

class CDADC;

// border[y * width + x] = 1 on the level's borders, else 0 (resized to the
// field's size).
void MarkLevelBorders(std::vector<BYTE>& border, const BYTE* field, const SIZE& size, int level);

// A disc of radius r in the colour, no outline, centred on the top-left
// corner of the scale x scale block of every marked pixel; a radius of at
// most pixelRadius sets that corner pixel alone. Stops after the row during
// which bAbort was raised.
void StampBorderDots(CDADC& canvas, const std::vector<BYTE>& border, const SIZE& size, int scale, int r,
                     int pixelRadius, COLORREF colour);
