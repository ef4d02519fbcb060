/*
 * Builds the in-memory drawing model and serialises it as DXF group lines, each written as a code
 * line followed by a value line. A layer table maps case-folded names to owned layers and their
 * pens. Entity classes (point, line, polyline, circle, ellipse, arc, text, polyface mesh, polygon
 * mesh, insert) share four operations: writing their groups, normalising by a CDxfFile's offset
 * and scale, rotating about the origin, and reporting an x/y bounding box. Entity lists own deep
 * clones of entities. Blocks hold such a list and cache their extents until their base or contents
 * change.
 */
#include "imaging/DxfEntity.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "imaging/DxfFile.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

// ---------------------------------------------------------------------------
// Message channels

namespace {
// Size of the stack buffer for formatted message text; longer messages are cut to fit by
// vsnprintf.
constexpr size_t kDxfBoxChars = 520;
}  // namespace

// Formats printf-style arguments into a bounded buffer and shows the result through DxfWalertBox
// with no icon, returning that call's result.
int DxfMsgBox(const char* format, ...)
{
    char text[kDxfBoxChars];
    va_list args;
    va_start(args, format);
    // A negative return means an encoding error; the box then shows empty text rather than an
    // uninitialised buffer.
    if (std::vsnprintf(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    va_end(args);
    // The icon-less box of the same caption.
    return DxfWalertBox(0, "%s", text);
}

// Writes formatted text to stderr only in builds without NDEBUG; release builds ignore the
// arguments.
void DxfDebugOut(const char* format, ...)
{
#ifndef NDEBUG
    char text[kDxfBoxChars];
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(text, sizeof text, format, args) >= 0)
        std::fputs(text, stderr);
    va_end(args);
#else
    (void)format;
#endif
}

void DxfError(const char*, ...) {}

double DxfDegToRad(double degrees) { return degrees * kHalfTurn / 180.0; }

// Lower-cases ASCII letters only, so "Walls" and "WALLS" fold to the same key; a null name folds
// to the empty string.
std::string DxfFoldName(const char* name)
{
    std::string folded(name ? name : "");
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// Builds two unit axes that lie in the plane with normal n. Does nothing if either output is null.
void ArbitraryAxis(const CVec& n, CVec* ax, CVec* ay)
{
    if (!ax || !ay)
        return;
    constexpr double kLimit = 1.0 / 64.0;
    const CVec worldY(0.0, 1.0, 0.0);
    const CVec worldZ(0.0, 0.0, 1.0);
    // When n is within 1/64 of the world Z axis in both x and y, crossing with world Z would be
    // nearly degenerate, so world Y is crossed instead.
    if (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit)
        ax->SetCross(worldY, n);
    else
        ax->SetCross(worldZ, n);
    ax->Normalize();
    // ay is n × ax, so ax, ay and n form a right-handed set when n is a unit vector.
    ay->SetCross(n, *ax);
    ay->Normalize();
}

// Maps a colour number to an RGB value. Numbers 1 to 9 come from a table, 250 to 255 are greys,
// and the rest are computed from hue and shade.
COLORREF DxfPaletteColor(int colourNumber)
{
    // Zero, negative and values above 255 all fall back to colour 7.
    if (colourNumber <= 0 || colourNumber > 255)
        colourNumber = 7;
    static constexpr COLORREF kFirst[10] = {
        RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 0, 0),       RGB(120, 120, 120), RGB(200, 200, 200),
    };
    if (colourNumber < 10)
        return kFirst[colourNumber];
    if (colourNumber >= 250) {
        // Indexed by colourNumber - 250, so 250 gives the first grey and 255 the last.
        static constexpr int kGreys[6] = {84, 118, 152, 186, 220, 255};
        const int g = kGreys[colourNumber - 250];
        return RGB(g, g, g);
    }
    // 24 hues in steps of 15 degrees, each in ten shades: a full and a pale
    // form (the other channels raised) of five intensities.
    static constexpr int kMax[10] = {255, 255, 165, 165, 127, 127, 76, 76, 38, 38};
    static constexpr int kMin[10] = {0, 127, 0, 82, 0, 63, 0, 38, 0, 19};
    // Ten consecutive numbers share a hue. For example, 25 gives hue (15/10)*15 = 15 and shade 5,
    // so hi = 127 and lo = 63.
    const int hue = (colourNumber - 10) / 10 * 15;
    const int shade = (colourNumber - 10) % 10;
    const double hi = kMax[shade];
    const double lo = kMin[shade];
    // The hue falls in one of six 60-degree sectors. For 25, sector 0 and f = 0.25, so rise =
    // trunc(63 + 64 * 0.25) = 79 and the result is RGB(127, 79, 63).
    const int sector = hue / 60;
    const double f = (hue - sector * 60) / 60.0;
    const int rise = TruncToInt(lo + (hi - lo) * f);
    const int fall = TruncToInt(lo + (hi - lo) * (1.0 - f));
    const int h = kMax[shade];
    const int l = kMin[shade];
    // In each sector one channel sits at h, one at l, and the third moves between them, rising or
    // falling with f.
    switch (sector) {
    case 0: return RGB(h, rise, l);
    case 1: return RGB(fall, h, l);
    case 2: return RGB(l, h, rise);
    case 3: return RGB(l, fall, h);
    case 4: return RGB(rise, l, h);
    default: return RGB(h, l, fall);
    }
}

// ---------------------------------------------------------------------------
// Layers

namespace {

// Colour 7 always yields a black pen for a new layer's colour pen; other numbers go through the
// palette.
COLORREF LayerPenColor(int colourNumber)
{
    return colourNumber == 7 ? RGB(0, 0, 0) : DxfPaletteColor(colourNumber);
}

}  // namespace

// A new table always starts with layer "0", so lookups have a fallback.
CLayerTable::CLayerTable() { Reset(); }

void CLayerTable::RemoveAll()
{
    m_ByName.clear();
    m_Layers.clear();
}

// Clears the table, then re-adds the default layer "0" with colour 7, style 0 and on.
void CLayerTable::Reset()
{
    RemoveAll();
    AddLayer("0", 7, 0, 1);
}

// Adds a layer, or updates the colour of an existing one with the same folded name. Returns null
// for a null, empty or over-long name, or when the table is full.
CLayer* CLayerTable::AddLayer(const char* name, int colour, int style, BYTE on)
{
    if (!name) {
        DxfError("AddLayer, bad string pointer");
        return nullptr;
    }
    // Scans at most one character past the limit, so an unterminated or very long name is still
    // measured safely and then rejected.
    const size_t len = strnlen(name, kDxfLayerNameChars + 1);
    if (len == 0) {
        DxfError("AddLayer, empty layer name");
        return nullptr;
    }
    if (len > kDxfLayerNameChars) {
        DxfError("AddLayer, layer name too long");
        return nullptr;
    }
    // An existing layer gets only its colour and both pen colours changed. Its style and on flag
    // stay as first added, and its draw pen here takes the palette colour rather than black.
    const auto existing = m_ByName.find(DxfFoldName(name));
    if (existing != m_ByName.end()) {
        CLayer* layer = existing->second;
        layer->m_iColor = colour;
        const COLORREF c = DxfPaletteColor(colour);
        layer->m_DrawPen.SetColor(c);
        layer->m_ColorPen.SetColor(c);
        return layer;
    }
    // The limit applies only to new layers; updating an existing one succeeds even when the table
    // is full.
    if (m_Layers.size() >= kMaxDxfLayers) {
        DxfError("CLayerTable::AddLayer (%s),\ntoo many layers (%d)", name, static_cast<int>(m_Layers.size()));
        return nullptr;
    }
    // The layer lives in a unique_ptr, so its address stays fixed as m_Layers grows. m_ByName can
    // therefore hold raw pointers until RemoveAll.
    auto layer = std::make_unique<CLayer>();
    std::memcpy(layer->m_szName, name, len);
    layer->m_szName[len] = '\0';
    layer->m_bOn = on;
    layer->m_iColor = colour;
    layer->m_iLineStyle = style;
    layer->m_ColorPen.SetColor(LayerPenColor(colour));
    layer->m_ColorPen.SetStyle(style);
    layer->m_DrawPen.SetColor(RGB(0, 0, 0));
    layer->m_DrawPen.SetStyle(style);
    if (style != 0) {
        layer->m_ColorPen.SetWidth(1);
        layer->m_DrawPen.SetWidth(1);
    }
    // The map is filled from layer.get() before the move, because after the move the local pointer
    // is empty.
    m_ByName.emplace(DxfFoldName(layer->m_szName), layer.get());
    m_Layers.push_back(std::move(layer));
    return m_Layers.back().get();
}

// Looks up a layer case-insensitively. A null, empty or unknown name falls back to the first
// layer, which is "0" after Reset; an empty table returns null.
CLayer* CLayerTable::GetLayerPtrFromName(const char* name) const
{
    if (m_Layers.empty()) {
        DxfError("GetLayerPtrFromName, but no layers in table");
        return nullptr;
    }
    if (name && *name) {
        const auto it = m_ByName.find(DxfFoldName(name));
        if (it != m_ByName.end())
            return it->second;
    }
    return m_Layers.front().get();
}

// Because of the fallback above, an unknown name reports the on state of the first layer.
bool CLayerTable::IsLayerOn(const char* name) const
{
    const CLayer* layer = GetLayerPtrFromName(name);
    return layer && layer->m_bOn != 0;
}

// ---------------------------------------------------------------------------
// Group lines

namespace {

// Each group is a code line with a leading space, then the value on its own line; reals use
// printf's %f, so six decimals.
void WriteTextGroup(FILE* f, int code, const char* text) { std::fprintf(f, " %d\n%s\n", code, text); }
void WriteRealGroup(FILE* f, int code, double v) { std::fprintf(f, " %d\n%f\n", code, v); }
void WriteIntGroup(FILE* f, int code, int v) { std::fprintf(f, " %d\n%d\n", code, v); }

// Writes x, y and z under code, code + 10 and code + 20, so code 10 emits groups 10, 20 and 30.
void WritePointGroup(FILE* f, int code, const CVec& p)
{
    WriteRealGroup(f, code, p.x);
    WriteRealGroup(f, code + 10, p.y);
    WriteRealGroup(f, code + 20, p.z);
}

// The drawing's normalisation: points relative to its offset, times its scale.
CVec NormPoint(const CVec& p, const CDxfFile* norm)
{
    // A null drawing leaves the point unchanged. With offset (10, 0, 0) and scale 2, the point
    // (15, 3, 0) becomes (10, 6, 0).
    if (!norm)
        return p;
    const CVec& offset = norm->GetOffset();
    const double s = norm->GetScale();
    return CVec((p.x - offset.x) * s, (p.y - offset.y) * s, (p.z - offset.z) * s);
}

// Lengths are only scaled, not offset.
double NormLength(double length, const CDxfFile* norm) { return norm ? length * norm->GetScale() : length; }

void NormalizeInPlace(CVec& p, const CDxfFile* norm)
{
    const CVec q = NormPoint(p, norm);
    p.Set(q.x, q.y, q.z);
}

void RotateInPlace(CVec& p, double angle) { p.Rotate2D(angle); }

// Min and max of x and y over the points; z of both 0.
void ExtentsXY(CVec* min, CVec* max, const CVec* points, size_t n, double start)
{
    // The box starts inverted, from start down to -start. With no points it stays inverted (min >
    // max), which callers treat as nothing to measure.
    double x0 = start, y0 = start, x1 = -start, y1 = -start;
    for (size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, points[i].x);
        y0 = std::min(y0, points[i].y);
        x1 = std::max(x1, points[i].x);
        y1 = std::max(y1, points[i].y);
    }
    min->Set(x0, y0, 0.0);
    max->Set(x1, y1, 0.0);
}

// Widens [min, max] to include [a, b].
void UnionInto(CVec& min, CVec& max, const CVec& a, const CVec& b)
{
    // Takes the per-axis minimum of min and a and the maximum of max and b, in all three axes.
    min.Set(std::min(min.x, a.x), std::min(min.y, a.y), std::min(min.z, a.z));
    max.Set(std::max(max.x, b.x), std::max(max.y, b.y), std::max(max.z, b.z));
}

}  // namespace

// ---------------------------------------------------------------------------
// CDxfEntity

void CDxfEntity::SetColor(int n)
{
    // Numbers outside 1 to kDxfColorByLayer are ignored, and the previous colour is kept.
    if (n >= 1 && n <= kDxfColorByLayer)
        m_iColor = n;
}

// A null name is rejected and leaves the current layer name in place.
void CDxfEntity::SetLayer(const char* name)
{
    if (!name) {
        DxfError("CDxfEntity::SetLayer, bad pointer:%p", static_cast<const void*>(name));
        return;
    }
    m_pLayerName = name;
}

// An unset or empty layer name is written as layer "0".
const char* CDxfEntity::GetLayerName() const
{
    return (m_pLayerName && *m_pLayerName) ? m_pLayerName : "0";
}

// Writes the layer under group 8. The colour goes under group 62 only when it is not by-layer, so
// by-layer entities carry no colour group.
void CDxfEntity::WriteCommonGroups(FILE* f) const
{
    WriteTextGroup(f, 8, GetLayerName());
    if (m_iColor != kDxfColorByLayer)
        WriteIntGroup(f, 62, m_iColor);
}

// ---------------------------------------------------------------------------
// Point, line

void CDxfPoint::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    // The position is normalised only on output; m_Pos itself is unchanged.
    WriteTextGroup(f, 0, "POINT");
    WriteCommonGroups(f);
    WritePointGroup(f, 10, NormPoint(m_Pos, norm));
}

void CDxfPoint::Normalize(const CDxfFile* norm) { NormalizeInPlace(m_Pos, norm); }

void CDxfPoint::Rotate(double angle)
{
    if (angle != 0.0)
        RotateInPlace(m_Pos, angle);
}

// A point's box is degenerate: min and max are both the position, z included.
void CDxfPoint::GetExtents(CVec* min, CVec* max) const
{
    *min = m_Pos;
    *max = m_Pos;
}

// Start point under 10/20/30, end point under 11/21/31.
void CDxfLine::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    WriteTextGroup(f, 0, "LINE");
    WriteCommonGroups(f);
    WritePointGroup(f, 10, NormPoint(m_Start, norm));
    WritePointGroup(f, 11, NormPoint(m_End, norm));
}

void CDxfLine::Normalize(const CDxfFile* norm)
{
    NormalizeInPlace(m_Start, norm);
    NormalizeInPlace(m_End, norm);
}

void CDxfLine::Rotate(double angle)
{
    if (angle == 0.0)
        return;
    RotateInPlace(m_Start, angle);
    RotateInPlace(m_End, angle);
}

void CDxfLine::GetExtents(CVec* min, CVec* max) const
{
    // Only x and y are measured, and z of both corners is 0.
    const CVec ends[2] = {m_Start, m_End};
    ExtentsXY(min, max, ends, 2, DBL_MAX);
}

// ---------------------------------------------------------------------------
// Polyline

void CDxfPline::AddVertex(const CVec& pos, double bulge, double startWidth, double endWidth)
{
    // Vertices keep insertion order, which is the order they are written in.
    CDxfVertex v;
    v.m_Pos = pos;
    v.m_Bulge = bulge;
    v.m_StartWidth = startWidth;
    v.m_EndWidth = endWidth;
    m_Vertices.push_back(v);
}

void CDxfPline::AddVertexXY(double x, double y, double startWidth, double endWidth)
{
    AddVertex(CVec(x, y, 0.0), 0.0, startWidth, endWidth);
}

void CDxfPline::AddVertexXYZ(double x, double y, double z) { AddVertex(CVec(x, y, z), 0.0, 0.0, 0.0); }

// Applies to the most recently added vertex; does nothing on an empty polyline.
void CDxfPline::SetLastBulge(double bulge)
{
    if (!m_Vertices.empty())
        m_Vertices.back().m_Bulge = bulge;
}

// An index out of range shows a warning, then returns the first vertex, or a default CVec when
// there are none.
CVec CDxfPline::GetVertexAt(unsigned i) const
{
    if (i < m_Vertices.size())
        return m_Vertices[i].m_Pos;
    DxfWalertBox(MB_ICONEXCLAMATION, "GetVertexAt index out of range error:%d", static_cast<int>(i));
    return m_Vertices.empty() ? CVec() : m_Vertices.front().m_Pos;
}

// An index out of range shows a warning and returns width 0.
double CDxfPline::GetStartWidthAt(unsigned i) const
{
    if (i < m_Vertices.size())
        return m_Vertices[i].m_StartWidth;
    DxfWalertBox(MB_ICONEXCLAMATION, "GetStartWidthAt index out of range error:%d", static_cast<int>(i));
    return 0.0;
}

void CDxfPline::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    // An empty polyline writes nothing at all, not even its header.
    if (m_Vertices.empty())
        return;
    WriteTextGroup(f, 0, "POLYLINE");
    WriteCommonGroups(f);
    // The flag adds 1 for closed and 8 for 3D, so a closed 3D polyline writes 9.
    WriteIntGroup(f, 70, (m_bClosed ? 1 : 0) + (m_b3D ? 8 : 0));
    WriteIntGroup(f, 66, 1);
    // The header point carries only the elevation, taken from the first vertex's normalised z; its
    // x and y are 0.
    WritePointGroup(f, 10, CVec(0.0, 0.0, NormPoint(m_Vertices.front().m_Pos, norm).z));
    // Default widths are written only when non-zero.
    if (m_DefStartWidth != 0.0)
        WriteRealGroup(f, 40, NormLength(m_DefStartWidth, norm));
    if (m_DefEndWidth != 0.0)
        WriteRealGroup(f, 41, NormLength(m_DefEndWidth, norm));
    for (const CDxfVertex& v : m_Vertices) {
        WriteTextGroup(f, 0, "VERTEX");
        WriteTextGroup(f, 8, GetLayerName());
        WritePointGroup(f, 10, NormPoint(v.m_Pos, norm));
        // Bulge is a ratio with no length, so it is written without normalisation.
        if (v.m_Bulge != 0.0)
            WriteRealGroup(f, 42, v.m_Bulge);
        if (m_b3D)
            WriteIntGroup(f, 70, 32);
        // Vertex widths are written only when they differ from the polyline defaults. For example,
        // defaults 0 and a vertex start width 0.5 writes group 40 with 0.5 times the scale.
        if (v.m_StartWidth != m_DefStartWidth)
            WriteRealGroup(f, 40, NormLength(v.m_StartWidth, norm));
        if (v.m_EndWidth != m_DefEndWidth)
            WriteRealGroup(f, 41, NormLength(v.m_EndWidth, norm));
    }
    WriteTextGroup(f, 0, "SEQEND");
}

void CDxfPline::Normalize(const CDxfFile* norm)
{
    for (CDxfVertex& v : m_Vertices) {
        NormalizeInPlace(v.m_Pos, norm);
        // Normalising drops every bulge and width, so arcs become straight segments and widths
        // revert to the defaults.
        v.m_Bulge = 0.0;
        v.m_StartWidth = 0.0;
        v.m_EndWidth = 0.0;
    }
}

void CDxfPline::Rotate(double angle)
{
    if (angle == 0.0)
        return;
    for (CDxfVertex& v : m_Vertices)
        RotateInPlace(v.m_Pos, angle);
}

void CDxfPline::GetExtents(CVec* min, CVec* max) const
{
    // An empty polyline leaves the box inverted at ±1e200, so block extents skip it.
    double x0 = 1e200, y0 = 1e200, x1 = -1e200, y1 = -1e200;
    for (const CDxfVertex& v : m_Vertices) {
        x0 = std::min(x0, v.m_Pos.x);
        y0 = std::min(y0, v.m_Pos.y);
        x1 = std::max(x1, v.m_Pos.x);
        y1 = std::max(y1, v.m_Pos.y);
    }
    min->Set(x0, y0, 0.0);
    max->Set(x1, y1, 0.0);
}

// ---------------------------------------------------------------------------
// Circle, ellipse, arc

void CDxfCircle::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    WriteTextGroup(f, 0, "CIRCLE");
    WriteCommonGroups(f);
    WritePointGroup(f, 10, NormPoint(m_Center, norm));
    WriteRealGroup(f, 40, NormLength(m_Radius, norm));
}

void CDxfCircle::Normalize(const CDxfFile* norm)
{
    NormalizeInPlace(m_Center, norm);
    m_Radius = NormLength(m_Radius, norm);
}

// Rotation moves only the centre; a circle has no orientation to change.
void CDxfCircle::Rotate(double angle)
{
    if (angle != 0.0)
        RotateInPlace(m_Center, angle);
}

// The box is the centre ± radius in x and y.
void CDxfCircle::GetExtents(CVec* min, CVec* max) const
{
    min->Set(m_Center.x - m_Radius, m_Center.y - m_Radius, 0.0);
    max->Set(m_Center.x + m_Radius, m_Center.y + m_Radius, 0.0);
}

// Only the centre turns, so the box below stays axis-aligned on the x and y radii.
void CDxfEllipse::Rotate(double angle)
{
    if (angle != 0.0)
        RotateInPlace(m_Center, angle);
}

void CDxfEllipse::GetExtents(CVec* min, CVec* max) const
{
    min->Set(m_Center.x - m_XRadius, m_Center.y - m_YRadius, 0.0);
    max->Set(m_Center.x + m_XRadius, m_Center.y + m_YRadius, 0.0);
}

void CDxfArc::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    WriteTextGroup(f, 0, "ARC");
    WriteCommonGroups(f);
    const CVec c = NormPoint(m_Center, norm);
    // The arc's centre is written with z forced to 0.
    WritePointGroup(f, 10, CVec(c.x, c.y, 0.0));
    WriteRealGroup(f, 40, NormLength(m_Radius, norm));
    WriteRealGroup(f, 50, m_StartAngle);
    WriteRealGroup(f, 51, m_EndAngle);
}

void CDxfArc::Normalize(const CDxfFile* norm)
{
    NormalizeInPlace(m_Center, norm);
    m_Radius = NormLength(m_Radius, norm);
}

// Angles are stored in degrees, so the radian turn is converted before it is added to both ends.
void CDxfArc::Rotate(double angle)
{
    if (angle == 0.0)
        return;
    RotateInPlace(m_Center, angle);
    m_StartAngle += RadToDeg(angle);
    m_EndAngle += RadToDeg(angle);
}

void CDxfArc::GetExtents(CVec* min, CVec* max) const
{
    // The box of the two end points only, as the drawing model has always
    // measured arcs.
    const double a1 = DxfDegToRad(m_StartAngle);
    const double a2 = DxfDegToRad(m_EndAngle);
    const CVec ends[2] = {
        CVec(m_Center.x + m_Radius * std::cos(a1), m_Center.y + m_Radius * std::sin(a1), 0.0),
        CVec(m_Center.x + m_Radius * std::cos(a2), m_Center.y + m_Radius * std::sin(a2), 0.0),
    };
    ExtentsXY(min, max, ends, 2, DBL_MAX);
}

// ---------------------------------------------------------------------------
// Text

CDxfText::CDxfText() = default;

void CDxfText::SetText(const char* text)
{
    // Copies at most kDxfTextChars characters; null or empty text leaves an empty string.
    const size_t len = text ? strnlen(text, kDxfTextChars) : 0;
    if (len)
        std::memcpy(m_szText, text, len);
    m_szText[len] = '\0';
}

// Rewrites %%C or %%c as 'D' and removes %%U or %%u; everything else is copied. For example,
// "%%c25" displays as "D25".
std::string CDxfText::GetDisplayText() const
{
    std::string out;
    for (const char* p = m_szText; *p;) {
        if (p[0] == '%' && p[1] == '%' && (p[2] == 'C' || p[2] == 'c')) {
            out += 'D';
            p += 3;
        } else if (p[0] == '%' && p[1] == '%' && (p[2] == 'U' || p[2] == 'u')) {
            p += 3;
        } else {
            out += *p++;
        }
    }
    return out;
}

void CDxfText::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    WriteTextGroup(f, 0, "TEXT");
    WriteCommonGroups(f);
    WriteRealGroup(f, 40, NormLength(m_Height, norm));
    WriteRealGroup(f, 41, m_WidthFactor);
    WriteTextGroup(f, 1, m_szText);
    WriteIntGroup(f, 72, m_iHJust);
    WriteIntGroup(f, 73, m_iVJust);
    // The insertion point is normalised first, then projected onto the arbitrary axes when the
    // extrusion is not world up.
    CVec insert = NormPoint(m_Insert, norm);
    const CVec up(0.0, 0.0, 1.0);
    if (m_Extrusion != up) {
        // Into the object coordinates of the extrusion's plane.
        CVec ax, ay;
        ArbitraryAxis(m_Extrusion, &ax, &ay);
        // Dot products with ax, ay and the extrusion give the point's coordinates in the extrusion
        // plane.
        insert = CVec(ax.Dot(insert), ay.Dot(insert), m_Extrusion.Dot(insert));
    }
    WritePointGroup(f, 10, insert);
    // The same point is written as both the first and the second alignment point.
    WritePointGroup(f, 11, insert);
    WriteRealGroup(f, 50, m_Rotation);
    WriteRealGroup(f, 210, 0.0);
    WriteRealGroup(f, 220, 0.0);
    WriteRealGroup(f, 230, 1.0);
}

void CDxfText::Normalize(const CDxfFile* norm)
{
    NormalizeInPlace(m_Insert, norm);
    m_Height = NormLength(m_Height, norm);
}

void CDxfText::Rotate(double angle)
{
    if (angle == 0.0)
        return;
    RotateInPlace(m_Insert, angle);
    m_Rotation += RadToDeg(angle);
}

void CDxfText::GetExtents(CVec* min, CVec* max) const
{
    // Estimates width as width factor × height × character count / 2.5. Height 2, factor 1 and 5
    // characters give w = 4.
    const double w = m_WidthFactor * m_Height * (static_cast<double>(std::strlen(m_szText)) / 2.5);
    const double x = m_Insert.x;
    double x0 = x, x1 = x;
    // Horizontal justification 0 extends right, 1 centres (x - 2 to x + 2 for w = 4), and 2
    // extends left; other values give zero width.
    switch (m_iHJust) {
    case 0: x1 = x + w; break;
    case 1: x0 = x - w / 2.0; x1 = x + w / 2.0; break;
    case 2: x0 = x - w; break;
    default: break;
    }
    // The vertical extent is the insertion y ± height, whatever the vertical justification.
    min->Set(x0, m_Insert.y - m_Height, 0.0);
    max->Set(x1, m_Insert.y + m_Height, 0.0);
}

// ---------------------------------------------------------------------------
// Polyface mesh

void CDxfMesh::AddVertexOrFace(const CVec& pos, int flags, const CDxfFace& face)
{
    // Entries flagged with bit 64 become points, and all others become faces.
    if (flags & 64) {
        // Slot 0 is a placeholder, so face indices, which start at 1, address m_Points directly.
        if (m_Points.empty())
            m_Points.emplace_back();  // slot 0
        m_Points.push_back(pos);
    } else {
        m_Faces.push_back(face);
    }
}

// Valid indices run from 1 to m_Points.size() - 1. Index 0, an index past the end, or an empty
// mesh returns a default CVec.
CVec CDxfMesh::GetPoint(unsigned i) const
{
    if (m_Points.empty()) {
        DxfError("Mesh GetPoint(%d), but m_pPoints == NULL", static_cast<int>(i));
        return CVec();
    }
    if (i == 0 || i >= m_Points.size()) {
        DxfError("GetPoint(%d) out of range. Correct values\nfor this mesh are between 1 and %d",
                 static_cast<int>(i), static_cast<int>(m_Points.size() - 1));
        return CVec();
    }
    return m_Points[i];
}

CVec CDxfMesh::GetFaceNormal(unsigned f) const
{
    CVec normal;
    // A face index out of range returns the x axis.
    if (f >= m_Faces.size())
        return CVec(1.0, 0.0, 0.0);
    const CDxfFace& face = m_Faces[f];
    const CVec p1 = GetPoint(static_cast<unsigned>(face.m_Index[0]));
    const CVec p2 = GetPoint(static_cast<unsigned>(face.m_Index[1]));
    // For a quad the third point is corner 3, so the two edges used span the face diagonally from
    // corner 0.
    const CVec p3 = GetPoint(static_cast<unsigned>(face.m_iCount == 4 ? face.m_Index[3] : face.m_Index[2]));
    normal.SetCross(p2 - p1, p3 - p1);
    normal.Normalize();
    return normal;
}

namespace {

// Unit normals count as consistent when parallel or opposite within distance 0.01, so faces wound
// opposite ways can still merge.
bool NormalsConsistent(const CVec& a, const CVec& b)
{
    constexpr double kTolerance = 0.01;
    return a.Dist3D(b) <= kTolerance || a.Dist3D(b.Negated()) <= kTolerance;
}

// Checks only the first m_iCount corners, up to 4.
bool FaceHas(const CDxfFace& face, int index)
{
    for (int k = 0; k < face.m_iCount && k < 4; ++k)
        if (face.m_Index[k] == index)
            return true;
    return false;
}

}  // namespace

// Merges triangle b into triangle a to form a quad when they share exactly two corners and lie in
// the same plane. Face b is then emptied with count 0.
bool CDxfMesh::TryMerge(size_t a, size_t b)
{
    CDxfFace& fa = m_Faces[a];
    CDxfFace& fb = m_Faces[b];
    // Faces already merged (count 4) or emptied (count 0) are refused, so stale candidate lists
    // stay harmless.
    if (fa.m_iCount != 3 || fb.m_iCount != 3)
        return false;
    bool shared[3] = {false, false, false};
    int common = 0;
    for (int k = 0; k < 3; ++k) {
        shared[k] = FaceHas(fb, fa.m_Index[k]);
        common += shared[k] ? 1 : 0;
    }
    if (common != 2)
        return false;
    if (!NormalsConsistent(GetFaceNormal(static_cast<unsigned>(a)), GetFaceNormal(static_cast<unsigned>(b))))
        return false;
    // The fourth corner is the one corner of b that a lacks.
    int fourth = -1;
    for (int k = 0; k < 3; ++k)
        if (!FaceHas(fa, fb.m_Index[k]))
            fourth = fb.m_Index[k];
    if (fourth < 0) {
        DxfError("MergeTriangles, Error: could not find 4th point");
        return false;
    }
    // Between the two shared corners, keeping a's order.
    if (shared[0] && shared[1])
        fa = CDxfFace{4, {fa.m_Index[0], fourth, fa.m_Index[1], fa.m_Index[2]}};
    else if (shared[1] && shared[2])
        fa = CDxfFace{4, {fa.m_Index[0], fa.m_Index[1], fourth, fa.m_Index[2]}};
    else
        fa = CDxfFace{4, {fa.m_Index[0], fa.m_Index[1], fa.m_Index[2], fourth}};
    // Count 0 marks the face as removed; WriteGroups skips it, but it stays in m_Faces so indices
    // stay stable.
    fb.m_iCount = 0;
    return true;
}

void CDxfMesh::MergeTriangles()
{
    // Every triangle is paired with the later triangles in order; only those
    // that share two corners with it can merge, so they are found through
    // the pairs of corners (edges) each triangle holds: a large mesh is
    // merged in linear rather than quadratic time.
    auto edgeKey = [](int i, int j) {
        // The key ignores direction: (3, 5) and (5, 3) both give 3 << 32 | 5.
        const auto lo = static_cast<std::uint32_t>(std::min(i, j));
        const auto hi = static_cast<std::uint32_t>(std::max(i, j));
        return static_cast<std::uint64_t>(lo) << 32 | hi;
    };
    auto distinct = [](const CDxfFace& f) {
        return f.m_Index[0] != f.m_Index[1] && f.m_Index[1] != f.m_Index[2] && f.m_Index[0] != f.m_Index[2];
    };
    // Maps each undirected edge to the triangles that hold it, in ascending face order.
    std::unordered_map<std::uint64_t, std::vector<size_t>> byEdge;
    for (size_t f = 0; f < m_Faces.size(); ++f) {
        const CDxfFace& face = m_Faces[f];
        if (face.m_iCount != 3)
            continue;
        for (int k = 0; k < 3; ++k) {
            const int i = face.m_Index[k];
            const int j = face.m_Index[(k + 1) % 3];
            std::vector<size_t>& faces = byEdge[edgeKey(i, j)];
            // Skips collapsed edges, and stops a triangle such as (1, 2, 1) from being listed
            // twice under its repeated edge.
            if (i != j && (faces.empty() || faces.back() != f))
                faces.push_back(f);
        }
    }
    std::vector<size_t> partners;
    // Each triangle tries only partners with a larger index, so every pair is tried once.
    for (size_t a = 0; a < m_Faces.size(); ++a) {
        const CDxfFace& fa = m_Faces[a];
        if (fa.m_iCount != 3)
            continue;
        // A triangle with a repeated corner has no plane to share.
        if (!distinct(fa))
            continue;
        // Candidates from all three edges are gathered, sorted and deduplicated. A partner sharing
        // two edges is therefore tried once, in face order.
        partners.clear();
        for (int k = 0; k < 3; ++k) {
            const auto it = byEdge.find(edgeKey(fa.m_Index[k], fa.m_Index[(k + 1) % 3]));
            if (it != byEdge.end())
                for (size_t b : it->second)
                    if (b > a)
                        partners.push_back(b);
        }
        std::sort(partners.begin(), partners.end());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        // A triangle merges with at most one partner, because after a merge it is a quad.
        for (size_t b : partners)
            if (TryMerge(a, b))
                break;
    }
}

// Reversing corner order flips each face's winding, and with it the direction of GetFaceNormal.
void CDxfMesh::ReverseFaces()
{
    for (CDxfFace& face : m_Faces)
        if (face.m_iCount == 3 || face.m_iCount == 4)
            std::reverse(face.m_Index, face.m_Index + face.m_iCount);
}

void CDxfMesh::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    // Nothing is written without both points and faces.
    if (GetNumVertices() == 0 || m_Faces.empty())
        return;
    WriteTextGroup(f, 0, "POLYLINE");
    WriteCommonGroups(f);
    WriteIntGroup(f, 66, 1);
    // Polyline flag 64 marks a polyface mesh. Groups 71 and 72 carry the vertex and face counts.
    WriteIntGroup(f, 70, 64);
    WriteIntGroup(f, 71, static_cast<int>(GetNumVertices()));
    WriteIntGroup(f, 72, static_cast<int>(m_Faces.size()));
    // Slot 0 is skipped, so the file's 1-based vertex numbering matches the face indices.
    for (size_t i = 1; i < m_Points.size(); ++i) {
        WriteTextGroup(f, 0, "VERTEX");
        WriteCommonGroups(f);
        WritePointGroup(f, 10, NormPoint(m_Points[i], norm));
        WriteIntGroup(f, 70, 192);
    }
    for (const CDxfFace& face : m_Faces) {
        // Faces emptied by MergeTriangles are left out.
        if (face.m_iCount == 0)
            continue;
        WriteTextGroup(f, 0, "VERTEX");
        WriteCommonGroups(f);
        WritePointGroup(f, 10, CVec());
        // A face's corner indices go under groups 71 to 74, one per corner.
        for (int k = 0; k < face.m_iCount && k < 4; ++k)
            WriteIntGroup(f, 71 + k, face.m_Index[k]);
        WriteIntGroup(f, 70, 128);
    }
    WriteTextGroup(f, 0, "SEQEND");
}

void CDxfMesh::Normalize(const CDxfFile* norm)
{
    // Normalisation skips the slot-0 placeholder.
    for (size_t i = 1; i < m_Points.size(); ++i)
        NormalizeInPlace(m_Points[i], norm);
}

void CDxfMesh::GetExtents(CVec* min, CVec* max) const
{
    // With no real points, min and max are left as the caller set them.
    if (m_Points.size() < 2)
        return;
    CVec lo(DBL_MAX, DBL_MAX, DBL_MAX), hi(-DBL_MAX, -DBL_MAX, -DBL_MAX);
    for (size_t i = 1; i < m_Points.size(); ++i)
        UnionInto(lo, hi, m_Points[i], m_Points[i]);
    *min = lo;
    *max = hi;
}

// ---------------------------------------------------------------------------
// Polygon mesh

unsigned long long CDxfPgonMesh::GetRequiredPoints() const
{
    // The product is formed in 64 bits. Zero means either M or N is 0, or the mesh exceeds
    // kMaxPgonMeshPoints.
    const unsigned long long points = static_cast<unsigned long long>(m_M) * m_N;
    return points <= kMaxPgonMeshPoints ? points : 0;
}

void CDxfPgonMesh::UpdateFaceCount()
{
    // M and N come from the file: only a mesh of a sane size has faces, and
    // the count is formed in 64 bits.
    if (m_M <= 1 || m_N <= 1 || GetRequiredPoints() == 0) {
        m_NumFaces = 0;
        return;
    }
    // For M = 3 and N = 4 there are 2 × 3 = 6 faces. Closing in M adds 3 and closing in N adds 2,
    // for 11.
    unsigned long long faces = static_cast<unsigned long long>(m_M - 1) * (m_N - 1);
    if (IsClosedInM())
        faces += m_N - 1;
    if (IsClosedInN())
        faces += m_M - 1;
    m_NumFaces = static_cast<unsigned>(faces);
}

// Each setter recomputes the face count, so M, N and the flags may be set in any order.
void CDxfPgonMesh::SetM(unsigned m)
{
    m_M = m;
    UpdateFaceCount();
}

void CDxfPgonMesh::SetN(unsigned n)
{
    m_N = n;
    UpdateFaceCount();
}

void CDxfPgonMesh::SetFlags(int flags)
{
    m_iFlags = flags;
    UpdateFaceCount();
}

// Accepts points only up to M × N; the excess is dropped.
void CDxfPgonMesh::AddPoint(const CVec& p)
{
    if (m_Points.size() < GetRequiredPoints()) {
        // Grows with the points read, never from the size the file claims.
        m_Points.push_back(p);
        return;
    }
    // Once per mesh: a file may follow a small mesh with any number of points.
    if (m_bToldTooMany)
        return;
    m_bToldTooMany = true;
    DxfMsgBox("CDxfPgonMesh::AddPoint, too many points\nM=%u N=%u NumPoints=%zu", m_M, m_N, m_Points.size());
}

// Cloning needs exactly M × N points, so a partly read mesh is refused with a message and null is
// returned.
std::unique_ptr<CDxfEntity> CDxfPgonMesh::Clone() const
{
    const unsigned long long required = GetRequiredPoints();
    if (required == 0 || m_Points.size() != required) {
        // The counts as they are: M x N may lie far beyond the int range.
        DxfMsgBox("Number of points specified in the mesh is %zu\nBut a M=%u by N=%u mesh requires %llu points\n"
                  "Cannot clone this mesh.",
                  m_Points.size(), m_M, m_N, static_cast<unsigned long long>(m_M) * m_N);
        return nullptr;
    }
    return std::make_unique<CDxfPgonMesh>(*this);
}

void CDxfPgonMesh::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    const unsigned long long required = GetRequiredPoints();
    if (m_Points.empty() || required == 0)
        return;
    // Fewer points than M × N writes nothing, with a message.
    if (m_Points.size() < required) {
        DxfMsgBox("Number of points specified in the mesh is %zu\nBut a M=%u by N=%u mesh requires %llu points\n"
                  "Cannot write this mesh to the DXF file",
                  m_Points.size(), m_M, m_N, required);
        return;
    }
    WriteTextGroup(f, 0, "POLYLINE");
    WriteCommonGroups(f);
    WriteIntGroup(f, 66, 1);
    // Bit 16 is always added to the stored flags. Each vertex follows with flag 64.
    WriteIntGroup(f, 70, m_iFlags | 16);
    WriteIntGroup(f, 71, static_cast<int>(m_M));
    WriteIntGroup(f, 72, static_cast<int>(m_N));
    for (const CVec& p : m_Points) {
        WriteTextGroup(f, 0, "VERTEX");
        WriteTextGroup(f, 8, GetLayerName());
        WritePointGroup(f, 10, NormPoint(p, norm));
        WriteIntGroup(f, 70, 64);
    }
    WriteTextGroup(f, 0, "SEQEND");
}

void CDxfPgonMesh::Normalize(const CDxfFile* norm)
{
    for (CVec& p : m_Points)
        NormalizeInPlace(p, norm);
}

// Leaves min and max unchanged for an empty or invalid mesh, and measures only x and y.
void CDxfPgonMesh::GetExtents(CVec* min, CVec* max) const
{
    if (GetRequiredPoints() == 0 || m_Points.empty())
        return;
    CVec lo, hi;
    ExtentsXY(&lo, &hi, m_Points.data(), m_Points.size(), DBL_MAX);
    *min = lo;
    *max = hi;
}

// ---------------------------------------------------------------------------
// Insert

CMatrix CDxfInsert::GetTransform() const
{
    // Combines the per-axis scale, the rotation (stored in degrees, converted to radians) and the
    // translation to the insertion point.
    CMatrix m;
    m.SetScaleRotateTranslate(m_Scale, DxfDegToRad(m_Rotation), m_Insert);
    return m;
}

void CDxfInsert::WriteGroups(FILE* f, const CDxfFile* norm) const
{
    // An insert with no block writes nothing.
    if (!m_pBlock)
        return;
    if (!*m_pBlock->GetName()) {
        DxfMsgBox("INSERT with no name");
        return;
    }
    WriteTextGroup(f, 0, "INSERT");
    WriteTextGroup(f, 2, m_pBlock->GetName());
    WriteCommonGroups(f);
    WritePointGroup(f, 10, NormPoint(m_Insert, norm));
    WriteRealGroup(f, 41, m_Scale.x);
    WriteRealGroup(f, 42, m_Scale.y);
    WriteRealGroup(f, 50, m_Rotation);
}

void CDxfInsert::Normalize(const CDxfFile* norm)
{
    NormalizeInPlace(m_Insert, norm);
    // Normalising scales the insert's x and y scale factors by the drawing scale, since the block
    // itself is not normalised.
    m_Scale.SetX(NormLength(m_Scale.x, norm));
    m_Scale.SetY(NormLength(m_Scale.y, norm));
}

void CDxfInsert::Rotate(double angle)
{
    if (angle == 0.0)
        return;
    RotateInPlace(m_Insert, angle);
    m_Rotation += RadToDeg(angle);
}

// With no block, min and max are left unchanged.
void CDxfInsert::GetExtents(CVec* min, CVec* max) const
{
    if (!m_pBlock)
        return;
    CVec lo, hi;
    m_pBlock->GetExtents(&lo, &hi);
    const CMatrix m = GetTransform();
    // The block box's four corners are mapped through the transform and re-boxed in x and y. A
    // rotated block therefore gets a larger axis-aligned box.
    const CVec corners[4] = {lo, CVec(hi.x, lo.y, 0.0), hi, CVec(lo.x, hi.y, 0.0)};
    CVec mapped[4];
    for (int i = 0; i < 4; ++i)
        m.TransformPoint(mapped[i], corners[i]);
    ExtentsXY(min, max, mapped, 4, DBL_MAX);
}

// ---------------------------------------------------------------------------
// Entity list

CEntList& CEntList::operator=(const CEntList& other)
{
    // Self-assignment is skipped; otherwise the list becomes a deep copy.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

// Uses the layer's name as the clone's layer; a null layer adds nothing and returns false.
bool CEntList::AddEntity(const CDxfEntity* e, const CLayer* layer)
{
    if (!layer) {
        DxfError("CEntList::AddEntity with bad layer pointer");
        return false;
    }
    return AddEntity(e, layer->m_szName);
}

bool CEntList::AddEntity(const CDxfEntity* e, const char* layerName)
{
    if (!e) {
        DxfError("CEntList::AddEntity with bad entity pointer");
        return false;
    }
    // The list stores its own clone, so the caller keeps ownership of e. A failed clone, such as a
    // polygon mesh with the wrong point count, returns false.
    std::unique_ptr<CDxfEntity> clone = e->Clone();
    if (!clone) {
        DxfMsgBox("Could not clone entity");
        return false;
    }
    // A null layer name leaves the clone on the original's layer.
    if (layerName)
        clone->SetLayer(layerName);
    m_Entities.push_back(std::move(clone));
    return true;
}

CDxfEntity* CEntList::GetEntityPtr(unsigned i) const
{
    if (m_Entities.empty())
        return nullptr;
    if (i < m_Entities.size())
        return m_Entities[i].get();
    // An index out of range shows a message and returns the first entity; an empty list returns
    // null.
    DxfMsgBox("GetEntityPtr(%d) but only %d entities", static_cast<int>(i), static_cast<int>(m_Entities.size()));
    return m_Entities.front().get();
}

void CEntList::RemoveAll() { m_Entities.clear(); }

void CEntList::CopyFrom(const CEntList& other)
{
    if (this == &other)
        return;
    // Clones that fail are skipped, so the copy can hold fewer entities than the source.
    RemoveAll();
    for (const auto& e : other.m_Entities) {
        // The clone keeps the layer of the original.
        std::unique_ptr<CDxfEntity> clone = e->Clone();
        if (!clone) {
            DxfMsgBox("Could not clone entity");
            continue;
        }
        m_Entities.push_back(std::move(clone));
    }
}

// ---------------------------------------------------------------------------
// Block

CDxfBlock& CDxfBlock::operator=(const CDxfBlock& other)
{
    if (this != &other) {
        m_Name = other.m_Name;
        m_Layer = other.m_Layer;
        m_Base = other.m_Base;
        // Uses CEntList's assignment, so the block gets its own clones. The cached extents are
        // copied along with the contents they describe.
        m_List = other.m_List;
        m_Extents = other.m_Extents;
    }
    return *this;
}

void CDxfBlock::SetName(const char* name)
{
    if (!name || !*name) {
        DxfError("CDxfBlock::SetName (empty)");
        return;
    }
    // Keeps at most kDxfBlockNameChars characters. A null or empty name leaves the old name.
    m_Name.assign(name, strnlen(name, kDxfBlockNameChars));
}

void CDxfBlock::SetLayer(const char* name)
{
    if (!name || !*name) {
        DxfError("CDxfBlock::SetLayer (empty)");
        return;
    }
    m_Layer.assign(name, strnlen(name, kDxfBlockNameChars));
}

void CDxfBlock::SetBase(const CVec& base)
{
    m_Base = base;
    // The cached extents are measured relative to the base, so a new base invalidates them.
    m_Extents.reset();
}

bool CDxfBlock::AddEntity(const CDxfEntity* e, const CLayer* layer)
{
    // Adding an entity clears the cache even when the add fails.
    m_Extents.reset();
    return m_List.AddEntity(e, layer);
}

void CDxfBlock::GetExtents(CVec* min, CVec* max) const
{
    // Extents are computed once and reused until SetBase or AddEntity clears them.
    if (!m_Extents) {
        CVec lo, hi;
        if (m_List.GetEntityCount() > 0) {
            constexpr double kStart = 3.4028234663852886e38;
            lo.Set(kStart, kStart, kStart);
            hi.Set(-kStart, -kStart, -kStart);
            for (unsigned i = 0; i < m_List.GetEntityCount(); ++i) {
                // Each entity starts with an inverted box, so one that leaves min and max
                // untouched, such as an empty polyface mesh, keeps a.x > b.x and is skipped.
                CVec a(DBL_MAX, DBL_MAX, DBL_MAX), b(-DBL_MAX, -DBL_MAX, -DBL_MAX);
                m_List.GetEntityPtr(i)->GetExtents(&a, &b);
                if (a.x > b.x)
                    continue;  // nothing to measure
                // Boxes are shifted by the base point, so a base of (5, 5, 0) maps an entity
                // spanning x = 5 to 10 onto 0 to 5.
                UnionInto(lo, hi, a - m_Base, b - m_Base);
            }
        }
        // An empty list caches the default-constructed lo and hi.
        m_Extents.emplace(lo, hi);
    }
    *min = m_Extents->first;
    *max = m_Extents->second;
}
