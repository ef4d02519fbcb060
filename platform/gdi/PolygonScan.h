// The polygon scan converter (see Raster.h for the rule), row by row: the
// caller takes each run as it is found, so that a fill can paint a row
// while the next is worked out.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/gdi/Raster.h"

namespace gdi {

// One non-horizontal edge walking down its rows. On each row it holds the
// first pixel column at or right of its crossing (ceil of the crossing), so
// a run [left crossing, right crossing) takes the left border and leaves the
// right one: the top-left rule in x. An edge covers rows top <= y < bottom,
// which is the same rule in y.
struct PolygonEdge {
    Int64 first;  // first row it crosses, within the window
    Int64 end;    // row past its last
    Int64 x;      // ceil of the crossing on the current row
    Int64 rem;    // 0 <= rem < dy: the exact fraction behind x
    Int64 dy;
    Int64 stepQ;  // floor(dx / dy)
    Int64 stepR;  // dx - stepQ * dy
    int dir;      // +1 downwards, -1 upwards (winding)

    void Advance()
    {
        // Branch-free: the carry is as likely as not on steep edges.
        rem += stepR;
        const Int64 carry = rem >= dy ? 1 : 0;
        x += stepQ + carry;
        rem -= dy & -carry;
    }
};

// The edges of the closed polygon that cross rows of the window, in order
// of their first rows, in the calling thread's scratch list.
std::vector<PolygonEdge>& MakePolygonEdges(const POINT* points, int count, const Window& window);
// The calling thread's scratch list of the edges on the current row.
std::vector<PolygonEdge>& ActivePolygonEdges();

// Puts the active edges in order of their crossings on the current row.
// They were in order on the row before and change places only where they
// cross, so an insertion sort has little to do.
inline void SortByCrossing(std::vector<PolygonEdge>& active)
{
    for (size_t i = 1; i < active.size(); ++i) {
        if (active[i - 1].x <= active[i].x)
            continue;
        const PolygonEdge edge = active[i];
        size_t j = i;
        for (; j > 0 && active[j - 1].x > edge.x; --j)
            active[j] = active[j - 1];
        active[j] = edge;
    }
}

// Calls emit(y, x0, x1) for every run x0 <= x < x1 of the filled polygon
// (ALTERNATE or WINDING) within the window: rows in increasing order, each
// row's runs in increasing x, disjoint and not empty.
template <class Emit>
void ScanPolygonRows(const POINT* points, int count, int fillMode, const Window& window, Emit&& emit)
{
    if (!points || count < 3 || window.IsEmpty())
        return;
    const std::vector<PolygonEdge>& edges = MakePolygonEdges(points, count, window);
    std::vector<PolygonEdge>& active = ActivePolygonEdges();
    active.clear();
    if (edges.empty())
        return;
    auto run = [&](Int64 y, Int64 x0, Int64 x1) {
        x0 = std::max(x0, window.left);
        x1 = std::min(x1, window.right);
        if (x0 < x1)
            emit(y, x0, x1);
    };
    constexpr Int64 kNever = std::numeric_limits<Int64>::max();
    size_t next = 0;
    Int64 row = edges.front().first;
    Int64 nextEnd = kNever;  // the first row past an active edge
    while (next < edges.size() || !active.empty()) {
        if (active.empty())
            row = std::max(row, edges[next].first);
        for (; next < edges.size() && edges[next].first <= row; ++next) {
            active.push_back(edges[next]);
            nextEnd = std::min(nextEnd, edges[next].end);
        }
        SortByCrossing(active);
        if (fillMode == kWinding) {
            int winding = 0;
            Int64 start = 0;
            for (const PolygonEdge& edge : active) {
                const int before = winding;
                winding += edge.dir;
                if (before == 0 && winding != 0)
                    start = edge.x;
                else if (before != 0 && winding == 0)
                    run(row, start, edge.x);
            }
        } else {
            for (size_t k = 0; k + 1 < active.size(); k += 2)
                run(row, active[k].x, active[k + 1].x);
        }
        ++row;
        for (PolygonEdge& edge : active)
            edge.Advance();
        if (row >= nextEnd) {
            std::erase_if(active, [row](const PolygonEdge& edge) { return edge.end <= row; });
            nextEnd = kNever;
            for (const PolygonEdge& edge : active)
                nextEnd = std::min(nextEnd, edge.end);
        }
    }
}

}  // namespace gdi
