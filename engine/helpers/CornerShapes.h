// Shapes drawn by their corners: a quadrilateral shaded from four corner
// colours, and the outline of a rectangle with rounded corners.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;

// Fills the quadrilateral corners[0..3] as the two triangles (0, 1, 3) and
// (1, 2, 3), each colour interpolated linearly from its corners' colours.
void FourCornerGradient(CDC* dc, const POINT corners[4], COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3);

// The outline of the rectangle with corners rounded by radius r (at most
// half its width and half its height) in the current pen: four straight
// sides, then four quarter arcs.
void DrawRoundRectOutline(CDC* dc, const RECT* rect, int radius);
