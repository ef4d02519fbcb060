// The graded background designs as one pass over the pixels. The designs
// are defined as lines and rings stroked one after another, each over the
// last; here every pixel gets the shade of the stroke that would end on top
// of it, worked out row by row from where the pixel lies (its column, its
// row, the rings or the tilted line through it), so that a row never
// depends on another and bands of rows can be painted apart.
#pragma once

#include "platform/gdi/Pixels.h"
#include "platform/sys/WinTypes.h"

#include <cstdint>
#include <vector>

class CBkg;
class CDC;
class ClipArea;

class CGradedRows {
public:
    // The design of the geometry (1 to 5) over the rectangle, painted where
    // the context's clip lets it (the caller cuts the clip to the rectangle).
    CGradedRows(const CBkg& design, int geom, const RECT& rect, const CDC& dc);

    // The rows that can change: [FirstRow(), EndRow()).
    int FirstRow() const { return m_Bounds.top; }
    int EndRow() const { return m_Bounds.bottom; }
    // Paints the rows [first, end); bands that do not overlap may be
    // painted at the same time.
    void PaintRows(int first, int end) const;

    using Int64 = std::int64_t;

    // Ring n's border grown by half the pen, squared half-sizes in doubled
    // coordinates (2a + 3)^2, (2b + 3)^2: a pixel at doubled offsets
    // (DX, DY) lies inside when DX^2 ry2 + DY^2 rx2 <= rx2 ry2 (circles:
    // DX^2 + DY^2 <= circleLimit).
    struct Ring {
        Int64 rx2 = 0;
        Int64 ry2 = 0;
        __int128 product = -1;
        Int64 circleLimit = -1;
    };

private:
    // A tilted line as stroked, with its ends on whole pixels. Where both
    // ends lie far from the clip's bounds (no end cap or cut reaches into
    // them) the stroke there is a band, whose cut with row y runs from
    // ceil(a.x + (dx (y - a.y) -+ len) / dy); these are estimated as
    // base + y slope and computed as the stroke computes them only where
    // the estimate lies within the margin of a whole number.
    enum class LineKind : std::uint8_t { Band, Level, NearEnds };
    struct Line {
        double base[2];  // the cut's start, then its end, at row 0
        double slope;
        double margin;
        double ax, ay, dx, dy, len;
        double startSign;  // the sign of len in the start's numerator
        Int64 firstRow;    // the rows the stroke spans
        Int64 lastRow;
        LineKind kind;
        POINT a, b;
    };

    static constexpr std::int32_t kUntouched = -1;

    // Each geometry hands the row's shades to a sink: Pixel(x, index) and
    // Run(x0, x1, index), later calls over earlier ones.
    template <class Sink>
    void ShadeRow(Int64 y, const Sink& sink) const;
    template <class Test, class Sink>
    void RingRow(Int64 y, const Sink& sink) const;
    template <class Test, class Sink>
    void RingWalk(Int64 xFrom, Int64 xEnd, int step, Int64 dy2, const Sink& sink) const;
    template <class Sink>
    void TiltedRow(Int64 y, const Sink& sink) const;
    static Int64 BandEnd(const Line& line, double yy, int end);
    void WriteRow(int y, const std::int32_t* shade) const;
    void WriteLevelRow(int y, COLORREF colour) const;
    void CopyRow(int y) const;

    void AddRing(Int64 a, Int64 b);
    void AddSentinelRing();
    void PrepareRings(const CBkg& design, const RECT& rect, bool circles);
    void PrepareTilted(const CBkg& design, const RECT& rect);
    void PrepareLine(Line& line, double gx0, double gx1, double gy0, double gy1) const;

    int m_Geom;
    RECT m_Bounds; // the clip's bounds: every pixel that may change
    const ClipArea* m_Clip;
    DibSurface m_Surface;
    std::vector<COLORREF> m_Shades;      // by index
    std::vector<std::uint32_t> m_Packed; // the same as blue, green, red bytes
    std::vector<BYTE> m_RowBytes;        // left-right: the row in the surface's format

    // Left-right and top-bottom: the index is the column or row from here.
    Int64 m_Left = 0;
    Int64 m_Top = 0;

    // Rings n = 1..count about the centre (X0, Y0) (the pixel edge up and
    // left of that pixel is the true centre); ring n's half-sizes a, b.
    Int64 m_X0 = 0;
    Int64 m_Y0 = 0;
    std::vector<Ring> m_Rings; // [0] unused, then 1..count, then a sentinel
    Int64 m_iRingCount = 0;
    Int64 m_iReach = 0; // no ring reaches a pixel with a doubled offset beyond

    // Tilted lines i = m_FirstLine.. (index i - m_FirstLine), and what finds
    // the lines near a pixel: the line coordinate of (x, y) is
    // m_U0 + x * m_UdX + y * m_UdY.
    std::vector<Line> m_Lines;
    Int64 m_FirstLine = 0;
    double m_U0 = 0, m_UdX = 0, m_UdY = 0;
};
