// Parallel hatch lines over an image area, drawn with a solid pen of the
// given width and colour; the DC's pen and position are left as they
// were. A raised stop flag ends them early. A spacing below 1 counts as 1.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;

// Lines (x, 0) to (x, height) for x = 0, spacing, ... while x < width.
void DrawVerticalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour);
// Lines (0, y) to (width, y) for y = 0, spacing, ... while y < height.
void DrawHorizontalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour);
// Top edge to bottom edge at 45 degrees. Rising (flag non-zero): (x, 0) to
// (x - height, height) for x = 0, spacing, ... while x < width + height;
// falling: (x, 0) to (x + height, height) for x = -height, -height +
// spacing, ... while x < width. The first line is always drawn.
void DrawDiagonalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour, int rising);
