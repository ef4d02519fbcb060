// The device context: drawing calls on the pixel memory of a surface (see
// Pixels.h): a canvas's 24-bit device-independent bitmap (rows bottom-up,
// padded to four bytes, each pixel blue, green, red; y counted from the top),
// or a bitmap selected into a memory context: monochrome masks, colour
// bitmaps and 32-bit sections.
//
// No Qt and no virtual calls: every operation works straight on the memory
// of the surface it is attached to, so either thread may draw (one context
// on one thread at a time).
//
// Pixel rules (details where they are implemented: Raster.cpp for lines and
// shapes, Blit.cpp, Blend.cpp, Gradient.cpp, Text.cpp and TextEngine.h):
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
//   both go through the raster operation (SetROP2). FillRect, FillSolidRect,
//   SetPixel, text and gradients paint their colours as they are.
// - On a monochrome surface a colour becomes the nearer of black and white
//   by its luminance (gdi::MonoByte); reading gives black or white.
// - Every call honours the clip (SelectClipRgn, IntersectClipRect) of the
//   context it draws on. Coordinates may lie anywhere in the int range;
//   they are clipped in 64-bit arithmetic before any memory is touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Pixels.h"
#include "platform/gdi/Raster.h"
#include "platform/sys/WinTypes.h"

using ULONG = std::uint32_t;
using COLOR16 = std::uint16_t;

// Raster operations of the blits: the source, and the source AND, OR or
// XOR the destination (per byte: each colour channel, or each mono bit).
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCINVERT = 0x00660046;

// Stretch modes: every mode samples the nearest pixel (COLORONCOLOR).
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

// Text alignment: one horizontal and one vertical flag, or-ed.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// Alpha blending.
constexpr BYTE AC_SRC_OVER = 0;
constexpr BYTE AC_SRC_ALPHA = 1;
struct BLENDFUNCTION {
    BYTE BlendOp = AC_SRC_OVER;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0;
};

// Gradient fills: vertices with 16-bit channels (the 8-bit value is the
// high byte), and triangles or rectangles indexing them.
struct TRIVERTEX {
    LONG x = 0;
    LONG y = 0;
    COLOR16 Red = 0;
    COLOR16 Green = 0;
    COLOR16 Blue = 0;
    COLOR16 Alpha = 0;
};
struct GRADIENT_TRIANGLE {
    ULONG Vertex1 = 0;
    ULONG Vertex2 = 0;
    ULONG Vertex3 = 0;
};
struct GRADIENT_RECT {
    ULONG UpperLeft = 0;
    ULONG LowerRight = 0;
};
constexpr ULONG GRADIENT_FILL_RECT_H = 0;
constexpr ULONG GRADIENT_FILL_RECT_V = 1;
constexpr ULONG GRADIENT_FILL_TRIANGLE = 2;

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
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Points the context at a canvas's memory (a null surface detaches it)
    // and gives it the default state.
    void AttachSurface(const DibSurface& surface);
    const DibSurface& GetSurface() const { return m_Surface; }
    // The default state: black one-pixel pen, white brush, R2_COPYPEN,
    // ALTERNATE, no clip, position (0, 0), the stock system font, black text
    // on an opaque white background aligned top left, nothing saved.
    void Reset();

    // --- Memory contexts
    // Makes this a memory context in the default state holding the 1 x 1
    // default bitmap (which draws nothing); the other context (which may be
    // null) lends nothing but the name. Bitmaps are then selected with
    // SelectObject.
    bool CreateCompatibleDC(const CDC* dc);
    // Lets go of the bitmap or surface; false when there was neither.
    bool DeleteDC();

    // --- Objects and state
    // Each returns the object of its kind selected before (a stock object at
    // first), or null (nothing changes) for an object never made.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    // Memory contexts only: the bitmap becomes the surface, the clip is
    // reset to it, and the bitmap selected before comes back. Null (nothing
    // changes) for a bitmap selected into another context.
    CBitmap* SelectObject(CBitmap* bitmap);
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

    // --- Text state; each setter returns the value before.
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_State.textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_State.backColour; }
    int SetBkMode(int mode);  // TRANSPARENT or OPAQUE; others are refused (0)
    int GetBkMode() const { return m_State.backMode; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_State.textAlign; }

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
    // The colour the pixel got (black or white on a monochrome surface).
    COLORREF SetPixel(int x, int y, COLORREF colour);
    bool SetPixelV(int x, int y, COLORREF colour);
    // Like the platform's, it leaves the colour as the background colour.
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FillSolidRect(const RECT& rect, COLORREF colour);
    // The rectangle as it stands (nothing when right <= left or bottom <= top).
    void FillRect(const RECT* rect, CBrush* brush);
    // Runs of pixels in the colour, through the clip and the raster
    // operation, as a brush fills a shape: for callers that work out a
    // shape's runs themselves.
    void FillSpans(const gdi::SpanList& spans, COLORREF colour);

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

    // --- Text (Text.cpp): one byte per character, read as Latin-1.
    // Written in the text colour at the reference point by the text
    // alignment, whatever the ROP2 mode; an opaque background first fills
    // the text's cell (its extent) with the background colour. The font's
    // escapement turns the text and its cell about the reference point.
    bool TextOut(int x, int y, const char* text, int count);
    bool TextOut(int x, int y, const std::string& text);
    // The width (the sum of the advances) and cell height of the text in the
    // selected font, unturned.
    SIZE GetTextExtent(const char* text, int count) const;
    SIZE GetTextExtent(const std::string& text) const;

    // --- Blits (Blit.cpp)
    // Combines a block of the source into this context by the raster
    // operation (SRCCOPY, SRCAND, SRCPAINT or SRCINVERT); the parts outside
    // either surface are left out. A monochrome source becomes this
    // context's text colour where its bit is 0 and its background colour
    // where it is 1; a colour source on a monochrome surface gives 1 where
    // it has the source context's background colour, 0 elsewhere.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, DWORD rop);
    // As BitBlt, sampling the nearest pixel in every stretch mode: a negative
    // width or height on one side mirrors. Destination pixel i of n samples
    // source pixel floor((i + 0.5) * m / n) of m: the centres of the target
    // pixels pick their source pixels, so both halves of a mirrored copy
    // match. A copy within one surface reads from a copy of its source.
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                    int heightSrc, DWORD rop);
    // Source over destination (Blend.cpp): with the source pixel's colour s
    // and alpha a (per pixel with AC_SRC_ALPHA from a 32-bit source, which
    // holds premultiplied colours; else 255), both first scaled by the
    // constant alpha, each channel d becomes min(255, s + d * (255 - a) / 255)
    // in integers. Sampled as StretchBlt samples; fails for extents below 1,
    // a source rectangle not inside its surface, or a monochrome side.
    bool AlphaBlend(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                    int heightSrc, BLENDFUNCTION blend);

    // --- Gradients (Gradient.cpp): the triangles (GRADIENT_TRIANGLE) or
    // rectangles (GRADIENT_RECT) of the mesh over the vertices, colours
    // interpolated linearly; false for an index outside the vertices or an
    // unknown mode.
    bool GradientFill(const TRIVERTEX* vertices, ULONG vertexCount, const void* mesh, ULONG meshCount, ULONG mode);

private:
    friend class CBitmap;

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
        bool clipped = false;  // false: the clip is the whole surface
        // Text: the font and how text is placed and coloured.
        LOGFONT font;
        CFont* pFont = nullptr;
        COLORREF textColour = RGB(0, 0, 0);
        COLORREF backColour = RGB(255, 255, 255);
        int backMode = OPAQUE;
        UINT textAlign = TA_TOP | TA_LEFT;
    };

    // Points the context at other memory: unclipped states get the whole
    // surface, clipped ones are cut to it.
    void ChangeSurface(const DibSurface& surface);
    // Lets go of the selected bitmap, if any.
    void ReleaseBitmap();
    // Called by a bitmap that goes away while selected here.
    void ForgetBitmap(CBitmap* bitmap);
    gdi::Window ClipWindow() const;
    void PaintSpans(const gdi::SpanList& spans, COLORREF colour, bool merge);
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
    // Text.cpp: the background cell and the glyphs of a text.
    void PaintText(int x, int y, const char* text, int count);
    // Gradient.cpp
    void FillGradientTriangle(const TRIVERTEX& a, const TRIVERTEX& b, const TRIVERTEX& c);
    void FillGradientRect(const TRIVERTEX& a, const TRIVERTEX& b, bool vertical);

    DibSurface m_Surface;
    State m_State;
    std::vector<State> m_Saved;
    gdi::SpanList m_Scratch;
    bool m_bMemoryDC = false;
    CBitmap* m_pBitmap = nullptr;  // the bitmap selected into a memory context
};

namespace gdi {

// The spans with the overlapping runs of each row joined, so that fewer
// pixels are painted twice (a wide line's pieces overlap): what painting
// them in one colour leaves is the same.
void MergeSpans(SpanList& spans);

}  // namespace gdi
