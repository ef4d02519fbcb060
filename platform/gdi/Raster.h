// Scan conversion for the device context: every shape becomes runs of
// pixels on rows (row, first column, end column), clipped to a window, which
// the context then paints or a region keeps.
//
// Geometry: pixel (x, y) is the unit square centred on the integer point
// (x, y). Polygons and pen strokes cover the pixels whose centres they
// contain; a centre exactly on the border counts when the shape lies to its
// right or below (the top-left rule). Boxes and ellipses have a rule of their
// own (ScanBoxFill). Coordinates are combined in 64-bit arithmetic, and in
// 128-bit where they are multiplied, so points far off the canvas never
// overflow; work is bounded by the window, never by the shape's extent, and
// every run is clipped to the window before anyone indexes memory with it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sys/WinTypes.h"

namespace gdi {

using Int64 = std::int64_t;

// Polygon fill modes.
constexpr int kAlternate = 1;
constexpr int kWinding = 2;

// A block of pixels, right and bottom exclusive.
struct Window {
    Int64 left = 0;
    Int64 top = 0;
    Int64 right = 0;
    Int64 bottom = 0;
    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// The pixels x0 <= x < x1 of row y.
struct RowSpan {
    Int64 y;
    Int64 x0;
    Int64 x1;
};
using SpanList = std::vector<RowSpan>;

struct PointD {
    double x;
    double y;
};

// Appends [x0, x1) of row y clipped to the window; joins it to the last run
// when that one is on the same row and touches it.
void AddSpan(SpanList& out, const Window& window, Int64 y, Int64 x0, Int64 x1);

// The filled polygon (closed implicitly), ALTERNATE or WINDING. Rows come in
// increasing order, each row's runs in increasing x and disjoint.
void ScanPolygon(const POINT* points, int count, int fillMode, const Window& window, SpanList& out);

// A one-pixel line from a towards b without the pixel at b.
void ScanCosmeticLine(POINT a, POINT b, const Window& window, SpanList& out);

// The stroke of a geometric pen along a-b: every pixel whose centre lies
// within halfWidth of the segment (round caps), by the top-left rule.
void ScanCapsule(PointD a, PointD b, double halfWidth, const Window& window, SpanList& out);

// A rectangle with elliptical corners, in doubled coordinates (the centre of
// pixel (x, y) is (2x, 2y)): edges and corner radii of its border along the
// outer edges of its outermost pixels, so edges fall between pixel centres.
// An ellipse is such a box with corner radii of half its sides; a plain
// rectangle has radii 0.
struct BoxShape {
    Int64 left = 0;
    Int64 top = 0;
    Int64 right = -1;
    Int64 bottom = -1;
    Int64 rx = 0;
    Int64 ry = 0;
    bool IsEmpty() const { return left > right || top > bottom; }
};

// The pixels l..r-1, t..b-1 of a normalised rectangle, its corners rounded
// by an ellipse of cornerWidth x cornerHeight (each capped to the box).
BoxShape MakeBoxShape(const RECT& box, Int64 cornerWidth, Int64 cornerHeight);
BoxShape MakeEllipseShape(const RECT& box);
// The shape grown (d > 0) or shrunk (d < 0) by d half-pixels on every side.
BoxShape OffsetBoxShape(const BoxShape& shape, Int64 d);

// The filled shape: the pixels nearest to the outline through the centres
// of the box's outermost pixels, across each row and down each column, and
// all between (see FillRow in Raster.cpp). Symmetric, touching all four
// sides of the box and never passing them.
void ScanBoxFill(const BoxShape& shape, const Window& window, SpanList& out);
// The pixels of the filled shape with a 4-neighbour outside it: the outline
// of a one-pixel pen, inside the box.
void ScanBoxBoundary(const BoxShape& shape, const Window& window, SpanList& out);
// The outline of a geometric pen of the width, centred on the border: the
// pixels whose centres lie inside the border grown by half the width but
// not inside (nor on) the border shrunk by half the width. Rings one pixel
// apart drawn with a two-pixel pen therefore leave no gaps.
void ScanBoxRing(const BoxShape& shape, int penWidth, const Window& window, SpanList& out);

// The part of the ellipse outline in the box (normalised) that runs
// counter-clockwise on the screen from the ray through start to the ray
// through end; start on the ray of end gives the whole ellipse. Width 0 or 1
// gives the one-pixel outline; wider pens get round caps.
void ScanArc(const RECT& box, POINT start, POINT end, int penWidth, const Window& window, SpanList& out);

// Cubic Bezier pieces (count = 3n + 1 points) as a polyline fine enough that
// it leaves the curve by less than a quarter pixel.
void FlattenBeziers(const POINT* points, int count, std::vector<PointD>& out);

}  // namespace gdi
