/*
 * Implements the Create and Delete calls of pens, brushes, fonts and regions, and the process-wide
 * stock objects. Each Create call stores its settings in the object and marks it made through
 * SetCreated. Objects flagged stock refuse to be made again, and DeleteObject leaves them made.
 * Regions hold a shape built by the gdi region helpers, and a call that yields no shape fails. The
 * stock set is built once on first use and handed out by address.
 */
#include "platform/gdi/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <utility>

bool CGdiObject::DeleteObject()
{
    // A stock object reports success but stays made, so a caller's delete cannot empty the shared
    // stock set.
    if (m_bStock)
        return true;
    // Returns whether something was made, so a second delete of the same object returns false.
    const bool existed = m_bCreated;
    m_bCreated = false;
    return existed;
}

CPen::CPen(int style, int width, COLORREF colour) : CGdiObject(Kind::Pen) { CreatePen(style, width, colour); }

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    if (IsStock())
        return false;
    // A width of -3 is stored as 0, a cosmetic pen. The colour keeps only its low 24 bits.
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

bool CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font || IsStock())
        return false;
    m_Data = *font;
    // Cut the name within its field even when the caller left no terminator.
    const size_t length = strnlen(font->lfFaceName, LF_FACESIZE - 1);
    // Zeroing all 32 bytes first leaves at most 31 name characters followed by zeros. An
    // unterminated 40-character name keeps its first 31 characters, and byte 31 is 0.
    std::memset(m_Data.lfFaceName, 0, LF_FACESIZE);
    std::memcpy(m_Data.lfFaceName, font->lfFaceName, length);
    SetCreated();
    return true;
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* faceName)
{
    // The LOGFONT member initialisers zero every field, the face name included, so a null or short
    // faceName still gives a terminated name.
    LOGFONT font;
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::memcpy(font.lfFaceName, faceName, strnlen(faceName, LF_FACESIZE - 1));
    return CreateFontIndirect(&font);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    if (!IsCreated())
        return 0;
    // A null font still returns the size once the font is made, so a caller can ask for the size
    // alone.
    if (font)
        *font = m_Data;
    return static_cast<int>(sizeof(LOGFONT));
}

bool CRgn::SetShape(gdi::RegionPtr shape)
{
    // A null shape fails and leaves the previous shape and the created flag as they were.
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
    // a must be made. b must also be made for every mode except RGN_COPY, where it may be null.
    if (!a || !a->IsCreated() || (mode != RGN_COPY && (!b || !b->IsCreated())))
        return RGN_ERROR;
    // Both inputs are read before SetShape replaces m_Shape, which lets a or b be this region.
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
    CFont systemFont;
    CBitmap defaultBitmap;

    StockObjects()
    {
        // No Create call makes a hollow brush, so the null brush, the system font and the default
        // bitmap are filled in field by field. The bitmap's null bits leave its surface invalid.
        nullBrush.m_Data.hollow = true;
        nullBrush.SetCreated();
        // A bold sans-serif face with a 16-pixel cell.
        systemFont.m_Data.lfHeight = 16;
        systemFont.m_Data.lfWeight = FW_BOLD;
        std::strcpy(systemFont.m_Data.lfFaceName, "System");
        systemFont.SetCreated();
        defaultBitmap.m_Surface = DibSurface{nullptr, 1, 1, 4, PixelFormat::Mono8};
        defaultBitmap.SetCreated();
        // Flagging stock comes last because the member constructors above call CreatePen and
        // CreateSolidBrush, and both refuse stock objects.
        for (CGdiObject* object : {static_cast<CGdiObject*>(&whiteBrush), static_cast<CGdiObject*>(&blackBrush),
                                   static_cast<CGdiObject*>(&nullBrush), static_cast<CGdiObject*>(&whitePen),
                                   static_cast<CGdiObject*>(&blackPen), static_cast<CGdiObject*>(&nullPen),
                                   static_cast<CGdiObject*>(&systemFont), static_cast<CGdiObject*>(&defaultBitmap)})
            object->m_bStock = true;
    }
};

namespace {

StockObjects& Stock()
{
    // Built on the first call; the language makes this initialisation thread-safe.
    static StockObjects stock;
    return stock;
}

}  // namespace

CBitmap* gdi::DefaultBitmap() { return &Stock().defaultBitmap; }

CGdiObject* GetStockObject(int index)
{
    StockObjects& stock = Stock();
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
    case SYSTEM_FONT:
        return &stock.systemFont;
    // The default bitmap has no index here and is reached through gdi::DefaultBitmap instead;
    // every other index gives null.
    default:
        return nullptr;
    }
}
