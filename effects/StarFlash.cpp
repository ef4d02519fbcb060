/*
 * Draws a star flash over the picture from three masks and one colour layer. Apply paints the
 * picture into the filter canvas, then draws the star mask and, on canvases from the pool, the
 * glow and, when the accepted ring width is above 0, the ring, and merges those two into the star
 * mask. A separate canvas is filled with one colour or with discs graded from the inner to the
 * outer colour, and is blitted onto the picture through the mask. Drawing loops check bAbort, and
 * Apply returns false if a canvas cannot be had or the run was stopped.
 */
#include "effects/StarFlash.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CStarFlash> gRegistrar;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Radii below this are painted in the colour of radius 5, so the nested shapes never shrink to a
// few pixels; a glow or colour layer whose whole radius is under it is not drawn at all.
constexpr int kSmallestDisk = 5;

// The weight t between black (t = 1) and white.
COLORREF Weight(double t) { return MixColors(t, kBlack, kWhite); }

// Paints each pixel within radius R of (cx, cy) in colours[r], r being the
// smallest whole radius from 5 up whose shape holds the pixel; radiusOf
// gives a pixel's radius in the shape's own measure. What lies outside R
// is left alone. The nested shapes painted largest first come to this.
template <class RadiusOf>
void PaintNested(CDADC* canvas, int cx, int cy, int R, const std::vector<COLORREF>& colours, RadiusOf radiusOf)
{
    // The box reaches one pixel past R on each side and is clipped to the canvas; pixels in it
    // whose measured radius rounds up past R are skipped.
    const int x0 = std::max(0, cx - R - 1);
    const int x1 = std::min(canvas->Width() - 1, cx + R + 1);
    const int y0 = std::max(0, cy - R - 1);
    const int y1 = std::min(canvas->Height() - 1, cy + R + 1);
    for (int y = y0; y <= y1 && !bAbort; ++y) {
        BYTE* p = canvas->Row(y) + 3 * x0;
        const double dy = y - cy;
        for (int x = x0; x <= x1; ++x, p += 3) {
            // The 1e-9 keeps a radius that floating-point error lifts just above a whole number,
            // such as 6.0000000001, in ring 6 instead of 7; a pixel at distance 7.2 takes
            // colours[8], one at distance 3 takes colours[5].
            const int r = std::max(kSmallestDisk, static_cast<int>(std::ceil(radiusOf(x - cx, dy) - 1e-9)));
            if (r > R)
                continue;
            const COLORREF c = colours[r];
            // Canvas pixels are stored blue, green, red.
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
}

}  // namespace

void CStarFlash::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Each coordinate in -0.7..0.7 puts the centre between 15% and 85% of the canvas's width and
    // height.
    const double y = RandomReal(-0.7, 0.7);
    const double x = RandomReal(-0.7, 0.7);
    m_Pos = CVec(x, y, 0.0);
    m_OuterRadiusPcent = RandomReal(0.5, 50.0);
    // The notches stay at most half the spike-tip radius.
    m_InnerRadiusPcent = RandomReal(0.5, m_OuterRadiusPcent / 2.0);
    m_DiskRadiusPcent = RandomReal(0.5, 50.0);
    m_RingRadiusPcent = RandomReal(0.5, 25.0);
    // The ring width follows the inner radius: an inner radius of 12 gives a width between 1.2 and
    // 2.
    m_RingWidthPcent = RandomReal(m_InnerRadiusPcent / 10.0, m_InnerRadiusPcent / 6.0);
    m_iNumSpikes = RandomIntBetween(4, 12);
    m_DegsAngle = RandomReal(0.0, 90.0);
    if (RandomBool()) {
        m_colInner = ScaleColor(RandomColor(), 25.0);
        m_colOuter = ScaleColor(RandomColor(), 10.0);
    } else {
        m_colInner = kWhite;
        m_colOuter = kWhite;
    }
}

bool CStarFlash::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 100, 10);
    SetStatusText("star...flash...");
    DrawImageBackground(start.filter, start.input);
    const SIZE size = start.filter->GetSize();
    // When already stopped, a null canvas is wrapped so the check below ends the run.
    PooledCanvas mask(bAbort ? nullptr : GetDadcPool().GetDADC(size));
    if (!mask) {
        SetStatusText("");
        return false;
    }
    // m_Pos maps -1..1 onto 0..size: x 0.5 on an 800-pixel-wide canvas gives cx = 1.5 / 2 * 800 =
    // 600. The star keeps the fractional centre; the other parts use the truncated one.
    const double cx = (m_Pos.x + 1.0) / 2.0 * size.cx;
    const double cy = (m_Pos.y + 1.0) / 2.0 * size.cy;
    const int icx = TruncToInt(cx);
    const int icy = TruncToInt(cy);
    DrawStarMask(mask.get(), cx, cy);
    if (!bAbort) {
        PooledCanvas glow(GetDadcPool().GetDADC(size));
        PooledCanvas ring;
        // The ring canvas is only taken when the accepted width is above 0; otherwise ring stays
        // empty when it is passed to the merge.
        if (Accepted(&CStarFlash::m_RingWidthPcent) > 0.0) {
            ring = PooledCanvas(GetDadcPool().GetDADC(size));
            if (ring)
                DrawRingMask(ring.get(), icx, icy);
        }
        if (glow && !bAbort) {
            DrawGlowMask(glow.get(), icx, icy);
            SetStatusText("merge transparency star...flash...");
            if (!bAbort)
                mask->MergeTransparencies(glow.get(), ring.get());
        }
        // The glow canvas is released here, before the colour canvas is taken below.
        glow.Reset();
        SetStatusText("flash...flash...");
    }
    SetPercent(start.progress, 10, 100, 0);
    PooledCanvas colour(bAbort ? nullptr : GetDadcPool().GetDADC(size));
    if (!colour) {
        SetStatusText("");
        return false;
    }
    // Equal colours need no gradient, so one solid fill covers the whole canvas.
    if (m_colInner == m_colOuter)
        colour->m_pDC->FillSolidRect(0, 0, size.cx, size.cy, m_colInner);
    else
        DrawColorDisks(colour.get(), icx, icy);
    DoAlphaTransparentBlitAtOrigin(start.filter, colour.get(), mask.get(), start.progress, 15, 100);
    mask.Reset();
    colour.Reset();
    SetStatusText("");
    SetPercent(start.progress, 0, 100, 100);
    return !bAbort;
}

void CStarFlash::DrawStarMask(CDADC* mask, double cx, double cy) const
{
    const SIZE size = mask->GetSize();
    // Ro and Ri are the tip and notch radii in pixels; the polygon has 2 corners per spike
    // alternating between them, tips at even indices, so 7 spikes give 14 corners, one every full
    // turn / 14 from the turned start.
    const double Ro = PercentOfDiagonal(Accepted(&CStarFlash::m_OuterRadiusPcent), size);
    const double Ri = PercentOfDiagonal(Accepted(&CStarFlash::m_InnerRadiusPcent), size);
    const int n = 2 * Accepted(&CStarFlash::m_iNumSpikes);
    const double turn = DegToRad(m_DegsAngle);
    std::vector<double> cosines(static_cast<size_t>(n));
    std::vector<double> sines(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double angle = turn + i * kFullTurn / n;
        const double radius = (i % 2 == 0) ? Ro : Ri;
        cosines[i] = std::cos(angle) * radius;
        sines[i] = std::sin(angle) * radius;
    }
    CDC* dc = mask->m_pDC;
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    std::vector<POINT> corners(static_cast<size_t>(n));
    // 100 polygons are filled from full size down to 1/100, each in Weight(f): the outermost
    // black, each smaller one lighter and painted over the last, so the centre ends near white and
    // the star fades towards its edges. The null pen leaves no outline.
    for (int k = 100; k >= 1 && !bAbort; --k) {
        const double f = k / 100.0;
        CBrush brush(Weight(f));
        CBrush* oldBrush = dc->SelectObject(&brush);
        for (int i = 0; i < n; ++i)
            corners[i] = POINT(TruncToInt(cx + cosines[i] * f), TruncToInt(cy + sines[i] * f));
        dc->Polygon(corners.data(), n);
        dc->SelectObject(oldBrush);
    }
    dc->SelectObject(oldPen);
}

void CStarFlash::DrawGlowMask(CDADC* glow, int cx, int cy) const
{
    const int R = PercentOfDiagonalInt(Accepted(&CStarFlash::m_DiskRadiusPcent), glow->GetSize());
    if (R < kSmallestDisk)
        return;
    // The regular polygon of circumradius r holds a point when its distance
    // along every edge's outward normal is within the inradius r cos(pi / n).
    const int n = Accepted(&CStarFlash::m_iNumSpikes);
    const double turn = DegToRad(m_DegsAngle);
    const double inradiusPerRadius = std::cos(kFullTurn / (2.0 * n));
    std::vector<double> nx(static_cast<size_t>(n));
    std::vector<double> ny(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The normals point at edge midpoints, half a step past each vertex, and are divided by
        // the inradius ratio so that a point's largest dot product is the circumradius of the
        // polygon through it. For 4 sides and no turn the normal at 45 degrees becomes (1, 1), and
        // the vertex (10, 0) measures 10. The vertices share the angles of the star's spike tips.
        const double angle = turn + (i + 0.5) * kFullTurn / n;
        nx[i] = std::cos(angle) / inradiusPerRadius;
        ny[i] = std::sin(angle) / inradiusPerRadius;
    }
    std::vector<COLORREF> colours(static_cast<size_t>(R) + 1);
    // Colour r runs from Weight(5 / R), nearly white, at the centre to black at r = R; entries
    // below 5 are never read.
    for (int r = kSmallestDisk; r <= R; ++r)
        colours[r] = Weight(static_cast<double>(r) / R);
    PaintNested(glow, cx, cy, R, colours, [&](double dx, double dy) {
        double m = 0.0;
        for (int i = 0; i < n; ++i)
            m = std::max(m, dx * nx[i] + dy * ny[i]);
        return m;
    });
}

void CStarFlash::DrawRingMask(CDADC* ring, int cx, int cy) const
{
    const SIZE size = ring->GetSize();
    const int Wr = PercentOfDiagonalInt(Accepted(&CStarFlash::m_RingWidthPcent), size);
    const int Rr = PercentOfDiagonalInt(Accepted(&CStarFlash::m_RingRadiusPcent), size);
    // Circles of radius Rr - half .. Rr + half are drawn with a 2-pixel pen and a null brush,
    // white at radius Rr and black at the outermost ones: width 9 gives half 4 and nine circles
    // weighted 1, 0.75, 0.5, 0.25, 0, 0.25, 0.5, 0.75, 1.
    const int half = Wr / 2;
    // A ring narrower than 2 pixels has no grey to fade through.
    if (half == 0)
        return;
    CDC* dc = ring->m_pDC;
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    for (int d = -half; d <= half && !bAbort; ++d) {
        CPen pen(PS_SOLID, 2, Weight(static_cast<double>(std::abs(d)) / half));
        CPen* oldPen = dc->SelectObject(&pen);
        const int r = Rr + d;
        dc->Ellipse(cx - r, cy - r, cx + r, cy + r);
        dc->SelectObject(oldPen);
    }
    dc->SelectObject(oldBrush);
}

void CStarFlash::DrawColorDisks(CDADC* canvas, int cx, int cy) const
{
    // R is the largest extent of any mask part, the ring counting out to its radius plus width, so
    // the colour discs reach every part the mask can show.
    const double largest = std::max({Accepted(&CStarFlash::m_DiskRadiusPcent),
                                     Accepted(&CStarFlash::m_RingRadiusPcent) + Accepted(&CStarFlash::m_RingWidthPcent),
                                     Accepted(&CStarFlash::m_InnerRadiusPcent),
                                     Accepted(&CStarFlash::m_OuterRadiusPcent)});
    const int R = PercentOfDiagonalInt(largest, canvas->GetSize());
    if (R < kSmallestDisk)
        return;
    std::vector<COLORREF> colours(static_cast<size_t>(R) + 1);
    for (int r = kSmallestDisk; r <= R; ++r)
        colours[r] = MixColors(static_cast<double>(r) / R, m_colOuter, m_colInner);
    // Plain Euclidean distance makes the discs circles.
    PaintNested(canvas, cx, cy, R, colours, [](double dx, double dy) { return std::sqrt(dx * dx + dy * dy); });
}
