#include "platform/gdi/GdiObjects.h"

#include <algorithm>
#include <utility>

bool CGdiObject::DeleteObject()
{
    if (m_bStock)
        return true;
    const bool existed = m_bCreated;
    m_bCreated = false;
    return existed;
}

CPen::CPen(int style, int width, COLORREF colour) : CGdiObject(Kind::Pen) { CreatePen(style, width, colour); }

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    if (IsStock())
        return false;
    m_Data = gdi::PenData{style, std::max(width, 0), colour & 0xFFFFFF};
    SetCreated();
    return true;
}

CBrush::CBrush(COLORREF colour) : CGdiObject(Kind::Brush) { CreateSolidBrush(colour); }

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    if (IsStock())
        return false;
    m_Data = gdi::BrushData{false, colour & 0xFFFFFF};
    SetCreated();
    return true;
}

bool CRgn::SetShape(gdi::RegionPtr shape)
{
    if (!shape)
        return false;
    m_Shape = std::move(shape);
    SetCreated();
    return true;
}

bool CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return SetShape(gdi::MakeRectRegion(RECT(left, top, right, bottom)));
}

bool CRgn::CreateRectRgnIndirect(const RECT* rect) { return rect && SetShape(gdi::MakeRectRegion(*rect)); }

bool CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return SetShape(gdi::MakeEllipseRegion(RECT(left, top, right, bottom)));
}

bool CRgn::CreateEllipticRgnIndirect(const RECT* rect) { return rect && SetShape(gdi::MakeEllipseRegion(*rect)); }

bool CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return SetShape(gdi::MakePolygonRegion(points, count, fillMode));
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a || !a->IsCreated() || (mode != RGN_COPY && (!b || !b->IsCreated())))
        return RGN_ERROR;
    if (!SetShape(gdi::CombineRegions(a->m_Shape, b ? b->m_Shape : nullptr, mode)))
        return RGN_ERROR;
    return gdi::RegionType(*m_Shape);
}

bool CRgn::PtInRegion(int x, int y) const { return IsCreated() && gdi::RegionContains(*m_Shape, x, y); }

bool CRgn::DeleteObject()
{
    m_Shape.reset();
    return CGdiObject::DeleteObject();
}

// Made once, never changed afterwards, so both threads may select them.
struct StockObjects {
    CBrush whiteBrush{RGB(255, 255, 255)};
    CBrush blackBrush{RGB(0, 0, 0)};
    CBrush nullBrush;
    CPen whitePen{PS_SOLID, 0, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 0, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 0, RGB(0, 0, 0)};

    StockObjects()
    {
        nullBrush.m_Data.hollow = true;
        nullBrush.SetCreated();
        for (CGdiObject* object : {static_cast<CGdiObject*>(&whiteBrush), static_cast<CGdiObject*>(&blackBrush),
                                   static_cast<CGdiObject*>(&nullBrush), static_cast<CGdiObject*>(&whitePen),
                                   static_cast<CGdiObject*>(&blackPen), static_cast<CGdiObject*>(&nullPen)})
            object->m_bStock = true;
    }
};

CGdiObject* GetStockObject(int index)
{
    static StockObjects stock;
    switch (index) {
    case WHITE_BRUSH:
        return &stock.whiteBrush;
    case BLACK_BRUSH:
        return &stock.blackBrush;
    case NULL_BRUSH:
        return &stock.nullBrush;
    case WHITE_PEN:
        return &stock.whitePen;
    case BLACK_PEN:
        return &stock.blackPen;
    case NULL_PEN:
        return &stock.nullPen;
    default:
        return nullptr;
    }
}
