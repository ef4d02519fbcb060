// The clip of a device context.
#include <algorithm>
#include <utility>

#include "platform/gdi/DC.h"

namespace {

// Any empty or inverted overlap is returned as a default RECT.
RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom));
    if (r.left >= r.right || r.top >= r.bottom)
        return RECT();
    return r;
}

}  // namespace

// Clears the run tables; a rectangular clip is described by m_Bounds alone.
void ClipArea::SetRect(const RECT& rect, int width, int height)
{
    m_Bounds = Intersect(rect, RECT(0, 0, width, height));
    m_bRegion = false;
    m_RowStart.clear();
    m_Runs.clear();
}

// Rows outside 0..height and spans outside 0..width are cut away, and empty spans are dropped.
// Runs are pushed in rising row order, which Settle depends on.
void ClipArea::SetTable(const gdi::SpanTable& table, int width, int height)
{
    std::vector<RowRun> runs;
    const gdi::Int64 top = std::max<gdi::Int64>(table.top, 0);
    const gdi::Int64 bottom = std::min<gdi::Int64>(table.bottom, height);
    for (gdi::Int64 y = top; y < bottom; ++y) {
        for (const gdi::Span* s = table.RowBegin(y); s != table.RowEnd(y); ++s) {
            const gdi::Int64 x0 = std::max<gdi::Int64>(s->x0, 0);
            const gdi::Int64 x1 = std::min<gdi::Int64>(s->x1, width);
            if (x0 < x1)
                runs.push_back({static_cast<int>(y), {static_cast<int>(x0), static_cast<int>(x1)}});
        }
    }
    m_Bounds = RECT(0, 0, width, height);
    m_bRegion = true;
    m_RowStart.clear();
    m_Runs.clear();
    Settle(runs);
}

// A rectangular clip just narrows its bounds. A region first collects its current runs inside the
// cut through ForEachSpan and only then rebuilds, because Settle clears the tables that
// ForEachSpan reads.
void ClipArea::IntersectRect(const RECT& rect)
{
    const RECT cut = Intersect(m_Bounds, rect);
    if (!m_bRegion) {
        m_Bounds = cut;
        return;
    }
    std::vector<RowRun> runs;
    for (int y = cut.top; y < cut.bottom; ++y)
        ForEachSpan(y, cut.left, cut.right, [&](int a, int b) { runs.push_back({y, {a, b}}); });
    Settle(runs);
}

// Expects runs sorted by row. Example: rows 3, 4 and 5, each with the run 2..8, have one run per
// row and all alike, so they become the plain rectangle (2, 3, 8, 6) with no tables.
void ClipArea::Settle(const std::vector<RowRun>& runs)
{
    m_RowStart.clear();
    m_Runs.clear();
    if (runs.empty()) {
        m_Bounds = RECT();
        m_bRegion = false;
        return;
    }
    const int top = runs.front().y;
    const int bottom = runs.back().y + 1;
    int left = runs.front().run.x0, right = runs.front().run.x1;
    bool oneRectangle = static_cast<size_t>(bottom - top) == runs.size();
    for (const RowRun& r : runs) {
        left = std::min(left, r.run.x0);
        right = std::max(right, r.run.x1);
        oneRectangle = oneRectangle && r.run.x0 == runs.front().run.x0 && r.run.x1 == runs.front().run.x1;
    }
    m_Bounds = RECT(left, top, right, bottom);
    m_bRegion = !oneRectangle;
    if (!m_bRegion)
        return;
    // m_RowStart holds one entry per row plus an end entry, and row y's runs are
    // m_Runs[m_RowStart[y - top] .. m_RowStart[y - top + 1]). Example: two runs on row 3 and one
    // on row 5 give {0, 2, 2, 3}, leaving row 4 empty.
    m_RowStart.assign(static_cast<size_t>(bottom - top) + 1, 0);
    m_Runs.reserve(runs.size());
    int row = top;
    for (const RowRun& r : runs) {
        while (row < r.y)
            m_RowStart[static_cast<size_t>(++row - top)] = static_cast<std::uint32_t>(m_Runs.size());
        m_Runs.push_back(r.run);
    }
    while (row < bottom)
        m_RowStart[static_cast<size_t>(++row - top)] = static_cast<std::uint32_t>(m_Runs.size());
}

int ClipArea::GetType() const
{
    if (IsEmpty())
        return NULLREGION;
    return m_bRegion ? COMPLEXREGION : SIMPLEREGION;
}

// x is checked against the bounds here; ForEachSpan then decides for row y.
bool ClipArea::Contains(int x, int y) const
{
    if (x < m_Bounds.left || x >= m_Bounds.right)
        return false;
    bool inside = false;
    ForEachSpan(y, x, x + 1, [&](int, int) { inside = true; });
    return inside;
}
