#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/gdi/PolygonScan.h"

namespace gdi {

namespace {

using Int128 = __int128;

// Far beyond any canvas, and small enough that sums of two stay in range.
constexpr Int64 kFar = Int64{1} << 61;

Int64 Abs(Int64 v) { return v < 0 ? -v : v; }

// floor(n / d) for d > 0.
Int64 FloorDiv(Int128 n, Int64 d)
{
    Int128 q = n / d;
    if (n % d < 0)
        --q;
    return static_cast<Int64>(q);
}

// floor(n / d) for d > 0, in 64 bits.
Int64 FloorDiv64(Int64 n, Int64 d)
{
    Int64 q = n / d;
    if (n % d < 0)
        --q;
    return q;
}

// ceil(a / 2) and floor(b / 2) (C++20 shifts are arithmetic).
Int64 CeilHalf(Int64 a) { return (a + 1) >> 1; }
Int64 FloorHalf(Int64 b) { return b >> 1; }

// A whole real as an integer, pinned far outside every canvas when it is
// huge or not a number.
Int64 PinnedToInt64(double v)
{
    if (!(v > -static_cast<double>(kFar)))
        return -kFar;
    if (v > static_cast<double>(kFar))
        return kFar;
    return static_cast<Int64>(v);
}

Int64 CeilClamped(double v) { return PinnedToInt64(std::ceil(v)); }
Int64 FloorClamped(double v) { return PinnedToInt64(std::floor(v)); }

// The smallest i in [lo, hi) for which pred holds (pred false, then true), or hi.
template <class Pred>
Int64 FirstTrue(Int64 lo, Int64 hi, Pred pred)
{
    while (lo < hi) {
        const Int64 mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// ---------------------------------------------------------------------------
// Polygons

bool MakeEdge(POINT from, POINT to, const Window& window, PolygonEdge& edge)
{
    if (from.y == to.y)
        return false;
    edge.dir = to.y > from.y ? 1 : -1;
    const POINT top = edge.dir > 0 ? from : to;
    const POINT bottom = edge.dir > 0 ? to : from;
    edge.first = std::max<Int64>(top.y, window.top);
    edge.end = std::min<Int64>(bottom.y, window.bottom);
    if (edge.first >= edge.end)
        return false;
    edge.dy = static_cast<Int64>(bottom.y) - top.y;
    const Int64 dx = static_cast<Int64>(bottom.x) - top.x;
    // Crossing on row y: top.x + (y - top.y) * dx / dy; ceil(n / dy) is
    // floor((n + dy - 1) / dy).
    const Int128 n = static_cast<Int128>(top.x) * edge.dy + static_cast<Int128>(edge.first - top.y) * dx + edge.dy - 1;
    // 64-bit division where the numerator fits (all but edges of far-away
    // points): the 128-bit one is a library call.
    constexpr Int128 kFits = Int128{1} << 62;
    if (n > -kFits && n < kFits) {
        const Int64 n64 = static_cast<Int64>(n);
        edge.x = FloorDiv64(n64, edge.dy);
        edge.rem = n64 - edge.x * edge.dy;
    } else {
        edge.x = FloorDiv(n, edge.dy);
        edge.rem = static_cast<Int64>(n - static_cast<Int128>(edge.x) * edge.dy);
    }
    edge.stepQ = FloorDiv64(dx, edge.dy);
    edge.stepR = dx - edge.stepQ * edge.dy;
    return true;
}

// ---------------------------------------------------------------------------
// Geometric pen strokes

// A segment widened by h on every side. Its cut with a row is one interval
// (it is convex): the union of the cuts of the two end discs and of the
// band between them.
struct Capsule {
    PointD a;
    PointD b;
    double h;
    double dx;
    double dy;
    double len2;
    double len;

    Capsule(PointD from, PointD to, double halfWidth)
        : a(from), b(to), h(halfWidth), dx(to.x - from.x), dy(to.y - from.y)
    {
        len2 = dx * dx + dy * dy;
        len = std::sqrt(len2);
    }

    void AddDisc(PointD c, double y, double& lo, double& hi) const
    {
        const double ry = y - c.y;
        if (ry < -h || ry > h)
            return;
        const double s = std::sqrt(h * h - ry * ry);
        // A single point covers no pixel, and must not join the far end's.
        if (!(s > 0))
            return;
        lo = std::min(lo, c.x - s);
        hi = std::max(hi, c.x + s);
    }

    void AddBand(double y, double& lo, double& hi) const
    {
        if (len2 <= 0)
            return;
        const double ry = y - a.y;
        double qa = -std::numeric_limits<double>::infinity();
        double qb = std::numeric_limits<double>::infinity();
        // Within h of the line: |dx * ry - dy * qx| <= h * len. A horizontal
        // band keeps its top edge and leaves its bottom one (top-left rule).
        if (dy == 0) {
            if (ry < -h || ry >= h)
                return;
        } else {
            const double c1 = (dx * ry - h * len) / dy;
            const double c2 = (dx * ry + h * len) / dy;
            qa = std::max(qa, std::min(c1, c2));
            qb = std::min(qb, std::max(c1, c2));
        }
        // Between the two ends: 0 <= dx * qx + dy * ry <= len2.
        if (dx == 0) {
            const double t = dy * ry;
            if (t < 0 || t > len2)
                return;
        } else {
            const double d1 = -dy * ry / dx;
            const double d2 = (len2 - dy * ry) / dx;
            qa = std::max(qa, std::min(d1, d2));
            qb = std::min(qb, std::max(d1, d2));
        }
        if (qa < qb) {
            lo = std::min(lo, a.x + qa);
            hi = std::max(hi, a.x + qb);
        }
    }
};

// ---------------------------------------------------------------------------
// Box shapes

// The largest X >= 0 with X^2 ry^2 <= rx^2 (ry^2 - dy^2), 0 <= dy <= ry:
// the doubled half-width of a corner ellipse dy half-pixels from its centre
// row. Estimated in long double, then settled exactly while the squares fit
// in 128 bits (radii below 2^32 half-pixels, i.e. any box on int
// coordinates narrower than two billion pixels).
Int64 CornerHalfWidth(Int64 rx, Int64 ry, Int64 dy)
{
    if (dy <= 0)
        return std::max<Int64>(rx, 0);
    if (rx <= 0 || ry <= 0 || dy > ry)
        return 0;
    constexpr Int64 kExactLimit = Int64{1} << 32;
    if (rx >= kExactLimit || ry >= kExactLimit) {
        const long double estimate = static_cast<long double>(rx) *
                                     std::sqrt(static_cast<long double>(ry - dy) * static_cast<long double>(ry + dy)) /
                                     static_cast<long double>(ry);
        return std::clamp<Int64>(static_cast<Int64>(estimate), 0, rx);
    }
    using U128 = unsigned __int128;
    const U128 ry2 = static_cast<U128>(ry) * static_cast<U128>(ry);
    const U128 limit = static_cast<U128>(rx) * static_cast<U128>(rx) *
                       (ry2 - static_cast<U128>(dy) * static_cast<U128>(dy));
    // Radii below 2^15 half-pixels (every shape of a canvas-sized box) keep
    // both sides below 2^60: 64-bit products, which cost far less.
    constexpr Int64 kSmall = Int64{1} << 15;
    const bool small = rx < kSmall && ry < kSmall;
    const std::uint64_t ry2Small = static_cast<std::uint64_t>(ry2), limitSmall = static_cast<std::uint64_t>(limit);
    auto fits = [&](Int64 v) {
        if (small)
            return static_cast<std::uint64_t>(v) * static_cast<std::uint64_t>(v) * ry2Small <= limitSmall;
        return static_cast<U128>(v) * static_cast<U128>(v) * ry2 <= limit;
    };
    // Scans call this row after row on one corner (or on the two corners of
    // a ring, in turn): start from the last answer for the same corner, and
    // fall back to the square root when that is more than a few steps off.
    struct Memo {
        Int64 rx = -1, ry = -1, x = 0;
    };
    thread_local Memo memos[2];
    thread_local int older = 0;
    Memo* memo = memos[0].rx == rx && memos[0].ry == ry   ? &memos[0]
                 : memos[1].rx == rx && memos[1].ry == ry ? &memos[1]
                                                          : nullptr;
    Int64 x = memo ? memo->x : 0;
    bool settled = false;
    if (memo) {
        for (int step = 0; step < 4 && !settled; ++step) {
            if (x > 0 && !fits(x))
                --x;
            else if (x < rx && fits(x + 1))
                ++x;
            else
                settled = true;
        }
    }
    if (!settled) {
        // Within a step or two of the answer, which the exact test settles.
        const double estimate = static_cast<double>(rx) *
                                std::sqrt(static_cast<double>(ry - dy) * static_cast<double>(ry + dy)) /
                                static_cast<double>(ry);
        x = std::clamp<Int64>(static_cast<Int64>(estimate), 0, rx);
        while (x > 0 && !fits(x))
            --x;
        while (x < rx && fits(x + 1))
            ++x;
    }
    if (!memo) {
        memo = &memos[older];
        older ^= 1;
        memo->rx = rx;
        memo->ry = ry;
    }
    memo->x = x;
    return x;
}

// How far row yy (doubled) lies inside the corner band of a box whose
// corner centres are ry below its top and above its bottom; 0 in the
// straight part.
Int64 CornerDepth(Int64 top, Int64 bottom, Int64 ry, Int64 yy)
{
    if (yy < top + ry)
        return top + ry - yy;
    if (yy > bottom - ry)
        return yy - (bottom - ry);
    return 0;
}

// Doubled x range [a, b] as pixel columns x0..x1.
bool ColumnsOf(Int64 a, Int64 b, Int64& x0, Int64& x1)
{
    x0 = CeilHalf(a);
    x1 = FloorHalf(b);
    return x0 <= x1;
}

// The pixel columns x0..x1 (inclusive) of row y in the filled shape.
//
// Fill rule: the outline runs through the centres of the outermost pixels
// (edges and corner radii half a pixel inside the box), and a pixel is in
// when it is the nearest pixel to that outline across its row or down its
// column, or lies between such pixels: |dx| <= x(|dy|) + 1/2 or
// |dy| <= y(|dx|) + 1/2 on a corner ellipse, as a midpoint ellipse drawer
// rounds. Symmetric in both axes, it reaches all four sides of the box (flat
// ellipses too) and never passes them.
bool FillRow(const BoxShape& s, Int64 y, Int64& x0, Int64& x1)
{
    const Int64 yy = 2 * y;
    const Int64 left = s.left + 1, right = s.right - 1, top = s.top + 1, bottom = s.bottom - 1;
    if (s.IsEmpty() || yy < top || yy > bottom)
        return false;
    const Int64 rx = std::max<Int64>(s.rx - 1, 0), ry = std::max<Int64>(s.ry - 1, 0);
    const Int64 dy = CornerDepth(top, bottom, ry, yy);
    if (dy == 0)
        return ColumnsOf(left, right, x0, x1);
    const Int64 half = std::max(1 + CornerHalfWidth(rx, ry, dy), CornerHalfWidth(rx, ry, dy - 1));
    return ColumnsOf(std::max(left, left + rx - half), std::min(right, right - rx + half), x0, x1);
}

// The pixel columns of row y whose centres lie inside the shape's border
// (the outer pixel edges), border included: the rule of the wide pens.
bool CentreRow(const BoxShape& s, Int64 y, Int64& x0, Int64& x1)
{
    const Int64 yy = 2 * y;
    if (s.IsEmpty() || yy < s.top || yy > s.bottom)
        return false;
    const Int64 dy = CornerDepth(s.top, s.bottom, s.ry, yy);
    const Int64 half = dy > 0 ? CornerHalfWidth(s.rx, s.ry, dy) : s.rx;
    return ColumnsOf(s.left + s.rx - half, s.right - s.rx + half, x0, x1);
}

// The rows of the shape within the window: first..last inclusive.
bool BoxRows(const BoxShape& s, const Window& window, Int64& first, Int64& last)
{
    if (s.IsEmpty() || window.IsEmpty())
        return false;
    first = std::max(CeilHalf(s.top), window.top);
    last = std::min(FloorHalf(s.bottom), window.bottom - 1);
    return first <= last;
}

// The counter-clockwise (on the screen) sweep from ray s to ray e about the
// origin, in doubled coordinates.
class Sector {
public:
    Sector(Int64 sx, Int64 sy, Int64 ex, Int64 ey)
    {
        if (sx == 0 && sy == 0)
            sx = 1;
        if (ex == 0 && ey == 0)
            ex = 1;
        m_sx = sx, m_sy = sy, m_ex = ex, m_ey = ey;
        const Int128 turn = Ccw(sx, sy, ex, ey);
        if (turn > 0)
            m_Kind = Kind::UnderHalf;
        else if (turn < 0)
            m_Kind = Kind::OverHalf;
        else if (static_cast<Int128>(sx) * ex + static_cast<Int128>(sy) * ey > 0)
            m_Kind = Kind::Full;
        else
            m_Kind = Kind::Half;
    }

    bool IsFull() const { return m_Kind == Kind::Full; }

    // The doubled offsets pa <= px <= pb of the row at doubled offset py
    // that lie in the sector (its two rays included), as at most two
    // intervals, left to right: two half-plane bounds per row rather than a
    // test per pixel.
    struct RowPart {
        Int64 lo[2];
        Int64 hi[2];
        int count = 0;
        void Add(Int64 l, Int64 h)
        {
            if (l <= h) {
                lo[count] = l;
                hi[count] = h;
                ++count;
            }
        }
    };
    RowPart Part(Int64 py, Int64 pa, Int64 pb) const
    {
        RowPart part;
        Int64 lo = pa, hi = pb;
        switch (m_Kind) {
        case Kind::Full:
            break;
        case Kind::UnderHalf:
            // Ccw(s, p) >= 0 and Ccw(p, e) >= 0.
            Bound(m_sy, static_cast<Int128>(m_sx) * py, false, lo, hi);
            Bound(-m_ey, -static_cast<Int128>(py) * m_ex, false, lo, hi);
            break;
        case Kind::OverHalf:
            // Outside the open wedge Ccw(e, p) > 0 and Ccw(p, s) > 0.
            Bound(m_ey, static_cast<Int128>(m_ex) * py, true, lo, hi);
            Bound(-m_sy, -static_cast<Int128>(py) * m_sx, true, lo, hi);
            if (lo <= hi) {
                part.Add(pa, lo - 1);
                part.Add(hi + 1, pb);
                return part;
            }
            lo = pa, hi = pb;
            break;
        case Kind::Half:
            Bound(m_sy, static_cast<Int128>(m_sx) * py, false, lo, hi);
            break;
        }
        part.Add(lo, hi);
        return part;
    }

private:
    enum class Kind { Full, UnderHalf, OverHalf, Half };

    // Narrows [lo, hi] to the px with k px >= c (strict: k px > c); an
    // empty answer has lo > hi. |c| < 2^127 and |k| < 2^63 keep it exact.
    static void Bound(Int64 k, Int128 c, bool strict, Int64& lo, Int64& hi)
    {
        if (k == 0) {
            if (strict ? !(0 > c) : !(0 >= c))
                lo = hi + 1;
            return;
        }
        // With k > 0: px >= c / k (or >); with k < 0: px <= c / k (or <),
        // that is -px >= -c / -k.
        const Int128 n = k > 0 ? c : -c;
        const Int64 d = k > 0 ? k : -k;
        Int128 q;
        bool exact;
        constexpr Int128 kFits = Int128{1} << 62;
        if (n > -kFits && n < kFits) {
            // 64-bit division where it fits: the 128-bit one is a library call.
            const Int64 q64 = FloorDiv64(static_cast<Int64>(n), d);
            q = q64;
            exact = q64 * d == static_cast<Int64>(n);
        } else {
            q = FloorDiv(n, d);
            exact = q * d == n;
        }
        if (k > 0) {
            const Int128 first = strict || !exact ? q + 1 : q;
            if (first > lo)
                lo = first > hi ? hi + 1 : static_cast<Int64>(first);
        } else {
            const Int128 last = strict && exact ? q - 1 : q;
            if (last < hi)
                hi = last < lo ? lo - 1 : static_cast<Int64>(last);
        }
    }

    // Positive when b lies counter-clockwise of a on the screen (y down).
    static Int128 Ccw(Int64 ax, Int64 ay, Int64 bx, Int64 by)
    {
        return static_cast<Int128>(ay) * bx - static_cast<Int128>(ax) * by;
    }

    Int64 m_sx, m_sy, m_ex, m_ey;
    Kind m_Kind;
};

// The point where the ray from the centre along (dx, dy) meets the ellipse
// with semi-axes a and b.
PointD PointOnEllipse(PointD centre, double a, double b, double dx, double dy)
{
    const double k = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    return {centre.x + k * dx, centre.y + k * dy};
}

}  // namespace

void AddSpan(SpanList& out, const Window& window, Int64 y, Int64 x0, Int64 x1)
{
    if (y < window.top || y >= window.bottom)
        return;
    x0 = std::max(x0, window.left);
    x1 = std::min(x1, window.right);
    if (x0 >= x1)
        return;
    if (!out.empty()) {
        RowSpan& last = out.back();
        if (last.y == y && x0 <= last.x1 && x1 >= last.x0) {
            last.x0 = std::min(last.x0, x0);
            last.x1 = std::max(last.x1, x1);
            return;
        }
    }
    out.push_back({y, x0, x1});
}

std::vector<PolygonEdge>& MakePolygonEdges(const POINT* points, int count, const Window& window)
{
    // Kept per thread, so that a polygon allocates nothing once warm.
    thread_local std::vector<PolygonEdge> edges;
    edges.clear();
    for (int i = 0; i < count; ++i) {
        PolygonEdge edge;
        if (MakeEdge(points[i], points[(i + 1) % count], window, edge))
            edges.push_back(edge);
    }
    std::sort(edges.begin(), edges.end(), [](const PolygonEdge& a, const PolygonEdge& b) { return a.first < b.first; });
    return edges;
}

std::vector<PolygonEdge>& ActivePolygonEdges()
{
    thread_local std::vector<PolygonEdge> active;
    return active;
}

void ScanPolygon(const POINT* points, int count, int fillMode, const Window& window, SpanList& out)
{
    ScanPolygonRows(points, count, fillMode, window,
                    [&](Int64 y, Int64 x0, Int64 x1) { AddSpan(out, window, y, x0, x1); });
}

void ScanCosmeticLine(POINT a, POINT b, const Window& window, SpanList& out)
{
    const Int64 dx = static_cast<Int64>(b.x) - a.x;
    const Int64 dy = static_cast<Int64>(b.y) - a.y;
    if ((dx == 0 && dy == 0) || window.IsEmpty())
        return;
    // Walk the major axis one pixel at a time; pixel i (0 <= i < n) sits on
    // the minor position nearest the exact line, minor0 + floor((2 i d + n)
    // / 2n), a half rounded towards larger coordinates. The end pixel (i = n)
    // is left out.
    const bool xMajor = Abs(dx) >= Abs(dy);
    const Int64 major0 = xMajor ? a.x : a.y;
    const Int64 minor0 = xMajor ? a.y : a.x;
    const Int64 dMajor = xMajor ? dx : dy;
    const Int64 dMinor = xMajor ? dy : dx;
    const Int64 n = Abs(dMajor);
    const Int64 twoN = 2 * n;
    const Int64 step = dMajor > 0 ? 1 : -1;
    const Int64 majorLo = xMajor ? window.left : window.top;
    const Int64 majorHi = xMajor ? window.right : window.bottom;
    const Int64 minorLo = xMajor ? window.top : window.left;
    const Int64 minorHi = xMajor ? window.bottom : window.right;
    auto minorAt = [&](Int64 i) { return minor0 + FloorDiv(static_cast<Int128>(2) * i * dMinor + n, twoN); };

    // Clip the index range to the window: the major coordinate directly,
    // the minor one by search (it is monotone along the line).
    Int64 lo = 0, hi = n;
    if (step > 0) {
        lo = std::max(lo, majorLo - major0);
        hi = std::min(hi, majorHi - major0);
    } else {
        lo = std::max(lo, major0 - majorHi + 1);
        hi = std::min(hi, major0 - majorLo + 1);
    }
    if (lo >= hi)
        return;
    if (dMinor >= 0) {
        lo = FirstTrue(lo, hi, [&](Int64 i) { return minorAt(i) >= minorLo; });
        hi = FirstTrue(lo, hi, [&](Int64 i) { return minorAt(i) >= minorHi; });
    } else {
        lo = FirstTrue(lo, hi, [&](Int64 i) { return minorAt(i) < minorHi; });
        hi = FirstTrue(lo, hi, [&](Int64 i) { return minorAt(i) < minorLo; });
    }
    if (lo >= hi)
        return;

    const Int128 num = static_cast<Int128>(2) * lo * dMinor + n;
    const Int64 q = FloorDiv(num, twoN);
    Int64 rem = static_cast<Int64>(num - static_cast<Int128>(q) * twoN);
    Int64 minor = minor0 + q;
    Int64 major = major0 + lo * step;
    const Int64 twoD = 2 * dMinor;
    Int64 runRow = minor, runFirst = major, runLast = major;
    for (Int64 i = lo; i < hi; ++i) {
        if (!xMajor) {
            AddSpan(out, window, major, minor, minor + 1);
        } else if (minor == runRow) {
            runLast = major;
        } else {
            AddSpan(out, window, runRow, std::min(runFirst, runLast), std::max(runFirst, runLast) + 1);
            runRow = minor;
            runFirst = runLast = major;
        }
        major += step;
        rem += twoD;
        if (rem >= twoN) {
            rem -= twoN;
            ++minor;
        } else if (rem < 0) {
            rem += twoN;
            --minor;
        }
    }
    if (xMajor)
        AddSpan(out, window, runRow, std::min(runFirst, runLast), std::max(runFirst, runLast) + 1);
}

void ScanCapsule(PointD a, PointD b, double halfWidth, const Window& window, SpanList& out)
{
    if (window.IsEmpty() || !(halfWidth > 0))
        return;
    const Capsule capsule(a, b, halfWidth);
    const Int64 first = std::max(CeilClamped(std::min(a.y, b.y) - halfWidth), window.top);
    const Int64 last = std::min(FloorClamped(std::max(a.y, b.y) + halfWidth), window.bottom - 1);
    for (Int64 y = first; y <= last; ++y) {
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        const double yy = static_cast<double>(y);
        capsule.AddDisc(a, yy, lo, hi);
        capsule.AddDisc(b, yy, lo, hi);
        capsule.AddBand(yy, lo, hi);
        if (lo < hi)
            AddSpan(out, window, y, CeilClamped(lo), CeilClamped(hi));
    }
}

BoxShape MakeBoxShape(const RECT& box, Int64 cornerWidth, Int64 cornerHeight)
{
    if (box.right <= box.left || box.bottom <= box.top)
        return BoxShape{};
    BoxShape s;
    s.left = 2 * static_cast<Int64>(box.left) - 1;
    s.right = 2 * static_cast<Int64>(box.right) - 1;
    s.top = 2 * static_cast<Int64>(box.top) - 1;
    s.bottom = 2 * static_cast<Int64>(box.bottom) - 1;
    s.rx = std::min(Abs(cornerWidth), static_cast<Int64>(box.right) - box.left);
    s.ry = std::min(Abs(cornerHeight), static_cast<Int64>(box.bottom) - box.top);
    return s;
}

BoxShape MakeEllipseShape(const RECT& box)
{
    return MakeBoxShape(box, static_cast<Int64>(box.right) - box.left, static_cast<Int64>(box.bottom) - box.top);
}

BoxShape OffsetBoxShape(const BoxShape& shape, Int64 d)
{
    if (shape.IsEmpty())
        return shape;
    BoxShape s = shape;
    s.left -= d;
    s.top -= d;
    s.right += d;
    s.bottom += d;
    s.rx = std::max<Int64>(0, s.rx + d);
    s.ry = std::max<Int64>(0, s.ry + d);
    if (s.IsEmpty())
        return BoxShape{};
    return s;
}

void ScanBoxFill(const BoxShape& shape, const Window& window, SpanList& out)
{
    Int64 first, last;
    if (!BoxRows(shape, window, first, last))
        return;
    for (Int64 y = first; y <= last; ++y) {
        Int64 x0, x1;
        if (FillRow(shape, y, x0, x1))
            AddSpan(out, window, y, x0, x1 + 1);
    }
}

void ScanBoxBoundary(const BoxShape& shape, const Window& window, SpanList& out)
{
    Int64 first, last;
    if (!BoxRows(shape, window, first, last))
        return;
    struct Row {
        bool any;
        Int64 x0, x1;
    };
    auto rowAt = [&](Int64 y) {
        Row r{false, 0, 0};
        r.any = FillRow(shape, y, r.x0, r.x1);
        return r;
    };
    Row above = rowAt(first - 1), here = rowAt(first);
    for (Int64 y = first; y <= last; ++y) {
        const Row below = rowAt(y + 1);
        if (here.any) {
            // Inner pixels have all four neighbours inside: within the runs
            // of the rows above and below, and not at this run's ends.
            const Int64 i0 = std::max({here.x0 + 1, above.x0, below.x0});
            const Int64 i1 = std::min({here.x1 - 1, above.x1, below.x1});
            if (above.any && below.any && i0 <= i1) {
                AddSpan(out, window, y, here.x0, i0);
                AddSpan(out, window, y, i1 + 1, here.x1 + 1);
            } else {
                AddSpan(out, window, y, here.x0, here.x1 + 1);
            }
        }
        above = here;
        here = below;
    }
}

void ScanBoxRing(const BoxShape& shape, int penWidth, const Window& window, SpanList& out)
{
    const BoxShape outer = OffsetBoxShape(shape, penWidth);
    const BoxShape inner = OffsetBoxShape(shape, -static_cast<Int64>(penWidth));
    Int64 first, last;
    if (!BoxRows(outer, window, first, last))
        return;
    for (Int64 y = first; y <= last; ++y) {
        Int64 o0, o1, i0, i1;
        if (!CentreRow(outer, y, o0, o1))
            continue;
        if (CentreRow(inner, y, i0, i1) && std::max(i0, o0) <= std::min(i1, o1)) {
            AddSpan(out, window, y, o0, std::max(i0, o0));
            AddSpan(out, window, y, std::min(i1, o1) + 1, o1 + 1);
        } else {
            AddSpan(out, window, y, o0, o1 + 1);
        }
    }
}

void ScanArc(const RECT& box, POINT start, POINT end, int penWidth, const Window& window, SpanList& out)
{
    const BoxShape shape = MakeEllipseShape(box);
    if (shape.IsEmpty() || window.IsEmpty())
        return;
    // Doubled centre; the sector test works on doubled offsets from it.
    const Int64 cx = (shape.left + shape.right) / 2;
    const Int64 cy = (shape.top + shape.bottom) / 2;
    const Int64 sx = 2 * static_cast<Int64>(start.x) - cx, sy = 2 * static_cast<Int64>(start.y) - cy;
    const Int64 ex = 2 * static_cast<Int64>(end.x) - cx, ey = 2 * static_cast<Int64>(end.y) - cy;
    const Sector sector(sx, sy, ex, ey);

    // The outline's rows and columns; rows at either end that the sector
    // misses are not outlined at all (an arc is mostly a short piece).
    const Int64 grow = penWidth > 1 ? penWidth : 0;
    const Int64 pa = 2 * CeilHalf(shape.left - grow) - cx, pb = 2 * FloorHalf(shape.right + grow) - cx;
    auto missed = [&](Int64 y) { return sector.Part(2 * y - cy, pa, pb).count == 0; };
    Window rows = window;
    rows.top = std::max(rows.top, CeilHalf(shape.top - grow));
    rows.bottom = std::min(rows.bottom, FloorHalf(shape.bottom + grow) + 1);
    while (rows.top < rows.bottom && missed(rows.top))
        ++rows.top;
    while (rows.top < rows.bottom && missed(rows.bottom - 1))
        --rows.bottom;
    // Kept per thread: an arc allocates nothing once warm.
    thread_local SpanList outline;
    outline.clear();
    if (penWidth <= 1)
        ScanBoxBoundary(shape, rows, outline);
    else
        ScanBoxRing(shape, penWidth, rows, outline);
    Int64 partRow = outline.empty() ? 0 : outline.front().y - 1;
    Sector::RowPart part;
    for (const RowSpan& span : outline) {
        if (span.y != partRow) {
            partRow = span.y;
            part = sector.Part(2 * span.y - cy, pa, pb);
        }
        // The columns x0 <= x < x1 of the span in the sector: doubled
        // offsets 2x - cx, within the span's.
        for (int i = 0; i < part.count; ++i) {
            const Int64 lo = std::max(part.lo[i], 2 * span.x0 - cx);
            const Int64 hi = std::min(part.hi[i], 2 * (span.x1 - 1) - cx);
            if (lo <= hi)
                AddSpan(out, window, span.y, CeilHalf(lo + cx), FloorHalf(hi + cx) + 1);
        }
    }

    // Round caps: discs of the pen on the path (the ellipse through the
    // box's outer pixel edges) where the two rays cut it.
    const double a = (static_cast<double>(box.right) - box.left) / 2;
    const double b = (static_cast<double>(box.bottom) - box.top) / 2;
    if (penWidth > 1 && !sector.IsFull() && a > 0 && b > 0) {
        const PointD centre{static_cast<double>(cx) / 2, static_cast<double>(cy) / 2};
        const double h = penWidth / 2.0;
        const PointD p = PointOnEllipse(centre, a, b, static_cast<double>(sx == 0 && sy == 0 ? 1 : sx),
                                        static_cast<double>(sy));
        const PointD q = PointOnEllipse(centre, a, b, static_cast<double>(ex == 0 && ey == 0 ? 1 : ex),
                                        static_cast<double>(ey));
        ScanCapsule(p, p, h, window, out);
        ScanCapsule(q, q, h, window, out);
    }
}

void FlattenBeziers(const POINT* points, int count, std::vector<PointD>& out)
{
    if (!points || count < 4)
        return;
    auto at = [&](int i) { return PointD{static_cast<double>(points[i].x), static_cast<double>(points[i].y)}; };
    out.push_back(at(0));
    for (int k = 0; k + 3 < count; k += 3) {
        const PointD p0 = at(k), p1 = at(k + 1), p2 = at(k + 2), p3 = at(k + 3);
        // Uniform steps leave the curve by at most 3/4 * dd / n^2, dd the
        // larger second difference of the control points.
        const double dd = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                   std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
        const int n = static_cast<int>(std::clamp(std::ceil(std::sqrt(3 * dd)), 1.0, 65536.0));
        for (int i = 1; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            const double u = 1 - t;
            const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            out.push_back({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
        }
        out.push_back(p3);
    }
}

}  // namespace gdi
