/*
 * Draws a grid of stripe segments and checkerboard dots over a background, onto the raster DC and
 * into the vector output at once. Apply lays a square grid over the input size, with twice
 * m_iNumXDots cells across, and builds a force field from the input. It then makes two full passes
 * over the cells. The first pass draws one stripe segment per cell, and the second draws a dot in
 * every cell where c + r is odd. Each shape's colour is mixed between two colours by the field
 * value at the cell's centre.
 */
#include "effects/Polka.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CPolka> gRegistrar;

}  // namespace

void CPolka::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(0.5, 35, 25);
    // A k of 2, 3 or 4 becomes direction 1, 2 or 3; any other value gives 0, which is horizontal.
    const int k = RandomInt(1, 4);
    m_eStripeDir = k >= 2 && k <= 4 ? k - 1 : 0;
    if (hsv)
        hsv->Reset();
    // The dot size follows the dot count so that the row of dots spans about the same share of the
    // diagonal. For example, n = 20 gives a diameter of 1..2 percent, and with d = 1.5 a stripe
    // width of 0.3..0.5.
    const int n = RandomIntBetween(kMinDots, 30);
    m_iNumXDots = n;
    m_DotDiamPcent = KeepWithinRange(RandomReal(20.0 / n, 40.0 / n), 0.0, kMaxDotDiam);
    const double d = m_DotDiamPcent;
    m_StripeWidthPcent = KeepWithinRange(RandomReal(d / 5.0, d / 3.0), 0.0, kMaxStripeWidth);
    RandomColorPair(&m_colDot1, &m_colDot2);
    RandomColorPair(&m_colStripe1, &m_colStripe2);
}

bool CPolka::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Polka...");
    // With twice as many cells as dots across, the checkerboard leaves about m_iNumXDots dots in
    // each row.
    const CSquareGrid grid(start.size, 2 * Accepted(&CPolka::m_iNumXDots));
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Polka Polka ");
    DrawBackground(start.filter, start.input, m_Bkg);

    const double stripePcent = Accepted(&CPolka::m_StripeWidthPcent);
    const double dotPcent = Accepted(&CPolka::m_DotDiamPcent);
    const SIZE canvas = start.filter->GetSize();
    // The widths are in filter canvas pixels. Grid centres are in input pixels and are multiplied
    // by s wherever they are drawn.
    const double sw = PercentOfDiagonal(stripePcent, canvas);
    const double dd = PercentOfDiagonal(dotPcent, canvas);
    const int direction = m_eStripeDir;
    const int nx = static_cast<int>(grid.GetNumXTiles());
    const int ny = static_cast<int>(grid.GetNumYTiles());
    // Both passes visit every cell, so the count of both keeps the progress within 10..100.
    const long long total = 2LL * nx * ny;
    long long counter = 0;
    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    CPenAndBrush tools(dc);
    // All stripes are finished before any dot is drawn, so the dots always lie on top of the
    // stripes.
    for (int pass = 0; pass < 2 && !bAbort; ++pass) {
        for (int c = 0; c < nx; ++c) {
            for (int r = 0; r < ny; ++r, ++counter) {
                const CVec C = grid.GetCellCenter(c, r);
                const POINT P(TruncToInt(C.x), TruncToInt(C.y));
                // The field value is scaled to 0..1 and weights the mix of the two colours.
                const double t = GetForceFieldAt(field.get(), P.x, P.y, &start.size) / 255.0;
                if (pass == 0 && stripePcent > 0) {
                    double left, top, right, bottom;
                    // The bounds are asked for with the scale, and they are combined with centres
                    // times s, so all segment ends are in filter pixels.
                    grid.GetCellBounds(&left, &top, &right, &bottom, c, r, static_cast<unsigned>(s));
                    // Segments run through the centre from edge to edge, or corner to corner for
                    // directions 2 and 3, so neighbouring cells' segments meet and form continuous
                    // stripes.
                    CVec a(left, C.y * s, 0);
                    CVec b(right, C.y * s, 0);
                    if (direction == 1) {
                        a = CVec(C.x * s, top, 0);
                        b = CVec(C.x * s, bottom, 0);
                    } else if (direction == 2) {
                        a = CVec(left, bottom, 0);
                        b = CVec(right, top, 0);
                    } else if (direction == 3) {
                        a = CVec(right, bottom, 0);
                        b = CVec(left, top, 0);
                    }
                    const COLORREF colour = MixColors(t, m_colStripe1, m_colStripe2);
                    // The raster pen width is truncated to whole pixels, while the vector line
                    // keeps the exact width.
                    tools.Set(PS_SOLID, TruncToInt(sw), colour, colour);
                    dc->MoveTo(TruncToInt(a.x), TruncToInt(a.y));
                    dc->LineTo(TruncToInt(b.x), TruncToInt(b.y));
                    ps->SetLineWidth(sw);
                    ps->SetColor(colour);
                    ps->WriteLine(a.x, a.y, b.x, b.y);
                } else if (pass == 1 && dotPcent > 0 && (c + r) % 2 == 1) {
                    // The dot centre is the truncated cell centre in input pixels, multiplied by
                    // the scale.
                    const POINT Q(P.x * s, P.y * s);
                    const double radius = dd / 2.0;
                    const COLORREF colour = MixColors(t, m_colDot1, m_colDot2);
                    tools.Set(PS_SOLID, 0, colour, colour);
                    dc->Ellipse(TruncToInt(Q.x - radius), TruncToInt(Q.y - radius), TruncToInt(Q.x + radius),
                                TruncToInt(Q.y + radius));
                    ps->SetColor(colour);
                    ps->FillCircle(Q.x, Q.y, radius);
                }
            }
            // Progress is updated once per column. The counter covers both passes against a total
            // of 2 * nx * ny, so it reaches 100 only at the end of the second pass.
            SetPercent(start.progress, 10, 100, static_cast<int>(counter * 100 / total));
            if (bAbort)
                break;
        }
    }
    SetStatusText("");
    return !bAbort;
}
