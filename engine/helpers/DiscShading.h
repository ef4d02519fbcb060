// A polygon shaded by concentric discs: the cubist facets and the shaded
// triangles of the fragmentation effect.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;

// Clips the context to the polygon (alternate fill) and fills discs about
// centre with no outline, from radius outerRadius down by step while the
// radius stays above stopRadius, each in MixColors(r / outerRadius, outer,
// inner): the outermost disc in the outer colour, the colours moving towards
// the inner one near the centre. The clip is removed afterwards; the
// context's pen and brush are given back. Nothing for fewer than three
// corners, a radius below one or a step below one.
void DrawDiscShadedPolygon(CDC* dc, const POINT* corners, int count, POINT centre, int outerRadius, int step,
                           int stopRadius, COLORREF outer, COLORREF inner);
// The same on rows firstRow .. endRow - 1 only: one band of a pass that
// paints many polygons in their order, band by band.
void DrawDiscShadedPolygon(CDC* dc, const POINT* corners, int count, POINT centre, int outerRadius, int step,
                           int stopRadius, COLORREF outer, COLORREF inner, int firstRow, int endRow);
