#include "imaging/BkgRows.h"

#include "imaging/Bkg.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Geometry.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Int64 = std::int64_t;
using Int128 = __int128;

// The pens the designs were defined with: rings 3 pixels wide, tilted lines
// 2 pixels wide.
constexpr Int64 kRingPen = 3;
constexpr double kLineHalfWidth = 1.0;

Int64 Square(Int64 v) { return v * v; }

// ceil(v) for the band ends of lines that cross the canvas (|v| far below
// 2^62; the library call is not inlined without SSE4.1).
Int64 CeilToInt64(double v)
{
    const Int64 t = static_cast<Int64>(v);
    return t < v ? t + 1 : t;
}

}  // namespace

// Where the band of a line cut off on row yy starts (end 0) or ends (1),
// rounded up, exactly as the stroke rounds it.
inline CGradedRows::Int64 CGradedRows::BandEnd(const Line& line, double yy, int end)
{
    const double estimate = line.base[end] + yy * line.slope;
    const Int64 up = CeilToInt64(estimate);
    if (up - estimate > line.margin && estimate - static_cast<double>(up - 1) > line.margin)
        return up;
    const double sign = end == 0 ? line.startSign : -line.startSign;
    return CeilToInt64(line.ax + (line.dx * (yy - line.ay) + sign * kLineHalfWidth * line.len) / line.dy);
}

CGradedRows::CGradedRows(const CBkg& design, int geom, const RECT& rect, const CDC& dc)
    : m_Geom(geom), m_Bounds(dc.GetClipArea().GetBounds()), m_Clip(&dc.GetClipArea()), m_Surface(dc.GetSurface())
{
    if (!m_Surface.IsValid() || m_Clip->IsEmpty()) {
        m_Bounds = RECT(0, 0, 0, 0);
        return;
    }
    const double w = static_cast<double>(rect.right) - rect.left;
    const double h = static_cast<double>(rect.bottom) - rect.top;
    m_Left = rect.left;
    m_Top = rect.top;
    switch (geom) {
    case CBkg::kLeftRight:
        // One line per column from left to right inclusive.
        for (Int64 x = rect.left; x <= rect.right; ++x)
            m_Shades.push_back(
                MixColors(design.ShadingWeight((x - rect.left) / (w + 1.0)), design.m_Col1, design.m_Col2));
        break;
    case CBkg::kTopBottom:
        for (Int64 y = rect.top; y <= rect.bottom; ++y)
            m_Shades.push_back(
                MixColors(design.ShadingWeight((y - rect.top) / (h + 1.0)), design.m_Col2, design.m_Col1));
        break;
    case CBkg::kCircular:
    case CBkg::kElliptical:
        PrepareRings(design, rect, geom == CBkg::kCircular);
        break;
    case CBkg::kTilted:
        PrepareTilted(design, rect);
        break;
    default:
        m_Bounds = RECT(0, 0, 0, 0);
        break;
    }
    for (const COLORREF c : m_Shades)
        m_Packed.push_back(GetBValue(c) | GetGValue(c) << 8 | static_cast<std::uint32_t>(GetRValue(c)) << 16);
    if (geom == CBkg::kLeftRight && m_Bounds.left < m_Bounds.right) {
        // Columns of the clip's bounds in the surface's format.
        const int pixelBytes = m_Surface.PixelBytes();
        m_RowBytes.resize(static_cast<size_t>(m_Bounds.right - m_Bounds.left) * pixelBytes);
        for (Int64 x = m_Bounds.left; x < m_Bounds.right; ++x)
            gdi::StoreColour(&m_RowBytes[static_cast<size_t>(x - m_Bounds.left) * pixelBytes], m_Surface.format,
                             m_Shades[static_cast<size_t>(x - m_Left)]);
    }
}

// ---------------------------------------------------------------------------
// Rings
//
// Ring n is the outline, with the 3-pixel pen, of the ellipse in the box
// X0 - a .. X0 + a, Y0 - b .. Y0 + b: in doubled coordinates about the box's
// centre (pixel (x, y) at DX = 2 (x - X0) + 1, DY = 2 (y - Y0) + 1, both odd),
// the pixels inside the border grown by half the pen, (2a + 3, 2b + 3), and
// not inside it shrunk by half the pen. The rings are drawn from the largest
// down, so a pixel keeps the smallest ring that covers it, and that is the
// smallest ring whose grown border holds it: the half-sizes grow by at most
// one pixel from ring to ring, so its shrunk border lies inside the grown
// border of the ring before, which does not hold the pixel.

void CGradedRows::PrepareRings(const CBkg& design, const RECT& rect, bool circles)
{
    const double w = static_cast<double>(rect.right) - rect.left;
    const double h = static_cast<double>(rect.bottom) - rect.top;
    m_X0 = rect.left + static_cast<Int64>(TruncToInt(design.m_Center.x * w));
    m_Y0 = rect.top + static_cast<Int64>(TruncToInt(design.m_Center.y * h));
    m_Rings.assign(1, Ring{});
    m_Shades.assign(1, 0);
    if (circles) {
        const int radius = TruncToInt(std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2)));
        const int rings = TruncToInt(2.0 * radius);
        for (Int64 n = 1; n <= rings; ++n) {
            AddRing(n, n);
            m_Shades.push_back(
                MixColors(design.ShadingWeight(static_cast<double>(n) / rings), design.m_Col2, design.m_Col1));
        }
        AddSentinelRing();
        return;
    }
    if (w <= 0.0 || h <= 0.0) {
        AddSentinelRing();
        return;
    }
    const double theta = std::atan2(h, w);
    const double d = std::sqrt(w * w + h * h) / 2.0;
    const double a = std::cos(theta) * w / 2.0;
    const double b = std::sin(theta) * h / 2.0;
    const double s = std::sqrt(a * a + b * b) / d;
    const Int64 rx = TruncToInt(w * s) + 1;
    const Int64 ry = TruncToInt(h * s) + 1;
    const Int64 m = std::max(rx, ry);
    for (Int64 n = 1; n <= 2 * m; ++n) {
        AddRing(n * rx / m, n * ry / m);
        m_Shades.push_back(MixColors(design.ShadingWeight(static_cast<double>(n) / static_cast<double>(m)),
                                     design.m_Col2, design.m_Col1));
    }
    AddSentinelRing();
}

void CGradedRows::AddRing(Int64 a, Int64 b)
{
    Ring ring;
    if (a > 0 && b > 0) {
        ring.rx2 = Square(2 * a + kRingPen);
        ring.ry2 = Square(2 * b + kRingPen);
        ring.product = static_cast<Int128>(ring.rx2) * ring.ry2;
    } else {
        ring.product = -1; // an empty box draws nothing: holds no pixel
    }
    m_Rings.push_back(ring);
    m_iReach = std::max(m_iReach, std::max(2 * a, 2 * b) + kRingPen);
}

// After the last ring, one that holds every pixel ends each walk.
void CGradedRows::AddSentinelRing()
{
    m_iRingCount = static_cast<Int64>(m_Rings.size()) - 1;
    Ring last;
    last.rx2 = last.ry2 = 0;
    last.product = 0;
    last.circleLimit = std::numeric_limits<Int64>::max();
    m_Rings.push_back(last);
    for (Ring& ring : m_Rings)
        if (ring.product > 0)
            ring.circleLimit = ring.rx2;
}

namespace {

struct CircleTest {
    static bool Holds(const CGradedRows::Ring& ring, Int64 dx2, Int64 dy2) { return dx2 + dy2 <= ring.circleLimit; }
};

struct EllipseTest {
    static bool Holds(const CGradedRows::Ring& ring, Int64 dx2, Int64 dy2)
    {
        return static_cast<Int128>(dx2) * ring.ry2 + static_cast<Int128>(dy2) * ring.rx2 <= ring.product;
    }
};

// Where the shades go: their indexes into a row of the clip's bounds (then
// written where the clip lets them show), or their colours straight into a
// 24-bit row that the clip leaves whole.
struct IndexSink {
    std::int32_t* shade;  // indexed by column
    void Pixel(Int64 x, std::int32_t n) const { shade[x] = n; }
    void Run(Int64 x0, Int64 x1, std::int32_t n) const
    {
        for (Int64 x = x0; x < x1; ++x)
            shade[x] = n;
    }
};

struct BgrSink {
    BYTE* row;  // indexed by column
    const std::uint32_t* packed;
    void Pixel(Int64 x, std::int32_t n) const
    {
        const std::uint32_t colour = packed[n];  // a local: the stores cannot change it
        std::memcpy(row + 3 * x, &colour, 3);
    }
    void Run(Int64 x0, Int64 x1, std::int32_t n) const
    {
        if (x0 >= x1)
            return;
        // Four bytes at a time, the fourth rewritten with the next pixel;
        // the last pixel takes three (its neighbour may keep another shade).
        const std::uint32_t colour = packed[n];
        BYTE* p = row + 3 * x0;
        for (Int64 x = x0; x < x1 - 1; ++x, p += 3)
            std::memcpy(p, &colour, 4);
        std::memcpy(p, &colour, 3);
    }
};

}  // namespace

// Pixels xFrom, xFrom + step, ... up to xEnd (excluded), moving away from
// the centre column, so that the ring only ever grows. Answers the column
// after the last pixel a ring holds.
template <class Test, class Sink>
void CGradedRows::RingWalk(Int64 xFrom, Int64 xEnd, int step, Int64 dy2, const Sink& sink) const
{
    const Ring* rings = m_Rings.data();
    Int64 dx = step > 0 ? 2 * (xFrom - m_X0) + 1 : 2 * (m_X0 - xFrom) - 1;
    if (xFrom == xEnd || dx > m_iReach)
        return;
    // The first ring holding the first pixel (the sentinel holds all).
    Int64 n = 1, hi = m_iRingCount + 1;
    while (n < hi) {
        const Int64 mid = n + (hi - n) / 2;
        if (Test::Holds(rings[mid], dx * dx, dy2))
            hi = mid;
        else
            n = mid + 1;
    }
    for (Int64 x = xFrom; x != xEnd; x += step, dx += 2) {
        const Int64 dx2 = dx * dx;
        while (!Test::Holds(rings[n], dx2, dy2))
            ++n;
        if (n > m_iRingCount)
            return;
        sink.Pixel(x, static_cast<std::int32_t>(n));
    }
}

template <class Test, class Sink>
void CGradedRows::RingRow(Int64 y, const Sink& sink) const
{
    const Int64 dy = std::abs(2 * (y - m_Y0) + 1);
    if (m_iRingCount < 1 || dy > m_iReach)
        return;
    const Int64 left = m_Bounds.left, right = m_Bounds.right;
    // Right of the centre, then left of it, each walked outward.
    const Int64 start = std::clamp(m_X0, left, right);
    RingWalk<Test>(start, right, 1, dy * dy, sink);
    RingWalk<Test>(start - 1, left - 1, -1, dy * dy, sink);
}

// ---------------------------------------------------------------------------
// Tilted lines
//
// Line i runs from (-L, i) to (L, i) (moved by the rectangle's corner),
// turned about the rectangle's centre and cut to whole pixels, stroked 2
// pixels wide; later lines (larger i) are drawn over earlier ones. Inside the
// rectangle each stroke is the band within 1 of its line, whose cut with a
// row is computed exactly as the stroke's is, so a pixel gets the largest i
// whose band holds it. The lines that can reach a pixel lie within 2.5 of
// it before the ends were cut (each end moved by less than one pixel in x
// and y), so a row looks only at the lines its ends' coordinates bracket.

void CGradedRows::PrepareTilted(const CBkg& design, const RECT& rect)
{
    const double w = static_cast<double>(rect.right) - rect.left;
    const double h = static_cast<double>(rect.bottom) - rect.top;
    const double length = 2.0 * std::max(w, h);
    if (!(length > 0.0)) {
        m_Bounds = RECT(0, 0, 0, 0);
        return;
    }
    const CVec pivot((rect.left + static_cast<double>(rect.right)) / 2.0,
                     (rect.top + static_cast<double>(rect.bottom)) / 2.0, 0.0);
    const double angle = DegToRad(design.m_DegsAngle);
    // The line coordinate of a pixel: its y turned back about the pivot.
    const double c = std::cos(angle), s = std::sin(angle);
    m_UdX = -s;
    m_UdY = c;
    m_U0 = pivot.y - rect.top + s * pivot.x - c * pivot.y;
    const Int64 first = TruncToInt(-length);
    const Int64 end = TruncToInt(length);
    // Only the lines that can reach the clip's bounds.
    double uLo = 1e300, uHi = -1e300;
    for (const double x : {double(m_Bounds.left), double(m_Bounds.right - 1)})
        for (const double y : {double(m_Bounds.top), double(m_Bounds.bottom - 1)}) {
            const double u = m_U0 + x * m_UdX + y * m_UdY;
            uLo = std::min(uLo, u);
            uHi = std::max(uHi, u);
        }
    m_FirstLine = std::max<Int64>(first, static_cast<Int64>(std::floor(uLo)) - 3);
    const Int64 lastLine = std::min<Int64>(end - 1, static_cast<Int64>(std::ceil(uHi)) + 3);
    // The bounds grown by 2 pixels: ends beyond them, 2 pixels along the
    // line, never cut or cap a pixel inside.
    const double gx0 = m_Bounds.left - 2.0, gx1 = m_Bounds.right + 1.0;
    const double gy0 = m_Bounds.top - 2.0, gy1 = m_Bounds.bottom + 1.0;
    for (Int64 i = m_FirstLine; i <= lastLine; ++i) {
        CVec from(-length + rect.left, i + static_cast<double>(rect.top), 0.0);
        CVec to(length + rect.left, i + static_cast<double>(rect.top), 0.0);
        from.RotateAbout2D(angle, pivot);
        to.RotateAbout2D(angle, pivot);
        Line line{};
        line.a = POINT(TruncToInt(from.x), TruncToInt(from.y));
        line.b = POINT(TruncToInt(to.x), TruncToInt(to.y));
        PrepareLine(line, gx0, gx1, gy0, gy1);
        m_Lines.push_back(line);
        m_Shades.push_back(
            MixColors(design.ShadingWeight(static_cast<double>(i) / length), design.m_Col1, design.m_Col2));
    }
}

void CGradedRows::PrepareLine(Line& line, double gx0, double gx1, double gy0, double gy1) const
{
    line.ax = line.a.x;
    line.ay = line.a.y;
    line.dx = static_cast<double>(line.b.x) - line.a.x;
    line.dy = static_cast<double>(line.b.y) - line.a.y;
    line.len = std::sqrt(line.dx * line.dx + line.dy * line.dy);
    line.firstRow = static_cast<Int64>(std::ceil(std::min(line.ay, static_cast<double>(line.b.y)) - kLineHalfWidth));
    line.lastRow = static_cast<Int64>(std::floor(std::max(line.ay, static_cast<double>(line.b.y)) + kLineHalfWidth));
    bool far = line.len > 0;
    for (const double x : {gx0, gx1})
        for (const double y : {gy0, gy1}) {
            const double along = (x - line.ax) * line.dx + (y - line.ay) * line.dy;
            if (!(along > 2.0 * line.len && along < line.len * line.len - 2.0 * line.len))
                far = false;
        }
    if (!far) {
        line.kind = LineKind::NearEnds;
        return;
    }
    if (line.dy == 0) {
        line.kind = LineKind::Level;
        return;
    }
    line.kind = LineKind::Band;
    // A larger dy starts the band with -len, a smaller one with +len.
    line.startSign = line.dy > 0 ? -1.0 : 1.0;
    line.slope = line.dx / line.dy;
    const double shift = kLineHalfWidth * line.len / line.dy;
    const double atRow0 = line.ax - line.dx * line.ay / line.dy;
    line.base[0] = atRow0 + line.startSign * shift;
    line.base[1] = atRow0 - line.startSign * shift;
    // The estimate is a few roundings off its terms' size; far more margin.
    const double size = std::abs(line.ax) + std::abs(atRow0) + std::abs(shift) +
                        std::max(std::abs(gy0), std::abs(gy1)) * std::abs(line.slope) + 1.0;
    line.margin = 1e-11 * size;
}

template <class Sink>
void CGradedRows::TiltedRow(Int64 y, const Sink& sink) const
{
    const Int64 left = m_Bounds.left, right = m_Bounds.right;
    if (m_Lines.empty())
        return;
    const double u0 = m_U0 + left * m_UdX + y * m_UdY;
    const double u1 = u0 + (right - 1 - left) * m_UdX;
    const Int64 lastIndex = static_cast<Int64>(m_Lines.size()) - 1;
    const Int64 lo = std::max<Int64>(0, static_cast<Int64>(std::floor(std::min(u0, u1))) - 3 - m_FirstLine);
    const Int64 hi = std::min<Int64>(lastIndex, static_cast<Int64>(std::ceil(std::max(u0, u1))) + 3 - m_FirstLine);
    const double yy = static_cast<double>(y);
    for (Int64 k = lo; k <= hi; ++k) {
        const Line& line = m_Lines[k];
        if (y < line.firstRow || y > line.lastRow)
            continue;
        Int64 x0 = left, x1 = right;
        if (line.kind == LineKind::Band) {
            x0 = std::max(x0, BandEnd(line, yy, 0));
            x1 = std::min(x1, BandEnd(line, yy, 1));
        } else if (line.kind == LineKind::Level) {
            // A level band keeps its top edge and leaves its bottom one.
            const double ry = yy - line.ay;
            if (ry < -kLineHalfWidth || ry >= kLineHalfWidth)
                continue;
        } else {
            // Near an end (small canvases): the stroke's own cut of this row.
            thread_local gdi::SpanList spans;
            spans.clear();
            const gdi::Window row{left, y, right, y + 1};
            gdi::ScanCapsule({line.ax, line.ay}, {double(line.b.x), double(line.b.y)}, kLineHalfWidth, row, spans);
            for (const gdi::RowSpan& span : spans)
                sink.Run(span.x0, span.x1, static_cast<std::int32_t>(k));
            continue;
        }
        sink.Run(x0, x1, static_cast<std::int32_t>(k));
    }
}

// ---------------------------------------------------------------------------
// Painting

template <class Sink>
void CGradedRows::ShadeRow(Int64 y, const Sink& sink) const
{
    switch (m_Geom) {
    case CBkg::kCircular:
        RingRow<CircleTest>(y, sink);
        break;
    case CBkg::kElliptical:
        RingRow<EllipseTest>(y, sink);
        break;
    case CBkg::kTilted:
        TiltedRow(y, sink);
        break;
    default:
        break;
    }
}

// The shades of the row's pixels that have one, where the clip lets them
// show.
void CGradedRows::WriteRow(int y, const std::int32_t* shade) const
{
    BYTE* row = m_Surface.Row(y);
    const int left = m_Bounds.left;
    const int pixelBytes = m_Surface.PixelBytes();
    m_Clip->ForEachSpan(y, left, m_Bounds.right, [&](int a, int b) {
        BYTE* p = row + static_cast<long>(a) * pixelBytes;
        for (int x = a; x < b; ++x, p += pixelBytes)
            if (const std::int32_t i = shade[x - left]; i >= 0)
                gdi::StoreColour(p, m_Surface.format, m_Shades[static_cast<size_t>(i)]);
    });
}

// One colour across the row.
void CGradedRows::WriteLevelRow(int y, COLORREF colour) const
{
    BYTE* row = m_Surface.Row(y);
    const int pixelBytes = m_Surface.PixelBytes();
    const gdi::SolidPainter paint(colour, m_Surface.format, false);
    m_Clip->ForEachSpan(y, m_Bounds.left, m_Bounds.right,
                        [&](int a, int b) { paint(row + static_cast<long>(a) * pixelBytes, b - a); });
}

// The same bytes on every row.
void CGradedRows::CopyRow(int y) const
{
    BYTE* row = m_Surface.Row(y);
    const int pixelBytes = m_Surface.PixelBytes();
    const int left = m_Bounds.left;
    m_Clip->ForEachSpan(y, left, m_Bounds.right, [&](int a, int b) {
        std::memcpy(row + static_cast<long>(a) * pixelBytes,
                    m_RowBytes.data() + static_cast<size_t>(a - left) * pixelBytes,
                    static_cast<size_t>(b - a) * pixelBytes);
    });
}

void CGradedRows::PaintRows(int first, int end) const
{
    first = std::max(first, static_cast<int>(m_Bounds.top));
    end = std::min(end, static_cast<int>(m_Bounds.bottom));
    if (first >= end || m_Bounds.left >= m_Bounds.right)
        return;
    if (m_Geom == CBkg::kTopBottom) {
        for (int y = first; y < end; ++y)
            WriteLevelRow(y, m_Shades[static_cast<size_t>(y - m_Top)]);
        return;
    }
    if (m_Geom == CBkg::kLeftRight) {
        for (int y = first; y < end; ++y)
            CopyRow(y);
        return;
    }
    if (m_Surface.format == PixelFormat::Bgr24 && !m_Clip->IsRegion()) {
        for (int y = first; y < end; ++y)
            ShadeRow(y, BgrSink{m_Surface.Row(y), m_Packed.data()});
        return;
    }
    const size_t width = static_cast<size_t>(m_Bounds.right - m_Bounds.left);
    std::vector<std::int32_t> shade(width);
    for (int y = first; y < end; ++y) {
        std::fill(shade.begin(), shade.end(), kUntouched);
        ShadeRow(y, IndexSink{shade.data() - m_Bounds.left});
        WriteRow(y, shade.data());
    }
}
