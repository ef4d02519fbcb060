/*
 * Three reusable GDI shapes: a jittered leaf drawn through one transform, a pearl of stacked
 * discs, and a spiral of line segments. Each keeps its geometry and colours in public fields,
 * which its constructor or setter fills and its Draw reads. The leaf and the spiral make random
 * draws in fixed counts, so call order decides whether a seed repeats a picture.
 */
#include "engine/helpers/Shapes.h"

#include <cmath>

#include "engine/helpers/ColorVariation.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

// ---- Leaf

const double CLeafShape::kOutlines[kNumShapes][kShapePoints][2] = {
    {{-0.425, 0}, {-0.325, -0.075}, {-0.175, -0.125}, {-0.05, -0.15}, {0.1, -0.15}, {0.25, -0.125},
     {0.375, -0.05}, {0.4, -0.025}, {0.5, 0}},
    {{-0.22, 0}, {-0.28, -0.3}, {-0.16, -0.16}, {-0.08, -0.46}, {-0.02, -0.22}, {0.14, -0.28}, {0.32, -0.24},
     {0.16, -0.1}, {0.5, 0}},
};

const COLORREF CLeafShape::kPalettes[kNumPalettes][kNumColors] = {
    {RGB(148, 107, 89), RGB(223, 196, 149), RGB(223, 196, 151), RGB(148, 107, 89), RGB(100, 90, 80)},
    {RGB(117, 94, 76), RGB(187, 186, 166), RGB(117, 94, 89), RGB(187, 186, 166), RGB(70, 70, 45)},
    {RGB(225, 197, 158), RGB(238, 247, 226), RGB(225, 200, 158), RGB(238, 247, 226), RGB(200, 200, 177)},
    {RGB(118, 117, 112), RGB(152, 169, 159), RGB(118, 123, 112), RGB(152, 169, 159), RGB(100, 101, 80)},
    {RGB(191, 91, 65), RGB(47, 20, 11), RGB(175, 99, 67), RGB(106, 64, 44), RGB(185, 133, 111)},
};

namespace {

// Shape 1's veins all fan out from this point of the midrib.
constexpr double kFanPointX = -0.18;

bool IsWithin01(double v) { return v >= 0.0 && v <= 1.0; }

}  // namespace

CLeafShape::CLeafShape(double jitter, int shape)
{
    if (shape != 0 && shape != 1)
        shape = 0;
    const double (*table)[2] = kOutlines[shape];
    for (int p = 0; p < kShapePoints; ++p) {
        double dx1 = 0.0, dy1 = 0.0, dx2 = 0.0, dy2 = 0.0;
        // The two ends get no jitter, so both halves share their first and last points, whose y is
        // 0 in both tables.
        if (p != 0 && p != kShapePoints - 1) {
            dx1 = RandomReal(-jitter, jitter);
            dy1 = RandomReal(-jitter, jitter);
            dx2 = RandomReal(-jitter, jitter);
            dy2 = RandomReal(-jitter, jitter);
        }
        const double x = table[p][0];
        const double y = table[p][1];
        m_Upper.AddVertexXYZ(x + dx1, y + dy1, 0.0);
        // The lower half mirrors the table's y but takes its own jitter, so the two halves differ
        // once jitter is above 0.
        m_Lower.AddVertexXYZ(x + dx2, -(y + dy2), 0.0);
    }
    m_Midrib.SetClosed(false);
    m_Midrib.AddVertexXYZ(-0.5, 0.0, 0.0);
    // The midrib has nine points: fixed ends at x -0.5 and 0.5, and seven inner points on y 0. For
    // shape 0 these sit at the jittered upper x; for shape 1 all sit at the fan point.
    for (int p = 1; p < kShapePoints - 1; ++p)
        m_Midrib.AddVertexXYZ(shape == 1 ? kFanPointX : m_Upper.GetVertex(static_cast<unsigned>(p)).x, 0.0, 0.0);
    m_Midrib.AddVertexXYZ(0.5, 0.0, 0.0);
    for (int i = 0; i < kNumColors; ++i)
        m_Colors[i] = kPalettes[0][i];
}

void CLeafShape::SetColors(double mix, int paletteA, int paletteB, double variation)
{
    if (!IsWithin01(mix))
        mix = 0.5;
    if (!IsWithin01(variation))
        variation = 0.05;
    if (paletteA < 0 || paletteA >= kNumPalettes || paletteB < 0 || paletteB >= kNumPalettes) {
        paletteA = 0;
        paletteB = 1;
    }
    for (int i = 0; i < kNumColors; ++i)
        m_Colors[i] = RandomColorVariation(MixColors(mix, kPalettes[paletteA][i], kPalettes[paletteB][i]), variation);
}

void CLeafShape::Draw(CDC* dc, CPsOp* ps, const CVec* scale, double angle, const CVec* position, int w)
{
    const unsigned n = m_Midrib.GetNumVertices();
    // This return comes before any RandomBool, so a skipped leaf consumes no random numbers.
    if (n < 3 || !scale || !position)
        return;
    CMatrix m;
    m.SetScaleRotateTranslate(scale, angle, position);

    // A copy is taken so that appending the midrib's inner points closes the blade along the
    // midrib without changing m_Upper: 9 outline points plus 7 gives 16 vertices.
    CPolygon upperBlade = m_Upper;
    for (unsigned i = 1; i + 1 < n; ++i)
        upperBlade.AddVertex(m_Midrib.GetVertex(i));
    DrawPolygon(dc, ps, upperBlade, CPolyDrawStyle(m_Colors[2], m_Colors[0], w, true), m);
    DrawPolygon(dc, ps, m_Lower, CPolyDrawStyle(m_Colors[3], m_Colors[1], w, true), m);
    DrawPolygon(dc, ps, m_Midrib, CPolyDrawStyle(m_Colors[4], m_Colors[4], 1.5 * w, false), m);

    const CPolyDrawStyle veinStyle(m_Colors[4], m_Colors[4], 0.5 * w, false);
    auto drawVein = [&](const CVec& from, const CVec& to) {
        CPolygon vein;
        vein.SetClosed(false);
        vein.AddVertex(from);
        vein.AddVertex(to);
        DrawPolygon(dc, ps, vein, veinStyle, m);
    };
    // Both RandomBool calls run for every inner point, upper first, so the number of draws depends
    // only on n.
    for (unsigned i = 1; i + 1 < n; ++i) {
        if (RandomBool())
            drawVein(m_Midrib.GetVertex(i), m_Upper.GetVertex(i));
        if (RandomBool())
            drawVein(m_Midrib.GetVertex(i), m_Lower.GetVertex(i));
    }
}

// ---- Pearl

const COLORREF CPearl::kColorTriples[kNumTriples][3] = {
    {RGB(238, 221, 178), RGB(213, 192, 207), RGB(244, 244, 252)},
    {RGB(225, 224, 196), RGB(174, 176, 152), RGB(249, 255, 250)},
    {RGB(121, 95, 82), RGB(202, 176, 187), RGB(255, 250, 242)},
};

namespace {

const COLORREF* TripleOrFirst(int index)
{
    return CPearl::kColorTriples[index >= 0 && index < CPearl::kNumTriples ? index : 0];
}

// A disc of radius r about (cx, cy): a solid brush with a one-pixel pen of
// the same colour.
void DrawDisc(CDC* dc, int cx, int cy, int r, COLORREF colour)
{
    CPen pen(PS_SOLID, 0, colour);
    CBrush brush(colour);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(cx - r, cy - r, cx + r, cy + r);
    // The old brush and pen are selected back before the local ones go out of scope.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

}  // namespace

CPearl::CPearl()
{
    for (int i = 0; i < 3; ++i) {
        m_First[i] = kColorTriples[0][i];
        m_Second[i] = kColorTriples[1][i];
    }
}

void CPearl::SetSize(double p, const SIZE* size, int firstTriple, int secondTriple, int count)
{
    // A null size leaves the radii, colours and highlights unchanged.
    if (!size)
        return;
    m_iRadius = PercentOfDiagonalInt(p, *size);
    m_iInnerRadius = PercentOfDiagonalInt(0.9 * p, *size);
    const COLORREF* first = TripleOrFirst(firstTriple);
    const COLORREF* second = TripleOrFirst(secondTriple);
    for (int i = 0; i < 3; ++i) {
        m_First[i] = first[i];
        m_Second[i] = second[i];
    }
    m_iNumHighlights = KeepWithinRange(count, 0, kMaxHighlights);
    const int c = m_iNumHighlights;
    for (int i = 0; i < c; ++i) {
        // Highlight radii grow with i: at p 2 and count 3 they are 0.165, 0.33 and 0.495 percent
        // of the diagonal. With count 0 the loop never runs, so c is never a divisor at zero.
        m_HighlightRadius[i] = PercentOfDiagonalInt(0.33 * p * (i + 1) / (c + 1), *size);
        // The highlights are spaced evenly by a full turn over c, with the first a sixth of a half
        // turn before angle 0. Each lies at half the body radius, and y is negated, so a positive
        // sine gives a smaller y.
        const double a = i * kFullTurn / c - kHalfTurn / 6.0;
        m_HighlightOffset[i] = POINT(TruncToInt(std::cos(a) * m_iRadius / 2.0),
                                     -TruncToInt(std::sin(a) * m_iRadius / 2.0));
    }
}

void CPearl::Draw(CDC* dc, double shine, COLORREF base) const
{
    if (!dc)
        return;
    const double t = KeepWithinRange(shine, 0.0, 1.0);
    // The shadow is drawn first, offset by +2 in x and y, so the body covers all of it except a
    // crescent on that side.
    DrawDisc(dc, m_x + 2, m_y + 2, m_iRadius, ScaleColor(base, 0.5));
    DrawDisc(dc, m_x, m_y, m_iRadius, MixColors(t, m_First[0], m_Second[0]));
    DrawDisc(dc, m_x, m_y, m_iInnerRadius, MixColors(t, m_First[1], m_Second[1]));
    const COLORREF highlight = MixColors(t, m_First[2], m_Second[2]);
    for (int i = 0; i < m_iNumHighlights; ++i)
        DrawDisc(dc, m_x + m_HighlightOffset[i].x, m_y + m_HighlightOffset[i].y, m_HighlightRadius[i], highlight);
}

// ---- Spiral

namespace {

constexpr double kSpiralStep = 0.2;

}  // namespace

CSpiral::CSpiral() = default;

CSpiral::~CSpiral() = default;

void CSpiral::SetData(const CVec& centre, COLORREF colour, double diameter, double widthFactor, double startAngle,
                      unsigned segments, int scale)
{
    // Each call makes a new pen and frees the previous one. The width is truncated: scale 2 and
    // factor 0.7 give width 1.
    m_pPen = std::make_unique<CPen>(PS_SOLID, TruncToInt(scale * widthFactor), colour);
    m_Center = centre;
    // The diameter starts at 0, so if the first diameter given is negative, every segment
    // collapses onto the centre.
    if (diameter < 0.0)
        gLogger.Log(1, "CSpiral::SetData bad diameter param");
    else
        m_Diameter = diameter;
    m_nSegments = KeepWithinRange(segments, kMinSegments, kMaxSegments);
    m_StartAngle = KeepWithinRange(startAngle, 0.0, kFullTurn);
}

void CSpiral::Draw(CDC* dc, int scale)
{
    // The RandomBool for direction 2 is drawn before the null-DC check, so it consumes a draw even
    // when nothing is drawn.
    double step = kSpiralStep;
    if (m_iDirection == 1)
        step = -kSpiralStep;
    else if (m_iDirection == 2 && RandomBool())
        step = -kSpiralStep;
    if (!dc)
        return;
    const unsigned n = m_nSegments;
    auto pointAt = [&](unsigned i) {
        const double a = i * step + m_StartAngle;
        // The radius grows linearly to half the diameter at i = n: with diameter 40 and 10
        // segments, point 5 lies at radius 10.
        const double r = i * m_Diameter / (2.0 * n);
        // The centre is added before truncation and the scale is applied after, so every point is
        // a multiple of scale.
        return POINT(scale * TruncToInt(std::cos(a) * r + m_Center.x), scale * TruncToInt(std::sin(a) * r + m_Center.y));
    };
    CPen* old = m_pPen ? dc->SelectObject(m_pPen.get()) : nullptr;
    // n segments join n + 1 points, and each shared point is computed twice by the same formula,
    // so the segments meet. With 0 segments, the value before SetData, nothing is drawn.
    for (unsigned i = 0; i < n; ++i) {
        dc->MoveTo(pointAt(i));
        dc->LineTo(pointAt(i + 1));
    }
    if (old)
        dc->SelectObject(old);
}
