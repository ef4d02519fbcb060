// Drawing of the DXF entities on a device context, with its current pen and
// brush, points mapped by the caller's matrix.
#include <cmath>
#include <cstring>
#include <string>

#include "imaging/DxfEntity.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

// Nested inserts are drawn at most this deep, and one top-level insert
// draws at most this many block entities: a drawing whose blocks insert
// each other many times over would otherwise grow beyond any bound.
constexpr int kMaxInsertDepth = 16;
constexpr long kMaxNestedEntities = 1000000;
thread_local int tInsertDepth = 0;
thread_local long tNestedBudget = 0;

POINT Map(const CMatrix& m, const CVec& p)
{
    CVec out;
    m.Transform2D(out, p);
    return POINT(TruncToInt(out.x), TruncToInt(out.y));
}

CVec MapReal(const CMatrix& m, const CVec& p)
{
    CVec out;
    m.Transform2D(out, p);
    return out;
}

void Segment(CDC* dc, POINT a, POINT b)
{
    dc->MoveTo(a);
    dc->LineTo(b);
}

// The arc that a polyline's bulge puts between p1 and p2: included angle
// 4 atan(bulge), counter-clockwise for a positive bulge, drawn as 12 pieces.
void DrawBulgeArc(CDC* dc, const CMatrix& m, const CVec& p1, const CVec& p2, double bulge)
{
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double chord = std::sqrt(dx * dx + dy * dy);
    // A zero chord has no direction to put a centre on.
    if (!(chord > 0.0) || !std::isfinite(bulge))
        return;
    const double included = 4.0 * std::atan(bulge);
    const double half = chord / 2.0;
    // The centre's signed distance from the chord's middle along its left
    // normal: half chord times cot(included / 2) = (1 - b^2) / 2b. For an
    // arc of more than a half turn it lies on the other side, and no square
    // root of a difference can go negative.
    const double offset = half * (1.0 - bulge * bulge) / (2.0 * bulge);
    const CVec centre((p1.x + p2.x) / 2.0 - dy / chord * offset, (p1.y + p2.y) / 2.0 + dx / chord * offset, p1.z);
    const double radius = std::sqrt(half * half + offset * offset);
    if (!std::isfinite(radius)) {
        // A bulge too small to tell from a straight piece.
        Segment(dc, Map(m, p1), Map(m, p2));
        return;
    }
    const double start = std::atan2(p1.y - centre.y, p1.x - centre.x);
    constexpr int kPieces = 12;
    POINT previous = Map(m, p1);
    for (int k = 1; k <= kPieces; ++k) {
        const double a = start + included * k / kPieces;
        const CVec p = k == kPieces ? p2 : CVec(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0);
        const POINT next = Map(m, p);
        Segment(dc, previous, next);
        previous = next;
    }
}

}  // namespace

void CDxfPoint::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    if (!dc)
        return;
    // The arms are placed in doubles: a point mapped to the edge of the int
    // range has no room for them.
    const CVec c = MapReal(m, m_Pos);
    auto at = [&c](double dx, double dy) { return POINT(TruncToInt(c.x + dx), TruncToInt(c.y + dy)); };
    Segment(dc, at(-2, -2), at(2, 2));
    Segment(dc, at(2, -2), at(-2, 2));
}

void CDxfLine::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    if (dc)
        Segment(dc, Map(m, m_Start), Map(m, m_End));
}

void CDxfPline::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    const size_t n = m_Vertices.size();
    if (!dc || n < 2)
        return;
    const size_t segments = m_bClosed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const CDxfVertex& a = m_Vertices[i];
        const CDxfVertex& b = m_Vertices[(i + 1) % n];
        if (a.m_Bulge == 0.0)
            Segment(dc, Map(m, a.m_Pos), Map(m, b.m_Pos));
        else
            DrawBulgeArc(dc, m, a.m_Pos, b.m_Pos, a.m_Bulge);
    }
}

void CDxfCircle::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    if (!dc)
        return;
    const CVec c = MapReal(m, m_Center);
    const CVec rim = MapReal(m, CVec(m_Center.x, m_Center.y + m_Radius, 0.0));
    const double r = c.Dist2D(rim);
    dc->Ellipse(TruncToInt(c.x - r), TruncToInt(c.y - r), TruncToInt(c.x + r), TruncToInt(c.y + r));
}

void CDxfArc::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    if (!dc || std::fabs(m_StartAngle - m_EndAngle) < 0.00001)
        return;
    const CVec c = MapReal(m, m_Center);
    const CVec rim = MapReal(m, CVec(m_Center.x + m_Radius, m_Center.y, 0.0));
    const double r = c.Dist2D(rim);
    if (!(r >= 1.0))
        return;
    const double base = RadToDeg(std::atan2(rim.y - c.y, rim.x - c.x));
    const double a1 = base + m_StartAngle;
    const double a2 = base + m_EndAngle;
    const double sweep = a1 > a2 ? a2 + 360.0 - a1 : a2 - a1;
    constexpr int kPoints = 50;
    POINT previous{};
    for (int i = 0; i < kPoints; ++i) {
        const double a = DegToRad(a1 + i * sweep / (kPoints - 1));
        // Device y grows downward.
        const POINT p(TruncToInt(c.x + r * std::cos(a)), TruncToInt(c.y - r * std::sin(a)));
        if (i > 0)
            Segment(dc, previous, p);
        previous = p;
    }
}

void CDxfText::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    if (!dc)
        return;
    // Our contexts never print, so device units are pixels (scale 1).
    const CVec at = MapReal(m, CVec(m_Insert.x, m_Insert.y, 0.0));
    // The cell height follows the matrix's x scale; text is placed by its
    // top, so the insertion point (on the baseline) moves up by about the
    // ascent.
    const int height = TruncToInt(1.0 + std::trunc(1.45 * m.getval(0, 0) * m_Height));
    const double top = at.y - TruncToInt(0.85 * height);
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = m_bItalic ? 1 : 0;
    lf.lfEscapement = lf.lfOrientation = TruncToInt(m_Rotation * 10.0);
    std::memcpy(lf.lfFaceName, m_szFont, strnlen(m_szFont, LF_FACESIZE - 1));
    CFont font;
    if (!font.CreateFontIndirect(&lf)) {
        DxfError("CDxfText::DrawIntoDC, Can't create font indirect");
        return;
    }
    CFont* previous = dc->SelectObject(&font);
    const std::string text = GetDisplayText();
    double left = at.x;
    const int width = dc->GetTextExtent(text).cx;
    if (m_iHJust == 1)
        left -= width / 2;
    else if (m_iHJust == 2)
        left -= width;
    dc->TextOut(TruncToInt(left), TruncToInt(top), text);
    dc->SelectObject(previous);
}

void CDxfInsert::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    if (!dc || !m_pBlock || tInsertDepth >= kMaxInsertDepth)
        return;
    if (tInsertDepth == 0)
        tNestedBudget = kMaxNestedEntities;
    CMatrix full;
    m.Multiply(full, GetTransform());
    ++tInsertDepth;
    m_pBlock->DrawIntoDC(dc, full);
    --tInsertDepth;
}

void CDxfBlock::DrawIntoDC(CDC* dc, const CMatrix& m) const
{
    CMatrix toBase, full;
    toBase.SetTranslate(CVec(-m_Base.x, -m_Base.y, -m_Base.z));
    m.Multiply(full, toBase);
    for (unsigned i = 0; i < m_List.GetEntityCount(); ++i) {
        if (tInsertDepth > 0 && --tNestedBudget < 0)
            return;
        m_List.GetEntityPtr(i)->DrawIntoDC(dc, full);
    }
}
