/*
 * Draws the Vorticist effect on both the raster context and the vector output. Apply places a
 * centre on the picture and spreads N outer corners one diagonal away at equal angles, with a
 * random rotation. It hands each pair of neighbouring corners, together with the centre, to
 * WedgePainter. The painter fills the wedge in one sampled colour, then scatters strokes inside
 * it, each mixing the pixel under it with a light or dark colour chosen per wedge.
 */
#include "effects/Vorticist.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CVorticist> gRegistrar;


struct Wedge {
    CVec a, b, c;  // apex and outer corners, input pixels
};

// Holds what every wedge shares: the raster context, the vector output, the input, the anti-alias
// scale s, the mix setting, the input size and the number of strokes wanted per wedge.
struct WedgePainter {
    CDC* dc;
    CPsOp* ps;
    const CDADC* input;
    int s;
    double mix;
    SIZE size;
    int strokes;

    void Draw(const Wedge& t, COLORREF other) const
    {
        // Near the centre, towards the wedge's middle; read clamped, since a
        // centre near the border puts the point outside the picture.
        const double sx = 0.95 * t.a.x + 0.05 * (t.a.x + t.b.x + t.c.x);
        const double sy = 0.95 * t.a.y + 0.05 * (t.a.y + t.b.y + t.c.y);
        const COLORREF colour = input->GetPixelClamped(static_cast<int>(sx), static_cast<int>(sy));
        const POINT scaled[3] = {POINT(static_cast<int>(t.a.x * s), static_cast<int>(t.a.y * s)),
                                 POINT(static_cast<int>(t.b.x * s), static_cast<int>(t.b.y * s)),
                                 POINT(static_cast<int>(t.c.x * s), static_cast<int>(t.c.y * s))};
        {
            CPenAndBrush tools(dc);
            tools.Set(PS_NULL, 1, colour, colour);
            dc->Polygon(scaled, 3);
        }
        // The same triangle, in filter coordinates, is also filled in the vector output.
        ps->SetColor(colour);
        ps->FillPolygon(scaled, 3);

        const CVec corners[3] = {t.a, t.b, t.c};
        CVec lo, hi;
        GetExtents(lo, hi, corners, 3u);
        const POINT region[3] = {POINT(static_cast<int>(t.a.x), static_cast<int>(t.a.y)),
                                 POINT(static_cast<int>(t.b.x), static_cast<int>(t.b.y)),
                                 POINT(static_cast<int>(t.c.x), static_cast<int>(t.c.y))};
        // The region is built in input pixels, matching the sampled points; PtInRegion rejects
        // points that lie inside the bounding box but outside the triangle.
        CRgn inside;
        inside.CreatePolygonRgn(region, 3, ALTERNATE);
        ps->SetLineWidth(s);
        const double keep = 1 - mix;
        int drawn = 0;
        // Tries are capped at 100 per wanted stroke plus one, so a thin wedge mostly off the
        // picture ends after a bounded number of draws, possibly with fewer strokes than wanted.
        for (long tries = 0; tries < 100L * strokes + 1 && !bAbort && drawn < strokes; ++tries) {
            const int x = static_cast<int>(RandomReal(lo.x, hi.x));
            const int y = static_cast<int>(RandomReal(lo.y, hi.y));
            if (x < 0 || x >= size.cx || y < 0 || y >= size.cy || !inside.PtInRegion(x, y))
                continue;
            const CVec q(x, y, 0);
            CVec e;
            q.Lerp(e, t.a, -0.1);
            // The pixel's share is drawn between 1 - mix and 1: mix 0 keeps the pixel's colour,
            // while mix 1 allows anything up to the other colour.
            const COLORREF stroke = MixColors(RandomReal(keep, 1), input->GetPixelClamped(x, y), other);
            const POINT from(static_cast<int>(q.x * s), static_cast<int>(q.y * s));
            const POINT to(static_cast<int>(e.x * s), static_cast<int>(e.y * s));
            CPen pen(PS_SOLID, 2 * s, stroke);
            CPen* old = dc->SelectObject(&pen);
            dc->MoveTo(from);
            dc->LineTo(to);
            dc->SelectObject(old);
            ps->SetColor(stroke);
            ps->WriteLine(from.x, from.y, to.x, to.y);
            ++drawn;
        }
    }
};

}  // namespace

void CVorticist::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumTrigs = RandomIntBetween(kMinTrigs, kMaxTrigs);
    m_Mix = RandomReal(kMinMix, (kMinMix + kMaxMix) / 2);
    RandomColorPair(&m_colLight, &m_colDark);
    const double y = RandomReal(-0.5, 0.5);
    const double x = RandomReal(-0.5, 0.5);
    m_Center = CVec(x, y, 0.0);
}

bool CVorticist::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int w = start.size.cx;
    const int h = start.size.cy;
    SetPercent(start.progress, 0, 10, 50, "vortex vortax vortin vortox");

    const int N = Accepted(&CVorticist::m_iNumTrigs);
    // A centre set in code is kept on the picture too.
    const auto onPicture = [](double v) { return std::isfinite(v) ? std::clamp(v, -1.0, 1.0) : 0.0; };
    // -1 maps to 0 and 1 to w - 1. A centre on or beyond an edge is then moved to 2, or to w - 2
    // at the far edge.
    double px = (onPicture(m_Center.x) + 1) / 2 * (w - 1);
    double py = (onPicture(m_Center.y) + 1) / 2 * (h - 1);
    if (px <= 0)
        px = 2;
    else if (px >= w - 1)
        px = w - 2;
    if (py <= 0)
        py = 2;
    else if (py >= h - 1)
        py = h - 2;
    const CVec P(px, py, 0);
    const double f = RandomReal(-kHalfTurn, kHalfTurn);
    // The corners lie one diagonal from a centre inside the picture, so the fan of wedges covers
    // the whole picture.
    const double L = DiagonalLength(start.size);
    std::vector<CVec> outer(static_cast<size_t>(N));
    for (int i = 0; i < N; ++i) {
        const double a = i * kFullTurn / N + f;
        outer[static_cast<size_t>(i)] = CVec(P.x + L * std::cos(a), P.y + L * std::sin(a), 0);
    }
    SetPercent(start.progress, 0, 10, 100, "triangle biangle bisector ");

    // More wedges get fewer strokes each: N = 5 gives 875, N = 12 gives 700 and N = 20 gives 500.
    const int strokes = 1000 - static_cast<int>(N / 20.0 * 500);
    const WedgePainter painter{start.filter->m_pDC, &args->psOp, start.input, start.scale, m_Mix, start.size, strokes};
    for (int i = 0; i < N; ++i) {
        // The other colour is drawn once per wedge, before the abort check, and is used for all of
        // that wedge's strokes.
        const COLORREF other = RandomBool() ? m_colDark : m_colLight;
        if (bAbort)
            break;
        // Wedge i joins corner i to corner i + 1; the last wedge wraps to corner 0 to close the
        // fan.
        painter.Draw(Wedge{P, outer[static_cast<size_t>(i)], outer[static_cast<size_t>((i + 1) % N)]}, other);
        // This needs N of at least 2; with N = 12, the last wedge (i = 11) reports 100.
        SetPercent(start.progress, 10, 100, i * 100 / (N - 1), "compass ruler ");
    }
    SetPercent(start.progress, 0, 10, 100, "");
    return !bAbort;
}
