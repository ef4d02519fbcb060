// The device context: drawing calls on the pixel memory of a 24-bit
// device-independent bitmap (rows bottom-up, padded to four bytes, each
// pixel blue, green, red; y counted from the top).
//
// No Qt and no virtual calls: every operation works straight on the memory
// of the surface it is attached to, so either thread may draw (one context
// on one thread at a time).
//
// Pixel rules (details where they are implemented, Raster.cpp):
// - Pixel (x, y) is centred on the point (x, y). A polygon covers the pixels
//   whose centres lie inside it, a centre on an edge counting when the
//   inside lies to its right or below (the top-left rule).
// - Pens of width 0 or 1 are one pixel wide (cosmetic); LineTo, Polyline
//   and PolyBezier leave out their last pixel. Wider pens are geometric:
//   every pixel whose centre lies within half the width of the path (top-left
//   rule on the border), so round caps and joins.
// - Rectangle, Ellipse and RoundRect take the pixels l..r-1, t..b-1 of the
//   (normalised) box, touching all four sides; curves are filled like a
//   midpoint ellipse drawer, symmetric in both axes. A one-pixel pen
//   outlines the inner border pixels of that shape; a wider pen is centred
//   on the shape's outer pixel edges and so reaches half its width beyond
//   them. Arc follows the same outline.
// - Shapes are filled with the brush first and then outlined with the pen;
//   both go through the raster operation (SetROP2). FillRect, FillSolidRect
//   and SetPixel paint their colour as it is.
// - Every call but the blits honours the clip (SelectClipRgn,
//   IntersectClipRect); the blits copy whole blocks for now. Coordinates may
//   lie anywhere in the int range; shapes are clipped in 64-bit arithmetic
//   before any memory is touched.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Raster.h"
#include "platform/sys/WinTypes.h"

// The pixel memory a device context draws on.
struct DibSurface {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool IsValid() const { return bits && width > 0 && height > 0; }
    // Row y counted from the top.
    BYTE* Row(int y) const { return bits + static_cast<long>(height - 1 - y) * stride; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Raster operations of the blits.
constexpr DWORD SRCCOPY = 0x00CC0020;

// Stretch modes; every canvas uses COLORONCOLOR (nearest sampling).
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Raster operations of pens and brushes.
constexpr int R2_COPYPEN = 13;   // the colour
constexpr int R2_MERGEPEN = 15;  // destination OR the colour

// Background modes of text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// The pixels a context may change: always within its surface. Either a
// rectangle (no region selected, or a region that is one rectangle) or, for
// any other region, a list of runs per row. Code that writes pixels itself
// asks for the visible parts of each run it writes:
//
//     dc.GetClipArea().ForEachSpan(y, x0, x1, [&](int a, int b) { ... });
//
// calls back with the visible parts a <= x < b of [x0, x1) on row y, left to
// right; rows and columns outside the surface never come back.
class ClipArea {
public:
    struct Run {
        int x0;
        int x1;
    };

    // The whole rectangle (cut to the surface); empty clips everything away.
    void SetRect(const RECT& rect, int width, int height);
    // The runs of the table (cut to the surface).
    void SetTable(const gdi::SpanTable& table, int width, int height);
    void IntersectRect(const RECT& rect);

    bool IsRegion() const { return m_bRegion; }
    // Holds every visible pixel; empty when nothing is visible.
    const RECT& GetBounds() const { return m_Bounds; }
    bool IsEmpty() const { return m_Bounds.left >= m_Bounds.right || m_Bounds.top >= m_Bounds.bottom; }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int GetType() const;
    bool Contains(int x, int y) const;

    template <class Visit>
    void ForEachSpan(int y, int x0, int x1, Visit&& visit) const
    {
        if (y < m_Bounds.top || y >= m_Bounds.bottom)
            return;
        if (x0 < m_Bounds.left)
            x0 = m_Bounds.left;
        if (x1 > m_Bounds.right)
            x1 = m_Bounds.right;
        if (x0 >= x1)
            return;
        if (!m_bRegion) {
            visit(x0, x1);
            return;
        }
        const size_t row = static_cast<size_t>(y - m_Bounds.top);
        for (size_t i = m_RowStart[row]; i < m_RowStart[row + 1]; ++i) {
            const Run& run = m_Runs[i];
            const int a = run.x0 > x0 ? run.x0 : x0;
            const int b = run.x1 < x1 ? run.x1 : x1;
            if (a < b)
                visit(a, b);
        }
    }

private:
    struct RowRun {
        int y;
        Run run;
    };
    // Takes the runs (sorted by row, then x): bounds shrunk to them, and
    // runs forming one rectangle become that rectangle.
    void Settle(const std::vector<RowRun>& runs);

    RECT m_Bounds;
    bool m_bRegion = false;
    std::vector<std::uint32_t> m_RowStart;  // per row of the bounds, plus one
    std::vector<Run> m_Runs;
};

class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Points the context at a canvas's memory (a null surface detaches it)
    // and gives it the default state.
    void AttachSurface(const DibSurface& surface);
    const DibSurface& GetSurface() const { return m_Surface; }
    // The default state: black one-pixel pen, white brush, R2_COPYPEN,
    // ALTERNATE, no clip, position (0, 0), nothing saved.
    void Reset();

    // --- Objects and state
    // Each returns the object of its kind selected before (a stock object at
    // first), or null (nothing changes) for an object never made.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    // Selects a copy of the region as the clip; returns its type.
    int SelectObject(CRgn* region);
    // By the object's kind; a region becomes the clip and null comes back.
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    // The state stack: SaveDC returns the new depth (1 for the first);
    // RestoreDC(n) goes back to depth n's state, RestoreDC(-k) k states back.
    int SaveDC();
    bool RestoreDC(int saved);

    int SetROP2(int mode);  // R2_COPYPEN or R2_MERGEPEN; others are refused (0)
    int GetROP2() const { return m_State.rop2; }
    int SetPolyFillMode(int mode);  // ALTERNATE or WINDING; others are refused (0)
    int GetPolyFillMode() const { return m_State.polyFillMode; }
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_State.stretchMode; }

    // --- Clipping
    // A copy of the region (null: no clip); the clip's type, RGN_ERROR for a
    // region never made.
    int SelectClipRgn(const CRgn* region);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect);
    int GetClipBox(RECT* rect) const;
    const ClipArea& GetClipArea() const { return m_State.clip; }

    // --- Pixels and rectangles
    // Outside the surface or the clip: CLR_INVALID.
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF colour);
    bool SetPixelV(int x, int y, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FillSolidRect(const RECT& rect, COLORREF colour);
    // The rectangle as it stands (nothing when right <= left or bottom <= top).
    void FillRect(const RECT* rect, CBrush* brush);

    // --- Lines and curves (the pen)
    POINT MoveTo(int x, int y);
    POINT MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    bool LineTo(int x, int y);
    bool LineTo(POINT point) { return LineTo(point.x, point.y); }
    POINT GetCurrentPosition() const { return m_State.position; }
    // Neither uses nor moves the current position.
    bool Polyline(const POINT* points, int count);
    bool PolyBezier(const POINT* points, int count);  // count = 3n + 1
    // Counter-clockwise on the screen from the ray through start to the ray
    // through end, on the ellipse of the box; start on the ray of end draws
    // the whole ellipse.
    bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    bool Arc(const RECT* box, POINT start, POINT end);

    // --- Shapes (brush, then pen)
    bool Polygon(const POINT* points, int count);
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const RECT* rect);
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const RECT* rect);
    // Corners rounded by an ellipse of width x height.
    bool RoundRect(int left, int top, int right, int bottom, int width, int height);
    bool RoundRect(const RECT* rect, POINT corner);

    // --- Blits
    // Copies a block; the parts outside either surface are left out.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, DWORD rop);
    // Nearest sampling (COLORONCOLOR); a negative width or height on one side
    // mirrors. Destination pixel i of n samples source pixel
    // floor((i + 0.5) * m / n) of m: the centres of the target pixels pick
    // their source pixels, so both halves of a mirrored copy match.
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                    int heightSrc, DWORD rop);

private:
    struct State {
        gdi::PenData pen;
        CPen* pPen = nullptr;
        gdi::BrushData brush;
        CBrush* pBrush = nullptr;
        int rop2 = R2_COPYPEN;
        int polyFillMode = ALTERNATE;
        int stretchMode = COLORONCOLOR;
        POINT position;
        ClipArea clip;
        // Text: the font and how text is placed and coloured.
        CGdiObject* pFont = nullptr;
        COLORREF textColour = RGB(0, 0, 0);
        COLORREF backColour = RGB(255, 255, 255);
        int backMode = OPAQUE;
        UINT textAlign = 0;
    };

    gdi::Window ClipWindow() const;
    void PaintSpans(const gdi::SpanList& spans, COLORREF colour);
    // Draws with the pen's colour, if any: the spans the scan adds to the
    // scratch list.
    template <class Scan>
    void DrawWithPen(Scan&& scan);
    template <class Scan>
    void FillWithBrush(Scan&& scan);
    void FillBlock(gdi::Int64 left, gdi::Int64 top, gdi::Int64 right, gdi::Int64 bottom, COLORREF colour);
    void StrokePolyline(const POINT* points, int count, bool closed);
    void StrokeRealPolyline(const std::vector<gdi::PointD>& points);
    void DrawBoxShape(const gdi::BoxShape& shape);

    DibSurface m_Surface;
    State m_State;
    std::vector<State> m_Saved;
    gdi::SpanList m_Scratch;
};
