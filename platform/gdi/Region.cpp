/*
 * Keeps each region as an unchangeable tree of shapes and set operations held by shared pointers,
 * with a bounding window worked out as each node is made. ScanRegion walks the tree for a given
 * window. Leaves are scanned by the same conversion used for drawing and turned into per-row
 * tables, and combination nodes merge their children's tables row by row through CombineRow.
 * RegionType and RegionContains answer their questions by scanning only the bounds or a single
 * pixel.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace gdi {

// Nodes are never changed after creation, so kRgnCopy can hand back a node itself and one subtree
// may sit in several trees.
struct RegionNode {
    enum class Kind { Rect, Ellipse, Polygon, Combine };

    Kind kind = Kind::Rect;
    RECT box;                   // rectangle, ellipse
    std::vector<POINT> points;  // polygon
    int fillMode = kAlternate;  // polygon
    int operation = kRgnCopy;   // combination
    RegionPtr a;
    RegionPtr b;
    // Fixed at creation from the shape or from the children's bounds; every pixel of the region
    // lies inside it.
    Window bounds;
};

namespace {

// Any operation without a case, kRgnCopy included, keeps a's membership.
bool InResult(int operation, bool inA, bool inB)
{
    switch (operation) {
    case kRgnAnd:
        return inA && inB;
    case kRgnOr:
        return inA || inB;
    case kRgnXor:
        return inA != inB;
    case kRgnDiff:
        return inA && !inB;
    default:
        return inA;
    }
}

// Merges two sorted rows of runs by the operation, sweeping their ends from
// left to right; ends at the same x are taken together, so no empty or
// touching runs come out.
void CombineRow(const Span* a, const Span* aEnd, const Span* b, const Span* bEnd, int operation,
                std::vector<Span>& out)
{
    // Stands for an exhausted list, so the other list's ends always win the minimum.
    constexpr Int64 kNone = std::numeric_limits<Int64>::max();
    bool inA = false, inB = false, inResult = false;
    Int64 start = 0;
    // Both rows must be sorted and disjoint. The loop ends only after every run of both has been
    // left, so no run stays open at the end.
    while (a != aEnd || b != bEnd) {
        // The next end of a row is its current run's x1 while inside that run, otherwise the next
        // run's x0.
        const Int64 xa = a != aEnd ? (inA ? a->x1 : a->x0) : kNone;
        const Int64 xb = b != bEnd ? (inB ? b->x1 : b->x0) : kNone;
        const Int64 x = std::min(xa, xb);
        if (xa == x) {
            if (inA)
                ++a;
            inA = !inA;
        }
        if (xb == x) {
            if (inB)
                ++b;
            inB = !inB;
        }
        // With kRgnOr, a = [0,4) and b = [4,6): at x = 4, a leaves and b enters in the same step,
        // so membership stays on and one run [0,6) comes out at x = 6.
        const bool now = InResult(operation, inA, inB);
        if (now && !inResult)
            start = x;
        else if (!now && inResult)
            out.push_back({start, x});
        inResult = now;
    }
}

// Rows of the window from runs sorted by row.
SpanTable TableFromSpans(const SpanList& spans, const Window& window)
{
    SpanTable table;
    table.top = window.top;
    // rowStart has one entry per row plus a final one; a window with bottom above top gets no
    // rows.
    table.bottom = std::max(window.top, window.bottom);
    table.rowStart.assign(static_cast<size_t>(table.bottom - table.top) + 1, 0);
    table.spans.reserve(spans.size());
    Int64 row = table.top;
    // Spans must be sorted by row and lie in the window, as the scan functions clip them; each row
    // boundary passed records how many spans came before it.
    for (const RowSpan& s : spans) {
        while (row < s.y)
            table.rowStart[static_cast<size_t>(++row - table.top)] = table.spans.size();
        table.spans.push_back({s.x0, s.x1});
    }
    // Rows after the last span end at the total count, so they read as empty.
    while (row < table.bottom)
        table.rowStart[static_cast<size_t>(++row - table.top)] = table.spans.size();
    return table;
}

// Both tables must have been scanned over this same window, since their rows are indexed from its
// top.
SpanTable CombineTables(const SpanTable& a, const SpanTable& b, int operation, const Window& window)
{
    SpanTable table;
    table.top = window.top;
    table.bottom = std::max(window.top, window.bottom);
    table.rowStart.assign(static_cast<size_t>(table.bottom - table.top) + 1, 0);
    for (Int64 y = table.top; y < table.bottom; ++y) {
        CombineRow(a.RowBegin(y), a.RowEnd(y), b.RowBegin(y), b.RowEnd(y), operation, table.spans);
        table.rowStart[static_cast<size_t>(y - table.top + 1)] = table.spans.size();
    }
    return table;
}

// May give a window with left >= right or top >= bottom, which IsEmpty treats as empty.
Window Intersection(const Window& a, const Window& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// An empty side is ignored so that, lying at the origin for example, it cannot stretch the result
// towards itself.
Window Union(const Window& a, const Window& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Difference only removes pixels from a, so a's bounds suffice; an intersection's bounds may come
// out empty.
Window CombinedBounds(const RegionNode& node)
{
    switch (node.operation) {
    case kRgnAnd:
        return Intersection(node.a->bounds, node.b->bounds);
    case kRgnOr:
    case kRgnXor:
        return Union(node.a->bounds, node.b->bounds);
    default:
        return node.a->bounds;
    }
}

Window BoxWindow(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// One rectangle: every non-empty row holds the same single run, and the
// non-empty rows follow each other.
bool IsOneRectangle(const SpanTable& table)
{
    const Span* first = nullptr;
    bool ended = false;
    for (Int64 y = table.top; y < table.bottom; ++y) {
        const Span* begin = table.RowBegin(y);
        const std::ptrdiff_t count = table.RowEnd(y) - begin;
        if (count == 0) {
            // An empty row after the first filled row closes the rectangle; any filled row after
            // that fails the test.
            ended = first != nullptr;
            continue;
        }
        if (count > 1 || ended)
            return false;
        if (!first)
            first = begin;
        else if (begin->x0 != first->x0 || begin->x1 != first->x1)
            return false;
    }
    // A table with no runs also passes, so callers check emptiness first.
    return true;
}

}  // namespace

RECT NormalizedRect(const RECT& r)
{
    return RECT(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom));
}

namespace {

RegionPtr MakeBoxRegion(RegionNode::Kind kind, const RECT& box)
{
    auto node = std::make_shared<RegionNode>();
    node->kind = kind;
    // Normalised once here, so the scan and the bounds both see left <= right and top <= bottom.
    node->box = NormalizedRect(box);
    node->bounds = BoxWindow(node->box);
    return node;
}

}  // namespace

RegionPtr MakeRectRegion(const RECT& box) { return MakeBoxRegion(RegionNode::Kind::Rect, box); }

RegionPtr MakeEllipseRegion(const RECT& box) { return MakeBoxRegion(RegionNode::Kind::Ellipse, box); }

RegionPtr MakePolygonRegion(const POINT* points, int count, int fillMode)
{
    if (!points || count < 3)
        return nullptr;
    auto node = std::make_shared<RegionNode>();
    node->kind = RegionNode::Kind::Polygon;
    node->points.assign(points, points + count);
    // Any fill mode other than kWinding is treated as ALTERNATE.
    node->fillMode = fillMode == kWinding ? kWinding : kAlternate;
    Window b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& p : node->points) {
        b.left = std::min<Int64>(b.left, p.x);
        b.top = std::min<Int64>(b.top, p.y);
        b.right = std::max<Int64>(b.right, p.x);
        b.bottom = std::max<Int64>(b.bottom, p.y);
    }
    // The top-left rule leaves the rightmost column and lowest row out.
    node->bounds = b;
    return node;
}

RegionPtr CombineRegions(const RegionPtr& a, const RegionPtr& b, int operation)
{
    if (!a || operation < kRgnAnd || operation > kRgnCopy)
        return nullptr;
    if (operation == kRgnCopy)
        return a;
    if (!b)
        return nullptr;
    auto node = std::make_shared<RegionNode>();
    node->kind = RegionNode::Kind::Combine;
    node->operation = operation;
    node->a = a;
    node->b = b;
    node->bounds = CombinedBounds(*node);
    return node;
}

Window RegionBounds(const RegionNode& region) { return region.bounds; }

SpanTable ScanRegion(const RegionNode& region, const Window& window)
{
    // Recursion goes as deep as the tree. Both children are scanned over the same window so their
    // tables line up row by row.
    if (region.kind == RegionNode::Kind::Combine) {
        const SpanTable a = ScanRegion(*region.a, window);
        const SpanTable b = ScanRegion(*region.b, window);
        return CombineTables(a, b, region.operation, window);
    }
    SpanList spans;
    switch (region.kind) {
    case RegionNode::Kind::Rect:
        // A rectangle goes through the box rule with zero corner radii, so it holds the same
        // pixels as a filled rectangle.
        ScanBoxFill(MakeBoxShape(region.box, 0, 0), window, spans);
        break;
    case RegionNode::Kind::Ellipse:
        ScanBoxFill(MakeEllipseShape(region.box), window, spans);
        break;
    default:
        ScanPolygon(region.points.data(), static_cast<int>(region.points.size()), region.fillMode, window, spans);
        break;
    }
    return TableFromSpans(spans, window);
}

int RegionType(const RegionNode& region)
{
    const Window& bounds = region.bounds;
    if (bounds.IsEmpty())
        return kNullRegion;
    if (region.kind == RegionNode::Kind::Rect)
        return kSimpleRegion;
    // Tall bounds are not scanned, which keeps the work bounded; such regions are reported
    // complex.
    if (bounds.bottom - bounds.top > kMaxTypedRows)
        return kComplexRegion;
    // Scanning exactly the bounds covers every pixel the region can have.
    const SpanTable table = ScanRegion(region, bounds);
    if (table.IsEmpty())
        return kNullRegion;
    return IsOneRectangle(table) ? kSimpleRegion : kComplexRegion;
}

bool RegionContains(const RegionNode& region, Int64 x, Int64 y)
{
    const Window& b = region.bounds;
    // Points outside the bounds need no scan.
    if (x < b.left || x >= b.right || y < b.top || y >= b.bottom)
        return false;
    // A one-pixel window limits the scan to a single row.
    return !ScanRegion(region, Window{x, y, x + 1, y + 1}).IsEmpty();
}

}  // namespace gdi
