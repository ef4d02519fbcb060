// Regions: rectangles, ellipses and polygons combined by set operations.
//
// A region keeps its shapes, not its pixels: a polygon may reach a billion
// pixels off the canvas, and only the rows someone asks about are ever
// scanned. Scanning a window gives a table of runs per row, made by the same
// scan conversion as the drawing calls, so a region holds exactly the pixels
// that filling its shapes would paint.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/Raster.h"
#include "platform/sys/WinTypes.h"

namespace gdi {

// Set operations (the values of the platform's combine modes).
constexpr int kRgnAnd = 1;
constexpr int kRgnOr = 2;
constexpr int kRgnXor = 3;
constexpr int kRgnDiff = 4;
constexpr int kRgnCopy = 5;

// Region types (the values of the platform's answers).
constexpr int kRgnError = 0;
constexpr int kNullRegion = 1;
constexpr int kSimpleRegion = 2;
constexpr int kComplexRegion = 3;

struct Span {
    Int64 x0;
    Int64 x1;
};

// Runs of rows top..bottom-1: row y holds spans[rowStart[y - top]] up to
// spans[rowStart[y - top + 1]], sorted, disjoint and not touching.
struct SpanTable {
    Int64 top = 0;
    Int64 bottom = 0;
    std::vector<std::size_t> rowStart{0};
    std::vector<Span> spans;

    bool IsEmpty() const { return spans.empty(); }
    const Span* RowBegin(Int64 y) const { return spans.data() + rowStart[static_cast<std::size_t>(y - top)]; }
    const Span* RowEnd(Int64 y) const { return spans.data() + rowStart[static_cast<std::size_t>(y - top + 1)]; }
};

struct RegionNode;
using RegionPtr = std::shared_ptr<const RegionNode>;

RegionPtr MakeRectRegion(const RECT& box);
RegionPtr MakeEllipseRegion(const RECT& box);
// Null for fewer than three points.
RegionPtr MakePolygonRegion(const POINT* points, int count, int fillMode);
// Null for an unknown operation; b may be null for kRgnCopy.
RegionPtr CombineRegions(const RegionPtr& a, const RegionPtr& b, int operation);

// A block that holds every pixel of the region (possibly more).
Window RegionBounds(const RegionNode& region);
// The region's pixels within the window.
SpanTable ScanRegion(const RegionNode& region, const Window& window);
// Empty, one rectangle or more. A region whose bounds are taller than
// kMaxTypedRows rows is not scanned and counts as complex unless it is a
// plain rectangle: drawing through it clips correctly either way.
constexpr Int64 kMaxTypedRows = 1 << 16;
int RegionType(const RegionNode& region);
bool RegionContains(const RegionNode& region, Int64 x, Int64 y);

// Normalised: left <= right, top <= bottom.
RECT NormalizedRect(const RECT& r);

}  // namespace gdi
