// Drawing objects: pens, brushes, fonts, regions and bitmaps, and the stock
// objects.
//
// Pens, brushes and fonts are plain data. Selecting one into a device
// context copies its settings there (the context keeps the object's address
// only to hand it back from the next SelectObject), so drawing never reads
// through an object; as on the platform, an object must outlive its
// selection. A bitmap is pixel memory that one memory context at a time
// draws on; it knows that context, so neither can outlive the other's
// memory.
#pragma once

#include <memory>

#include "platform/gdi/Pixels.h"
#include "platform/gdi/Region.h"
#include "platform/sys/WinTypes.h"

class CDC;

// Pen styles: any style but PS_NULL draws solid.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;

// Polygon fill modes.
constexpr int ALTERNATE = gdi::kAlternate;
constexpr int WINDING = gdi::kWinding;

// Region combination modes and region types.
constexpr int RGN_AND = gdi::kRgnAnd;
constexpr int RGN_OR = gdi::kRgnOr;
constexpr int RGN_XOR = gdi::kRgnXor;
constexpr int RGN_DIFF = gdi::kRgnDiff;
constexpr int RGN_COPY = gdi::kRgnCopy;
constexpr int RGN_ERROR = gdi::kRgnError;
constexpr int NULLREGION = gdi::kNullRegion;
constexpr int SIMPLEREGION = gdi::kSimpleRegion;
constexpr int COMPLEXREGION = gdi::kComplexRegion;

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font, Region, Bitmap };

    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    Kind GetKind() const { return m_Kind; }
    // True once a Create call has made the object (stock objects always).
    bool IsCreated() const { return m_bCreated; }
    bool IsStock() const { return m_bStock; }
    // Forgets what was made; false when nothing was. Stock objects stay.
    bool DeleteObject();

protected:
    explicit CGdiObject(Kind kind) : m_Kind(kind) {}
    ~CGdiObject() = default;
    void SetCreated() { m_bCreated = true; }

private:
    friend struct StockObjects;
    Kind m_Kind;
    bool m_bCreated = false;
    bool m_bStock = false;
};

namespace gdi {
struct PenData {
    int style = PS_SOLID;
    int width = 0;  // 0 and 1: a one-pixel cosmetic pen
    COLORREF colour = RGB(0, 0, 0);
    bool IsNull() const { return style == PS_NULL; }
    bool IsCosmetic() const { return width <= 1; }
};
struct BrushData {
    bool hollow = false;
    COLORREF colour = RGB(255, 255, 255);
};
}  // namespace gdi

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::Pen) {}
    // A negative width counts as 0. Stock pens refuse to be made again.
    CPen(int style, int width, COLORREF colour);
    bool CreatePen(int style, int width, COLORREF colour);
    const gdi::PenData& GetData() const { return m_Data; }

private:
    gdi::PenData m_Data;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::Brush) {}
    explicit CBrush(COLORREF colour);
    // Stock brushes refuse to be made again.
    bool CreateSolidBrush(COLORREF colour);
    const gdi::BrushData& GetData() const { return m_Data; }

private:
    friend struct StockObjects;
    gdi::BrushData m_Data;
};

// A set of pixels, kept as shapes (see Region.h); points may lie anywhere
// in the int range. Rectangles and ellipses cover the pixels l..r-1,
// t..b-1 of their (normalised) boxes, as the drawing calls do.
class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(Kind::Region) {}

    bool CreateRectRgn(int left, int top, int right, int bottom);
    bool CreateRectRgnIndirect(const RECT* rect);
    bool CreateEllipticRgn(int left, int top, int right, int bottom);
    bool CreateEllipticRgnIndirect(const RECT* rect);
    // ALTERNATE or WINDING; false for fewer than three points.
    bool CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // This region becomes a combined with b (b is unused for RGN_COPY, and
    // either may be this region); the type of the result, or RGN_ERROR
    // with this region unchanged.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    bool PtInRegion(int x, int y) const;
    bool PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    bool DeleteObject();

    const gdi::RegionPtr& GetShape() const { return m_Shape; }

private:
    bool SetShape(gdi::RegionPtr shape);
    gdi::RegionPtr m_Shape;
};

// Font weights.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// The description of a font. Text is drawn from these fields: lfHeight
// (positive: the cell height, ascent plus descent, in pixels; negative: the
// character height, the em size; 0: a cell of 16 pixels), lfWeight (600 and
// above is bold; 0 is normal), lfItalic, lfEscapement (tenths of a degree,
// counter-clockwise on the screen, turning the whole text) and lfFaceName.
// The other fields are kept but change nothing.
constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// A font never fails to be made for want of its face: any name finds the
// nearest installed face (Times, Arial and Courier names their
// metric-compatible stand-ins).
class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(Kind::Font) {}
    // The face name is cut to LF_FACESIZE - 1 characters. Stock fonts refuse
    // to be made again.
    bool CreateFontIndirect(const LOGFONT* font);
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const char* faceName);
    // The description's size in bytes, 0 for a font never made.
    int GetLogFont(LOGFONT* font) const;
    const LOGFONT& GetData() const { return m_Data; }

private:
    friend struct StockObjects;
    LOGFONT m_Data;
};

// Pixel memory for a memory device context (CDC::CreateCompatibleDC, then
// SelectObject). Made cleared: black, alpha 0.
class CBitmap : public CGdiObject {
public:
    CBitmap() : CGdiObject(Kind::Bitmap) {}
    ~CBitmap();

    // One plane of 1 bit: a monochrome bitmap; bits, when given, hold its
    // rows top-down, each padded to 16 bits, the leftmost pixel in the
    // highest bit. 24 or 32 bits: a colour bitmap (bits must be null).
    bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // In the format of the context's surface: a colour bitmap for a canvas
    // (or no context), a monochrome one for a fresh memory context, as on
    // the platform.
    bool CreateCompatibleBitmap(const CDC* dc, int width, int height);
    // A device-independent section of 24 or 32 bits per pixel: rows
    // bottom-up for a positive biHeight, top-down for a negative one, each
    // padded to four bytes; *bits (when bits is not null) receives the
    // memory of its first stored row.
    bool CreateDIBSection(const BITMAPINFO* info, void** bits);
    // False while the bitmap is selected into a context (it stays made).
    bool DeleteObject();

    SIZE GetSize() const { return SIZE(m_Surface.width, m_Surface.height); }
    const DibSurface& GetSurface() const { return m_Surface; }

private:
    friend class CDC;
    friend struct StockObjects;
    bool Make(int width, int height, PixelFormat format, bool topDown);

    std::unique_ptr<BYTE[]> m_Memory;
    DibSurface m_Surface;
    CDC* m_pSelectedIn = nullptr;
};

namespace gdi {
// The 1 x 1 monochrome bitmap a fresh memory context holds: it has no
// memory, so nothing is drawn until a bitmap of one's own is selected.
CBitmap* DefaultBitmap();
}  // namespace gdi

// The stock object of the index (the constants above), or null.
CGdiObject* GetStockObject(int index);
