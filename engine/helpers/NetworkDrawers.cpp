/*
 * Draws a node network's links (liners) and nodes (noders) in three styles with GDI; the Ivy
 * drawers also send their strokes and leaves to a CPsOp when one is given. Each drawer turns
 * field-pixel node positions into canvas points by multiplying them by a scale, and checks link
 * indices against the node list before reading it. Liners wrap their work in a CSavedDcState so
 * the canvas gets its pens and raster mode back. Noders select pens and brushes and leave them
 * selected, so the network's BeginDraw and EndDraw around the node loop undo them. Random calls
 * choose angles, jitter, leaf placement and palette colours, so two draws of one network differ.
 */
#include "engine/helpers/NetworkDrawers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Leaves.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

// Pi/8 radians: an Ivy leaf tilts at most this far to either side of its base direction.
constexpr double kEighthOfHalfTurn = 0.39269908169875;
// Variation passed to RandomColorVariation for the fill and the outline of each Ivy node cluster.
constexpr double kLeafWobble = 0.075;

// Field pixel to canvas point: with scale 3, a node at (10, 4) lands at (30, 12).
POINT Scaled(const CFFPnt& node, int scale) { return POINT(node.m_Pos.x * scale, node.m_Pos.y * scale); }

// True when both ends index into nodes; every drawer checks this before reading the node list.
bool IsValidLink(const CConnex& link, const std::vector<CFFPnt>& nodes)
{
    const int n = static_cast<int>(nodes.size());
    return link.m_iNode1 >= 0 && link.m_iNode2 >= 0 && link.m_iNode1 < n && link.m_iNode2 < n;
}

// Leaf size in pixels: leafPcent, held within 2..6, as a percentage of the size's diagonal; 0
// without a size.
int IvyLeafSize(double leafPcent, const SIZE* size)
{
    return size ? PercentOfDiagonalInt(KeepWithinRange(leafPcent, 2.0, 6.0), *size) : 0;
}

// The quarter of the ellipse about a corner of the box of a and b that joins
// them, as an arc running counter-clockwise on the screen from start to end.
// a is the upper point; with cornerBelowA the centre lies straight below a,
// else level with a and straight above b.
struct QuarterArc {
    RECT box;
    POINT start;
    POINT end;
};
// Example: a = (0, 0) and b = (10, 20) with cornerBelowA put the centre at (0, 20) and the box at
// (-10, 0)-(10, 40). b lies at 0 degrees and a at 90, so the arc runs from b to a.
QuarterArc MakeQuarterArc(POINT a, POINT b, bool cornerBelowA)
{
    const POINT centre = cornerBelowA ? POINT(a.x, b.y) : POINT(b.x, a.y);
    const int rx = std::abs(b.x - a.x);
    const int ry = std::abs(b.y - a.y);
    QuarterArc arc;
    arc.box = RECT(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
    // Below a: a is at 90 degrees, b at 0 (right) or 180 (left). Level with
    // a: b is at 270 degrees, a at 0 (right) or 180 (left).
    const bool fromB = cornerBelowA ? b.x > a.x : a.x > b.x;
    arc.start = fromB ? b : a;
    arc.end = fromB ? a : b;
    return arc;
}

}  // namespace

// ---- Primitive Art

CPrimitiveLinerFunc::CPrimitiveLinerFunc(COLORREF colour, int passes) : m_Colour(colour), m_iPasses(passes) {}

// Draws every link once per pass along the same path. The last pass switches to a copy pen, so the
// full colour overwrites the merged halo. With 3 passes the widths are 3, 2 and 1 times scale, and
// the colour is scaled by 1/3, 2/3 and 1.
void CPrimitiveLinerFunc::Draw(CDC* dc, CPsOp* /*ps*/, const std::vector<CConnex>& links,
                               const std::vector<CFFPnt>& nodes, int scale)
{
    // With no passes nothing is drawn and the canvas is left untouched.
    if (!dc || m_iPasses <= 0)
        return;
    CSavedDcState saved(dc);
    dc->SetROP2(R2_MERGEPEN);
    CPen pen;
    for (int r = 0; r < m_iPasses; ++r) {
        if (r == m_iPasses - 1)
            dc->SetROP2(R2_COPYPEN);
        pen.CreatePen(PS_SOLID, scale * (m_iPasses - r), ScaleColor(m_Colour, (r + 1.0) / m_iPasses));
        dc->SelectObject(&pen);
        for (const CConnex& link : links) {
            // An abort returns in the middle of a pass; the saved state still restores the canvas.
            if (bAbort)
                return;
            // A link with a bad index is skipped, and the remaining links are still drawn.
            if (!IsValidLink(link, nodes))
                continue;
            dc->MoveTo(Scaled(nodes[static_cast<size_t>(link.m_iNode1)], scale));
            dc->LineTo(Scaled(nodes[static_cast<size_t>(link.m_iNode2)], scale));
        }
    }
}

CPrimitiveNoderFunc::CPrimitiveNoderFunc(COLORREF lineColour, COLORREF fillColour, int size, int passes, int shape,
                                         int scale)
    : m_colLine(lineColour), m_colFill(fillColour), m_iSize(size), m_iPasses(passes), m_iShape(shape)
{
    // m_iScale is a member of the CNoderFunc base, so it cannot go in this initialiser list.
    m_iScale = scale;
}

// Selects its pen, brush and raster mode and leaves them selected; BeginDraw and EndDraw around
// the calls undo them.
void CPrimitiveNoderFunc::Draw(CDC* dc, CPsOp* /*ps*/, const CFFPnt& node)
{
    if (!dc)
        return;
    const int scale = m_iScale;
    int r = m_iSize * scale / 2;
    const POINT centre = Scaled(node, scale);
    // A half turn covers every distinct orientation of a triangle (period one third of a turn) and
    // of a square (period one quarter).
    const double base = RandomReal(0.0, kHalfTurn);
    // The radius follows the node value around 127. With size 10 and scale 2, the base radius of
    // 10 becomes 15 at value 255 and 6 at value 0, because the negative quotient truncates toward
    // zero.
    r = r + (node.m_iValue - 127) * r / 255;

    const bool circle = m_iShape == 2;
    const int corners = m_iShape == 1 ? 4 : 3;
    POINT points[4];
    for (int i = 0; i < corners; ++i) {
        const double a = static_cast<double>(i) / corners * kFullTurn + base;
        // Sine for x and cosine for y: with base 0, corner 0 sits straight below the centre, since
        // y grows downwards.
        points[i] = POINT(TruncToInt(std::sin(a) * r + centre.x), TruncToInt(std::cos(a) * r + centre.y));
    }
    m_Brush.CreateSolidBrush(m_colFill);
    dc->SelectObject(&m_Brush);
    // One stroke more than passes, so passes 0 still gives a single copy-pen outline in the full
    // colour.
    const int strokes = m_iPasses + 1;
    for (int s = 0; s < strokes; ++s) {
        dc->SetROP2(s == strokes - 1 ? R2_COPYPEN : R2_MERGEPEN);
        m_Pen.CreatePen(PS_SOLID, (strokes - s) * scale, ScaleColor(m_colLine, (s + 1.0) / strokes));
        dc->SelectObject(&m_Pen);
        if (circle)
            dc->Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
        else
            dc->Polygon(points, corners);
    }
}

// ---- Ivy

CIvyLinerFunc::CIvyLinerFunc(COLORREF colour1, COLORREF colour2, double leafPcent, const SIZE* size)
    : m_Colour1(colour1), m_Colour2(colour2), m_iLeafSize(IvyLeafSize(leafPcent, size)),
      m_pLeaf(MakeLeafPolygon(2, 0.5))
{
}

CIvyLinerFunc::~CIvyLinerFunc() = default;

void CIvyLinerFunc::Draw(CDC* dc, CPsOp* ps, const std::vector<CConnex>& links, const std::vector<CFFPnt>& nodes,
                         int scale)
{
    if (!dc)
        return;
    // The stem colour, halfway between the two colours, also goes to the PostScript output when ps
    // is given.
    const COLORREF stem = MixColors(0.5, m_Colour1, m_Colour2);
    if (ps)
        ps->SetColor(stem);
    CSavedDcState saved(dc);
    // The stem width is a tenth of the scaled leaf size: leaf 20 at scale 2 gives 4.
    CPen pen(PS_SOLID, scale * m_iLeafSize / 10, stem);
    dc->SelectObject(&pen);
    const CPolyDrawStyle leafStyle(m_Colour2, m_Colour1, scale, true);

    for (const CConnex& link : links) {
        // A bad link ends the loop, so no later link is drawn.
        if (bAbort || !IsValidLink(link, nodes))
            break;
        const CFFPnt& n1 = nodes[static_cast<size_t>(link.m_iNode1)];
        const CFFPnt& n2 = nodes[static_cast<size_t>(link.m_iNode2)];
        const POINT from = Scaled(n1, scale);
        const POINT to = Scaled(n2, scale);

        // Stem points are spread evenly along the link (t = 0, 1/2, 1 for three). Each one moves
        // by up to 3 scale units on each axis, so the ends may also leave their nodes.
        const int count = RandomInt(3, 5);
        POINT stemPoints[5];
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / (count - 1);
            POINT& p = stemPoints[i];
            p = POINT(TruncToInt(from.x + t * (to.x - from.x)), TruncToInt(from.y + t * (to.y - from.y)));
            p.x += RandomInt(-3 * scale, 3 * scale);
            p.y += RandomInt(-3 * scale, 3 * scale);
        }
        dc->Polyline(stemPoints, count);
        if (ps)
            ps->Polyline(stemPoints, static_cast<unsigned>(count));

        // The leaf scale grows with the two node values and never falls below half: values 255 and
        // 255 give about 1 (510/511), values 40 and 60 give 0.5.
        const double f = scale * m_iLeafSize * std::max(0.5, (n1.m_iValue + n2.m_iValue) / 511.0);
        // Leaves stand across a link that runs more across than down.
        const int dx = std::abs(to.x - from.x);
        const int dy = std::abs(to.y - from.y);
        // A vertical link (dx 0) keeps base 0, as does one running more down than across.
        const double base = (dx > 0 && dy < dx) ? kQuarterTurn : 0.0;
        for (int i = 0; i < count; ++i) {
            // About two draws in three skip the leaf at this stem point.
            if (RandomInt(0, 100) <= 66)
                continue;
            double angle = base + RandomReal(-kEighthOfHalfTurn, kEighthOfHalfTurn);
            // The flip puts the leaf on either side of the stem.
            if (RandomBool())
                angle += kHalfTurn;
            DrawPolygonTransformed(dc, ps, *m_pLeaf, leafStyle, CVec(f, f, 1), angle,
                                   CVec(stemPoints[i].x, stemPoints[i].y, 0));
        }
    }
}

CIvyNoderFunc::CIvyNoderFunc(COLORREF colour1, COLORREF colour2, double leafPcent, const SIZE* size, int scale)
    : m_iLeafSize(IvyLeafSize(leafPcent, size)), m_Colour1(colour1), m_Colour2(colour2),
      m_pLeaf(MakeLeafPolygon(2, 0.5))
{
    m_iScale = scale;
}

CIvyNoderFunc::~CIvyNoderFunc() = default;

// Leaves start at the node's point and may point in any direction. Fill and outline vary slightly
// around the two colours, once per node.
void CIvyNoderFunc::Draw(CDC* dc, CPsOp* ps, const CFFPnt& node)
{
    const int scale = m_iScale;
    const POINT at = Scaled(node, scale);
    CPolyDrawStyle style;
    style.m_colFill = RandomColorVariation(m_Colour1, kLeafWobble);
    style.m_colLine = RandomColorVariation(m_Colour2, kLeafWobble);
    style.m_bFill = 1;
    style.m_LineWidth = scale;
    // The leaf scale is the leaf size times scale times the node value over 255, never below half.
    const double d = m_iLeafSize * scale * std::max(0.5, node.m_iValue / 255.0);
    const int leaves = RandomInt(1, 4);
    for (int i = 0; i < leaves; ++i) {
        const double angle = RandomReal(-kHalfTurn, kHalfTurn);
        DrawPolygonTransformed(dc, ps, *m_pLeaf, style, CVec(d, d, 1), angle, CVec(at.x, at.y, 0));
    }
}

// ---- Ditsies

CDitsieLinerFunc::CDitsieLinerFunc(const CDitsiesNetworkStyle* effect, const SIZE* size)
    : m_pEffect(effect), m_iPenWidth(effect && size ? PercentOfDiagonalInt(effect->m_LineWidthPcent, *size) : 0)
{
}

// Each link gets a fresh palette colour for pen and brush, picked before the link is checked. The
// pen is the diagonal percentage times scale.
void CDitsieLinerFunc::Draw(CDC* dc, CPsOp* /*ps*/, const std::vector<CConnex>& links,
                            const std::vector<CFFPnt>& nodes, int scale)
{
    if (!dc || !m_pEffect || !m_pEffect->GetRandomPaletteColor)
        return;
    CSavedDcState saved(dc);
    CPen pen;
    CBrush brush;
    for (const CConnex& link : links) {
        const COLORREF colour = m_pEffect->GetRandomPaletteColor();
        pen.CreatePen(PS_SOLID, scale * m_iPenWidth, colour);
        brush.CreateSolidBrush(colour);
        dc->SelectObject(&pen);
        dc->SelectObject(&brush);
        // A bad link stops the drawing of all remaining links.
        if (!IsValidLink(link, nodes))
            break;
        const POINT p1 = Scaled(nodes[static_cast<size_t>(link.m_iNode1)], scale);
        const POINT p2 = Scaled(nodes[static_cast<size_t>(link.m_iNode2)], scale);
        // The upper node; on equal heights the second.
        const POINT a = p1.y < p2.y ? p1 : p2;
        const POINT b = p1.y < p2.y ? p2 : p1;
        // The coin is tossed for straight links too, so the random sequence advances once per
        // link.
        const bool cornerBelowA = RandomBool();
        if (a.x == b.x || a.y == b.y) {
            // The quarter of a flat ellipse is the straight way between them.
            dc->MoveTo(a);
            dc->LineTo(b);
            continue;
        }
        // Arc draws counter-clockwise between its two end points; MakeQuarterArc orders them for
        // that direction.
        const QuarterArc arc = MakeQuarterArc(a, b, cornerBelowA);
        dc->Arc(&arc.box, arc.start, arc.end);
    }
}

CDitsieNoderFunc::CDitsieNoderFunc(const CDitsiesNetworkStyle* effect, const SIZE* size, int scale)
    : m_iLeafSize(effect && size ? PercentOfDiagonalInt(effect->m_LeafSizePcent, *size) : 0),
      m_iPenWidth(effect && size ? PercentOfDiagonalInt(effect->m_LineWidthPcent, *size) : 0), m_pEffect(effect)
{
    m_iScale = scale;
}

void CDitsieNoderFunc::Draw(CDC* dc, CPsOp* /*ps*/, const CFFPnt& node)
{
    if (!dc || !m_pEffect || !m_pEffect->GetRandomPaletteColor)
        return;
    const int scale = m_iScale;
    const POINT centre = Scaled(node, scale);
    // Example: leaf size 9 at scale 2 gives r = (4 + 1) * 2 = 10. The spokes are then 20 long, and
    // each disc's near edge lies 10 from the node.
    const int r = (m_iLeafSize / 2 + 1) * scale;
    const double base = RandomReal(0.0, kFullTurn);
    for (int i = 0; i < 3; ++i) {
        const COLORREF colour = m_pEffect->GetRandomPaletteColor();
        // This pen width is the diagonal percentage alone; unlike the liner's, it is not
        // multiplied by scale.
        m_Pen.CreatePen(PS_SOLID, m_iPenWidth, colour);
        m_Brush.CreateSolidBrush(colour);
        dc->SelectObject(&m_Pen);
        dc->SelectObject(&m_Brush);
        const double angle = i * kFullTurn / 3 + base;
        const POINT end(centre.x + TruncToInt(std::cos(angle) * 2 * r), centre.y + TruncToInt(std::sin(angle) * 2 * r));
        dc->MoveTo(centre);
        dc->LineTo(end);
        dc->Ellipse(end.x - r, end.y - r, end.x + r, end.y + r);
    }
}
