#include "engine/helpers/DiscShading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ranges>
#include <vector>

#include "imaging/ColorHelpers.h"
#include "imaging/DrawHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pixels.h"

namespace {

using Int64 = std::int64_t;
using U128 = unsigned __int128;

// floor(sqrt(n)) for n below 2^66; in 64 bits below 2^62, as in any disc
// on a canvas.
Int64 FloorSqrt(U128 n)
{
    if (n < (U128{1} << 62)) {
        const auto m = static_cast<std::uint64_t>(n);
        auto x = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(m)));
        while (x * x > m)
            --x;
        while ((x + 1) * (x + 1) <= m)
            ++x;
        return static_cast<Int64>(x);
    }
    auto x = static_cast<Int64>(std::sqrt(static_cast<double>(n)));
    while (x > 0 && static_cast<U128>(x) * static_cast<U128>(x) > n)
        --x;
    while (static_cast<U128>(x + 1) * static_cast<U128>(x + 1) <= n)
        ++x;
    return x;
}

// The discs about one centre, in radii from the smallest up. Row by row,
// each takes the columns that Ellipse fills for the box (c - r, c + r):
// the rule of FillRow in Raster.cpp worked out for a circle, whose corner
// ellipse has both doubled radii 2r - 1 and whose centre lies between
// pixel centres, so that every row is an odd number of half-pixels from it.
// The runs about one centre nest: a larger radius never takes fewer
// columns of a row, and every run holds the centre's columns cx - 1 and cx.
class NestedDiscs {
public:
    NestedDiscs(POINT centre, std::vector<int> radii) : m_Centre(centre), m_Radii(std::move(radii)) {}

    size_t Count() const { return m_Radii.size(); }
    Int64 LargestRadius() const { return m_Radii.back(); }

    // Columns x0..x1 of disc i on row y; false when the disc misses the row.
    bool Row(size_t i, Int64 y, Int64& x0, Int64& x1) const
    {
        const Int64 r = m_Radii[i];
        const Int64 cx = m_Centre.x, cy = m_Centre.y;
        if (y < cy - r || y > cy + r - 1)
            return false;
        const Int64 R = 2 * r - 1;
        const Int64 dy = std::abs(2 * (y - cy) + 1);
        const Int64 half = std::max(1 + HalfWidth(R, dy), HalfWidth(R, dy - 1));
        x0 = (std::max(2 * cx - 2 * r, 2 * cx - 1 - half) + 1) >> 1;
        x1 = std::min(2 * cx + 2 * r - 2, 2 * cx - 1 + half) >> 1;
        return true;
    }

    // The smallest disc whose run on row y reaches column x (at or right of
    // the centre's column); Count() when none does.
    size_t FirstReachingRight(Int64 y, Int64 x) const
    {
        return FirstWhere([&](size_t i) {
            Int64 x0, x1;
            return Row(i, y, x0, x1) && x1 >= x;
        });
    }
    // The same for column x left of the centre's column.
    size_t FirstReachingLeft(Int64 y, Int64 x) const
    {
        return FirstWhere([&](size_t i) {
            Int64 x0, x1;
            return Row(i, y, x0, x1) && x0 <= x;
        });
    }

private:
    // The doubled half-width of the corner circle of doubled radius R, d
    // half-pixels from its centre row.
    static Int64 HalfWidth(Int64 R, Int64 d)
    {
        if (d > R)
            return 0;
        return FloorSqrt(static_cast<U128>(R - d) * static_cast<U128>(R + d));
    }

    // The first disc for which test holds, given that it holds for every
    // larger disc once it holds.
    template <class Test>
    size_t FirstWhere(Test test) const
    {
        const auto discs = std::views::iota(size_t{0}, m_Radii.size());
        return static_cast<size_t>(
            std::ranges::partition_point(discs, [&](size_t i) { return !test(i); }) - discs.begin());
    }

    POINT m_Centre;
    std::vector<int> m_Radii;
};

// Paints every pixel of the clip that some disc holds in the colour of the
// smallest disc holding it: what painting the discs from the largest down
// leaves, with each pixel painted once. Along a row the smallest disc
// holding a pixel grows outwards from the centre's columns, so each visible
// run is walked outwards ring by ring. Only for copying paint.
void PaintNestedDiscs(CDC* dc, const NestedDiscs& discs, POINT centre, const std::vector<gdi::SolidPainter>& paints)
{
    const ClipArea& clip = dc->GetClipArea();
    const DibSurface& surface = dc->GetSurface();
    if (clip.IsEmpty() || !surface.IsValid() || discs.Count() == 0)
        return;
    const size_t largest = discs.Count() - 1;
    const RECT& bounds = clip.GetBounds();
    const Int64 pixelBytes = surface.PixelBytes();
    const Int64 top = std::max<Int64>(bounds.top, centre.y - discs.LargestRadius());
    const Int64 bottom = std::min<Int64>(bounds.bottom, static_cast<Int64>(centre.y) + discs.LargestRadius());
    for (Int64 y = top; y < bottom; ++y) {
        Int64 x0, x1;
        if (!discs.Row(largest, y, x0, x1))
            continue;
        x0 = std::max<Int64>(x0, bounds.left);
        x1 = std::min<Int64>(x1, bounds.right - 1);
        if (x0 > x1)
            continue;
        BYTE* row = surface.Row(static_cast<int>(y));
        auto paint = [&](size_t disc, Int64 from, Int64 to) { paints[disc](row + pixelBytes * from, static_cast<int>(to - from)); };
        clip.ForEachSpan(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1 + 1), [&](int a, int b) {
            // Right of the centre's column, outwards.
            Int64 x = std::max<Int64>(a, centre.x);
            for (size_t i = x < b ? discs.FirstReachingRight(y, x) : largest + 1; x < b && i <= largest; ++i) {
                Int64 d0 = 0, d1 = 0;
                if (!discs.Row(i, y, d0, d1) || d1 < x)
                    continue;
                const Int64 end = std::min<Int64>(d1 + 1, b);
                paint(i, x, end);
                x = end;
            }
            // Left of it, outwards.
            x = std::min<Int64>(b, centre.x) - 1;
            for (size_t i = x >= a ? discs.FirstReachingLeft(y, x) : largest + 1; x >= a && i <= largest; ++i) {
                Int64 d0 = 0, d1 = 0;
                if (!discs.Row(i, y, d0, d1) || d0 > x)
                    continue;
                const Int64 start = std::max<Int64>(d0, a);
                paint(i, start, x + 1);
                x = start - 1;
            }
        });
    }
}

}  // namespace

void DrawDiscShadedPolygon(CDC* dc, const POINT* corners, int count, POINT centre, int outerRadius, int step,
                           int stopRadius, COLORREF outer, COLORREF inner)
{
    DrawDiscShadedPolygon(dc, corners, count, centre, outerRadius, step, stopRadius, outer, inner,
                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void DrawDiscShadedPolygon(CDC* dc, const POINT* corners, int count, POINT centre, int outerRadius, int step,
                           int stopRadius, COLORREF outer, COLORREF inner, int firstRow, int endRow)
{
    if (!dc || !corners || count < 3 || outerRadius < 1 || step < 1)
        return;
    CRgn clip;
    if (!clip.CreatePolygonRgn(corners, count, ALTERNATE))
        return;
    dc->SelectClipRgn(&clip);
    RECT reach;
    dc->GetClipBox(&reach);
    if (reach.top < firstRow || reach.bottom > endRow)
        dc->IntersectClipRect(reach.left, firstRow, reach.right, endRow);
    {
        const double R = outerRadius;
        // A disc reaching three pixels past every corner covers the whole
        // polygon, so the larger discs before it cannot show: start there.
        double farthest = 0.0;
        for (int i = 0; i < count; ++i)
            farthest = std::max(farthest, std::hypot(static_cast<double>(corners[i].x - centre.x),
                                                     static_cast<double>(corners[i].y - centre.y)));
        int first = outerRadius;
        while (first - step > stopRadius && first - step >= farthest + 3)
            first -= step;
        std::vector<int> radii;
        std::vector<COLORREF> colours;
        for (int r = first; r > stopRadius; r -= step) {
            radii.push_back(r);
            colours.push_back(MixColors(r / R, outer, inner));
        }
        // Radii below zero would fill the discs of their size, out of turn.
        if (dc->GetROP2() == R2_COPYPEN && stopRadius >= 0) {
            std::vector<int> ascending;
            std::vector<gdi::SolidPainter> paints;
            const PixelFormat format = dc->GetSurface().format;
            for (size_t i = radii.size(); i-- > 0;) {
                ascending.push_back(radii[i]);
                paints.emplace_back(colours[i], format, false);
            }
            PaintNestedDiscs(dc, NestedDiscs(centre, std::move(ascending)), centre, paints);
        } else {
            CPenAndBrush tools(dc);
            for (size_t i = 0; i < radii.size(); ++i) {
                const int r = radii[i];
                tools.Set(PS_NULL, 1, colours[i], colours[i]);
                dc->Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
            }
        }
    }
    dc->SelectClipRgn(nullptr);
}
