/*
 * Two GDI drawing helpers. A four-corner gradient is split along the diagonal from corner 1 to
 * corner 3 into two gradient triangles. A rounded-rectangle outline is drawn as four side segments
 * and four quarter arcs in the current pen.
 */
#include "engine/helpers/CornerShapes.h"

#include <algorithm>

#include "platform/gdi/DC.h"

namespace {

TRIVERTEX Vertex(POINT p, COLORREF colour)
{
    TRIVERTEX v;
    v.x = p.x;
    v.y = p.y;
    // COLORREF channels are 8-bit and TRIVERTEX channels are 16-bit, so each goes into the high
    // byte: 255 becomes 0xFF00.
    v.Red = static_cast<COLOR16>(GetRValue(colour) << 8);
    v.Green = static_cast<COLOR16>(GetGValue(colour) << 8);
    v.Blue = static_cast<COLOR16>(GetBValue(colour) << 8);
    v.Alpha = 0;
    return v;
}

}  // namespace

void FourCornerGradient(CDC* dc, const POINT corners[4], COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3)
{
    if (!dc || !corners)
        return;
    const TRIVERTEX vertices[4] = {Vertex(corners[0], c0), Vertex(corners[1], c1), Vertex(corners[2], c2),
                                   Vertex(corners[3], c3)};
    GRADIENT_TRIANGLE triangles[2];
    triangles[0] = {0, 1, 3};
    triangles[1] = {1, 2, 3};
    dc->GradientFill(vertices, 4, triangles, 2, GRADIENT_FILL_TRIANGLE);
}

void DrawRoundRectOutline(CDC* dc, const RECT* rect, int radius)
{
    if (!dc || !rect)
        return;
    const int l = rect->left;
    const int t = rect->top;
    const int r0 = rect->right;
    const int b = rect->bottom;
    // The radius is clamped so that opposite arcs cannot overlap: a 30 x 10 rectangle asked for
    // radius 8 uses 5.
    const int r = std::min({radius, (r0 - l) / 2, (b - t) / 2});
    dc->MoveTo(l + r, t);
    dc->LineTo(r0 - r, t);
    dc->MoveTo(r0, t + r);
    dc->LineTo(r0, b - r);
    dc->MoveTo(r0 - r, b);
    dc->LineTo(l + r, b);
    dc->MoveTo(l, b - r);
    dc->LineTo(l, t + r);
    const int d = 2 * r;
    // Each Arc runs counter-clockwise from its start point to its end point, so every start and
    // end pair is ordered to trace only the outer quarter at its corner.
    dc->Arc(l, t, l + d, t + d, l + r, t, l, t + r);
    dc->Arc(r0 - d, t, r0, t + d, r0, t + r, r0 - r, t);
    dc->Arc(r0 - d, b - d, r0, b, r0 - r, b, r0, b - r);
    dc->Arc(l, b - d, l + d, b, l, b - r, l + r, b);
}
