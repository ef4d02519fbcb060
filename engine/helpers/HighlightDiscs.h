// Discs filled without an outline, and the shaded highlight that lights a
// bead or a ball: a stack of discs shrinking towards a point shifted from the
// centre, their colours running from the ball's own towards the highlight.
#pragma once

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

class CDC;

// The disc of radius r about the centre (bounding box centre +- r) in the
// colour, with no outline; the DC's pen and brush are put back.
void FillDisc(CDC* dc, POINT centre, int r, COLORREF colour);

// The highlight of a disc of colour `base` about (x, y): n = trunc(radius / 2
// + 2) discs about the point (x, y) + direction x radius (truncated to whole
// pixels), disc k (k = n down to 1) of radius trunc(radius x k / n) in
// MixColors(k / n, base, highlight); discs of radius 0 are left out. The
// largest carries the base colour, the smallest nearly the highlight.
void DrawHighlightDiscs(CDC* dc, double x, double y, double radius, const CVec& direction, COLORREF base,
                        COLORREF highlight);
