// Drawing objects: pens, brushes and regions, and the stock objects.
//
// Objects are plain data. Selecting one into a device context copies its
// settings there (the context keeps the object's address only to hand it
// back from the next SelectObject), so drawing never reads through an
// object; as on the platform, an object must outlive its selection.
#pragma once

#include <memory>

#include "platform/gdi/Region.h"
#include "platform/sys/WinTypes.h"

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
    enum class Kind { Pen, Brush, Font, Region };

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

// The stock object of the index (the constants above), or null.
CGdiObject* GetStockObject(int index);
