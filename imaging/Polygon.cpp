/*
 * Keeps up to kMaxPolygonVertices vertices in a fixed array and answers containment, overlap and
 * self-crossing questions about them. It also measures their extents and moves them. Drawing maps
 * every vertex to an integer point with MapPolygonPoints, then lets the closed flag choose between
 * a polygon and an open polyline. The output goes to a device context and, alongside it, to a
 * PostScript writer. The file ends with a fixed 256-entry gamma lookup used by both GammaCorrect
 * and CGamma.
 */
#include "imaging/Polygon.h"

#include <algorithm>

#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

// ---------------------------------------------------------------------------
// Building and reading

void CPolygon::AddVertex(const CVec& v)
{
    // The check comes before the store, so a full polygon keeps its 400 vertices and the count
    // never runs past the array.
    if (m_NumVertices >= kMaxPolygonVertices) {
        WalertBox(MB_ICONEXCLAMATION, "AddVertex overflow error");
        return;
    }
    m_Vertices[m_NumVertices++] = v;
}

void CPolygon::AddVertexXYZ(double x, double y, double z) { AddVertex(CVec(x, y, z)); }

CVec CPolygon::GetVertex(unsigned i) const
{
    if (i >= kMaxPolygonVertices) {
        WalertBox(MB_ICONEXCLAMATION, "AddVertex out of range error");
        return m_Vertices[0];
    }
    return m_Vertices[i];
}

// ---------------------------------------------------------------------------
// Tests

bool CPolygon::IsPointInside(const CVec& p) const
{
    return IsPointInPolygon(m_Vertices, static_cast<int>(m_NumVertices), p);
}

bool CPolygon::IsPointInsideXY(double x, double y) const
{
    return IsPointInPolygonXY(m_Vertices, static_cast<int>(m_NumVertices), x, y);
}

bool CPolygon::Overlaps(const CPolygon& other) const
{
    // Containment is tested both ways first; edge crossings alone would miss a polygon lying
    // wholly inside the other.
    for (unsigned i = 0; i < m_NumVertices; ++i)
        if (other.IsPointInside(m_Vertices[i]))
            return true;
    for (unsigned i = 0; i < other.m_NumVertices; ++i)
        if (IsPointInside(other.m_Vertices[i]))
            return true;
    // An empty polygon has no edges, so no crossing can be found.
    if (m_NumVertices == 0 || other.m_NumVertices == 0)
        return false;
    for (unsigned k = 0; k < m_NumVertices; ++k) {
        const CVec& a1 = m_Vertices[k];
        // The index wraps, so the last vertex pairs with vertex 0 and the closing edge takes part
        // whatever IsClosed says.
        const CVec& a2 = m_Vertices[(k + 1) % m_NumVertices];
        for (unsigned l = 0; l < other.m_NumVertices; ++l) {
            const CVec& b1 = other.m_Vertices[l];
            const CVec& b2 = other.m_Vertices[(l + 1) % other.m_NumVertices];
            if (SegmentsIntersect(a1, a2, b1, b2))
                return true;
        }
    }
    return false;
}

bool CPolygon::IsSelfIntersecting() const
{
    if (m_NumVertices < 2)
        return false;
    // Edge (a, a+1) is tested only against edges starting two or more vertices later, which skips
    // the neighbour sharing a vertex; with 4 vertices only edge 0-1 against edge 2-3 is tested.
    for (unsigned a = 0; a + 2 <= m_NumVertices; ++a)
        for (unsigned i = a + 2; i + 2 <= m_NumVertices; ++i)
            if (SegmentsIntersect(m_Vertices[a], m_Vertices[a + 1], m_Vertices[i], m_Vertices[i + 1]))
                return true;
    return false;
}

// ---------------------------------------------------------------------------
// Measuring and moving

void CPolygon::Offset(const CVec& d)
{
    for (unsigned i = 0; i < m_NumVertices; ++i)
        m_Vertices[i] += d;
}

double CPolygon::GetMin(int component) const
{
    double v = 1e20;
    for (unsigned i = 0; i < m_NumVertices; ++i)
        v = std::min(v, m_Vertices[i][static_cast<unsigned>(component)]);
    return v;
}

double CPolygon::GetMax(int component) const
{
    double v = -1e20;
    for (unsigned i = 0; i < m_NumVertices; ++i)
        v = std::max(v, m_Vertices[i][static_cast<unsigned>(component)]);
    return v;
}

// For an empty polygon the sentinels give a size of -2e20 by -2e20.
CVec CPolygon::GetSize() const { return CVec(GetMax(0) - GetMin(0), GetMax(1) - GetMin(1), 0.0); }

CVec CPolygon::GetCenter() const
{
    // The midpoint of the bounding box, not the vertex average; an empty polygon gives (0, 0, 0)
    // as the sentinels cancel.
    return CVec((GetMin(0) + GetMax(0)) / 2.0, (GetMin(1) + GetMax(1)) / 2.0, 0.0);
}

void CPolygon::Shrink(double d)
{
    const CVec centre = GetCenter();
    for (unsigned i = 0; i < m_NumVertices; ++i) {
        // The vector points from the centre out to the vertex; normalized and negated it is a unit
        // step inward, so a d larger than a vertex's distance from the centre carries it past the
        // centre.
        CVec direction = m_Vertices[i] - centre;
        // A vertex at the centre has no direction: Normalize2D leaves the
        // zero vector zero, so the vertex stays.
        direction.Normalize2D();
        direction.Negate();
        m_Vertices[i] += direction * d;
    }
}

void CPolygon::RotateAboutCenter(double radians)
{
    const CVec centre = GetCenter();
    // The four matrices are a translate by minus the centre, a scale of 1 on every axis (which
    // changes nothing), a rotation by radians about axis 2, and a translate back by the centre,
    // all multiplied into m.
    CMatrix toOrigin, scale, rotate, back, m;
    toOrigin.SetTranslate(centre.Negated());
    scale.SetScale(CVec(1.0, 1.0, 1.0));
    rotate.SetRotate(radians, 2);
    back.SetTranslate(centre);
    back.Multiply(m, rotate);
    m.Multiply(m, scale);
    m.Multiply(m, toOrigin);
    for (unsigned i = 0; i < m_NumVertices; ++i)
        m.Transform2D(m_Vertices[i], CVec(m_Vertices[i]));
}

// ---------------------------------------------------------------------------
// Drawing

void DrawPolygon(CDC* dc, CPsOp* ps, const CPolygon& poly, const CPolyDrawStyle& style, const CMatrix& m)
{
    // An empty polygon draws nothing; below, points[0] is read for an open polyline, so at least
    // one point must exist.
    const unsigned n = poly.GetNumVertices();
    if (n == 0)
        return;
    // Truncation turns a width of 1.9 into a 1-pixel pen, and the writer gets the same integer
    // width.
    const int penWidth = TruncToInt(style.m_LineWidth);
    POINT points[kMaxPolygonVertices];
    MapPolygonPoints(poly, m, points);

    const bool closed = poly.IsClosed();
    if (style.m_bFill && !closed)
        gLogger.Log(1, "Warning, trying to fill open polyline");
    CPen pen(PS_SOLID, penWidth, style.m_colLine);
    CBrush fill(style.m_colFill);
    // Without a fill the null stock brush is selected, so Polygon draws only the outline; an open
    // polyline is never filled, only logged.
    CBrush* brush = (style.m_bFill && closed) ? &fill : static_cast<CBrush*>(GetStockObject(NULL_BRUSH));
    // Each of dc and ps is optional; the previous pen and brush are kept so they can be selected
    // back before pen and fill go out of scope.
    CPen* oldPen = dc ? dc->SelectObject(&pen) : nullptr;
    CBrush* oldBrush = dc ? dc->SelectObject(brush) : nullptr;

    if (ps)
        ps->SetLineWidth(penWidth);
    if (closed) {
        if (dc)
            dc->Polygon(points, static_cast<int>(n));
        if (ps) {
            // The vector copy is filled and outlined whatever the fill flag.
            ps->SetColor(style.m_colFill);
            // Fewer than three points write no path, so a two-point closed polygon leaves only the
            // width and colour lines in the file.
            ps->FillPolygon(points, n);
            ps->SetColor(style.m_colLine);
            ps->StrokePolygon(points, n);
        }
    } else {
        if (dc) {
            // A single point only moves the pen; the writer's Polyline also needs two points to
            // write anything.
            dc->MoveTo(points[0]);
            for (unsigned i = 1; i < n; ++i)
                dc->LineTo(points[i]);
        }
        if (ps) {
            ps->SetColor(style.m_colLine);
            ps->Polyline(points, n);
        }
    }
    if (dc) {
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
    }
}

// TruncToInt drops the fraction, so mapped x values 2.9 and -0.5 land on columns 2 and 0; the
// caller's array must hold the polygon's count.
unsigned MapPolygonPoints(const CPolygon& poly, const CMatrix& m, POINT* points)
{
    const unsigned n = poly.GetNumVertices();
    for (unsigned i = 0; i < n; ++i) {
        CVec mapped;
        m.TransformPoint(mapped, poly.GetVertices()[i]);
        points[i] = POINT(TruncToInt(mapped.x), TruncToInt(mapped.y));
    }
    return n;
}

void DrawPolygonTransformed(CDC* dc, CPsOp* ps, const CPolygon& poly, const CPolyDrawStyle& style,
                            const CVec& scale, double angle, const CVec& position)
{
    CMatrix m;
    m.SetScaleRotateTranslate(scale, angle, position);
    DrawPolygon(dc, ps, poly, style, m);
}

// ---------------------------------------------------------------------------
// Gamma

namespace {

// min(255, trunc(256 * (i / 256)^(1 / 2.2))), fixed so that every build
// corrects alike.
constexpr BYTE kGammaTable[256] = {
    0,   20,  28,  33,  38,  42,  46,  49,  52,  55,  58,  61,  63,  66,  68,  70,  72,  74,  76,  78,  80,  82,
    83,  85,  87,  88,  90,  92,  93,  95,  96,  98,  99,  100, 102, 103, 104, 106, 107, 108, 110, 111, 112, 113,
    114, 116, 117, 118, 119, 120, 121, 122, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137,
    138, 139, 140, 141, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 150, 151, 152, 153, 154, 155, 155, 156,
    157, 158, 159, 159, 160, 161, 162, 163, 163, 164, 165, 166, 166, 167, 168, 169, 169, 170, 171, 172, 172, 173,
    174, 175, 175, 176, 177, 177, 178, 179, 180, 180, 181, 182, 182, 183, 184, 184, 185, 186, 186, 187, 188, 188,
    189, 190, 190, 191, 192, 192, 193, 193, 194, 195, 195, 196, 197, 197, 198, 198, 199, 200, 200, 201, 201, 202,
    203, 203, 204, 204, 205, 206, 206, 207, 207, 208, 209, 209, 210, 210, 211, 211, 212, 213, 213, 214, 214, 215,
    215, 216, 217, 217, 218, 218, 219, 219, 220, 220, 221, 221, 222, 223, 223, 224, 224, 225, 225, 226, 226, 227,
    227, 228, 228, 229, 229, 230, 230, 231, 231, 232, 232, 233, 233, 234, 234, 235, 235, 236, 236, 237, 237, 238,
    238, 239, 239, 240, 240, 241, 241, 242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 247, 247, 248, 248, 249,
    249, 250, 250, 250, 251, 251, 252, 252, 253, 253, 254, 254, 255, 255,
};

}  // namespace

// Only the low byte indexes the table, so 256 reads entry 0 and 300 reads entry 44.
BYTE GammaCorrect(unsigned value) { return kGammaTable[value & 0xFF]; }

void CGamma::CorrectColor(COLORREF* c) const
{
    if (!c)
        return;
    *c = RGB(kGammaTable[GetRValue(*c)], kGammaTable[GetGValue(*c)], kGammaTable[GetBValue(*c)]);
}
