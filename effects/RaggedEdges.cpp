/*
 * Frames the picture with a border cut from a background design. The input is copied to the filter
 * canvas and the design is painted onto a pooled canvas of the same size. A one-bit mask is drawn,
 * black marking the border, and TransparentBlit joins design and picture through it. The mask is
 * built in up to two passes: black jagged polygons along each side, then a white inner rectangle
 * crossed by white hair strokes.
 */
#include "effects/RaggedEdges.h"

#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/Pooled.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CRaggedEdges> gRegistrar;

// Truncates toward zero rather than rounding.
POINT ToPoint(const CVec& v) { return POINT(TruncToInt(v.x), TruncToInt(v.y)); }

}  // namespace

void CRaggedEdges::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(0.5, 0, 90);
    m_EdgeWidthPcent = RandomReal(kMinEdgeWidth, kMaxEdgeWidth);
    m_iJaggedness = RandomIntBetween(kMinJaggedness, 40);
    m_iHairyness = RandomIntBetween(300, 600);
    // 1 gives both edge kinds, 2 jagged only, 3 hairy only; never neither.
    const int kind = RandomIntBetween(1, 3);
    m_bJaggedEdges = kind != 3;
    m_bHairyEdges = kind != 2;
}

void CRaggedEdges::DrawJaggedSide(const CVec& a, const CVec& b, CDC* mask, double w) const
{
    // A preset's 0 steps would divide the side by nothing.
    const int steps = Accepted(&CRaggedEdges::m_iJaggedness);
    CVec u = b - a;
    u.SetLength2D(1.0);
    // n and v point to opposite sides of ab: the polygon runs from a line w off to one side back
    // along a jagged line whose points lie 0 to w off to the other side.
    CVec n = u;
    n.Rotate2D(kQuarterTurn);
    CVec v = u * w;
    v.Rotate2D(-kQuarterTurn);
    std::vector<POINT> corners;
    corners.reserve(static_cast<size_t>(steps) + 3);
    corners.push_back(ToPoint(b + v));
    corners.push_back(ToPoint(a + v));
    // steps + 1 points from a to b inclusive; the default 105 gives a polygon of 108 corners,
    // which the reserve above matches.
    for (int k = 0; k <= steps; ++k)
        corners.push_back(ToPoint(a + (b - a) * (static_cast<double>(k) / steps) + n * RandomReal(0.0, w)));
    mask->Polygon(corners.data(), static_cast<int>(corners.size()));
}

void CRaggedEdges::DrawHairySide(const CVec& a, const CVec& b, CDC* mask, double w) const
{
    const int hairs = Accepted(&CRaggedEdges::m_iHairyness);
    // k runs to hairs inclusive, so 525 gives 526 strokes; abort is checked before each one.
    for (int k = 0; k <= hairs && !bAbort; ++k) {
        CVec p = a + (b - a) * RandomReal(0.0, 1.0);
        if (RandomBool()) {
            // dy is drawn before dx; swapping them changes what a given random sequence draws.
            const double dy = RandomReal(-w, w);
            const double dx = RandomReal(-w, w);
            p.x += dx;
            p.y += dy;
        }
        const double t = RandomReal(-kHalfTurn, kHalfTurn);
        // Each hair is centred on p and 2l long, so it spans w/2 to 8w.
        const double l = RandomReal(w / 4, 4 * w);
        const CVec d(l * std::cos(t), l * std::sin(t), 0.0);
        mask->MoveTo(ToPoint(p + d));
        mask->LineTo(ToPoint(p - d));
    }
}

void CRaggedEdges::DrawEdgeMask(CDC* mask, const SIZE& size, double w, int scale) const
{
    const double width = size.cx;
    const double height = size.cy;
    if (m_bJaggedEdges) {
        mask->FillSolidRect(RECT{0, 0, size.cx, size.cy}, RGB(255, 255, 255));
        const CSavedDcState saved(mask);
        mask->SelectObject(static_cast<CPen*>(GetStockObject(NULL_PEN)));
        mask->SelectObject(static_cast<CBrush*>(GetStockObject(BLACK_BRUSH)));
        const CVec corners[4] = {CVec(0, 0, 0), CVec(width, 0, 0), CVec(width, height, 0), CVec(0, height, 0)};
        for (int i = 0; i < 4; ++i)
            DrawJaggedSide(corners[i], corners[(i + 1) % 4], mask, w);
    }
    if (m_bHairyEdges) {
        // w = 10.6 gives inset 10 and twice 21, so the white rectangle runs from 10 to cx - 11
        // across.
        const int inset = TruncToInt(w);
        const int twice = TruncToInt(2 * w);
        mask->FillSolidRect(RECT{inset, inset, inset + size.cx - twice, inset + size.cy - twice}, RGB(255, 255, 255));
        CPen pen;
        pen.CreatePen(PS_SOLID, scale, RGB(255, 255, 255));
        const CSavedDcState saved(mask);
        mask->SelectObject(&pen);
        const CVec corners[4] = {CVec(w, w, 0), CVec(width - w, w, 0), CVec(width - w, height - w, 0),
                                 CVec(w, height - w, 0)};
        for (int i = 0; i < 4; ++i)
            DrawHairySide(corners[i], corners[(i + 1) % 4], mask, w);
    }
}

bool CRaggedEdges::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Ragged Edges...");
    CopyInputToFilter(args);
    SetPercent(progress, 0, 10, 100, "Ragged...");
    const SIZE size = start.filter->GetSize();
    const PooledCanvas design(GetDadcPool().GetDADC(size));
    if (!design)
        return false;
    m_Bkg.DrawIntoDADC(design.get());
    SetPercent(progress, 0, 20, 100, "Background...");
    const ScopedMaskDC mask(size);
    if (!mask) {
        gLogger.Log(1, "Create1bppDC failed in CRaggedEdges::Apply");
        return false;
    }
    const double w = PercentOfDiagonal(Accepted(&CRaggedEdges::m_EdgeWidthPcent), size);
    SetPercent(progress, 0, 30, 100, "Rugged...");
    DrawEdgeMask(mask.get(), size, w, start.scale);
    SetPercent(progress, 0, 60, 100, "Rugged...");
    SetPercent(progress, 0, 90, 100, "Rugged...");
    // A failed blit after an abort is not logged; otherwise it sets bAbort so Apply returns false.
    if (!TransparentBlit(start.filter, design.get(), mask.get()) && !bAbort) {
        gLogger.Log(1, "Transparent Blit in Ragged Edges failed");
        bAbort = 1;
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
