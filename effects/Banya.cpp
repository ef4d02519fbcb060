/*
 * Paints a tiled wall in two passes over a grid of N columns and M rows, using one force field of
 * intensities made from the input. Tile corners are in canvas pixels, while the field is sampled
 * in input pixels, with canvas lengths divided by the scale A. DrawTile puts each tile both on the
 * canvas and into the vector writer. A flat mix of the two background colours first covers the
 * canvas. Then one diamond is drawn inside each cell. Last, one diamond is drawn on each grid
 * corner, topped by a circle or a square in the shape colour.
 */
#include "effects/Banya.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/Pooled.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBanya> gRegistrar;

// A tile in one colour, without outline, on the canvas and in the writer.
void DrawTile(CPenAndBrush& tools, CDC* dc, CPsOp* ps, const POINT* corners, COLORREF colour)
{
    // PS_NULL leaves the polygon without an outline; only the brush colour shows.
    tools.Set(PS_NULL, 1, colour, colour);
    dc->Polygon(corners, 4);
    ps->SetColor(colour);
    ps->FillPolygon(corners, 4);
}

}  // namespace

void CBanya::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_eShape = RandomInt(1, 3);
    m_ShapeSize = 0.8;
    m_colBkg1 = RandomColor();
    m_colBkg2 = RandomColor();
    m_colShape = RandomColor();
    m_colOdd = RandomColor();
    m_colEven = RandomColor();
    // With no image size the width is 0, so the test below never passes and the last of the 100
    // draws stays.
    const int width = imageSize ? imageSize->cx : 0;
    for (int draws = 0; draws < 100; ++draws) {
        m_ixGrids = RandomInt(kMinGrids, kMaxGrids);
        // Keeps the first count whose cells are at least 10 pixels wide: for a width of 1000, any
        // count up to 100.
        if (width / m_ixGrids >= 10)
            break;
    }
    m_bAutoParams = true;
}

bool CBanya::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int A = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const int W = start.filter->Width();
    const int H = start.filter->Height();
    const int N = BoundedTilesAcross(Accepted(&CBanya::m_ixGrids), start.size);
    // The rows follow the input's aspect, with at least 3: N = 20 on a 400 x 300 input gives 15,
    // while N = 10 on a 1000 x 100 input gives 1, raised to 3.
    const int M = std::max(3, N * h / w);
    SetPercent(start.progress, 0, 5, 100, "Preparing paper...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 20, 100);
    // The intensity at a point of the input, read within it.
    auto level = [&](int x, int y) {
        // The field is read row by row, w bytes to a row, and is scaled to 0..1. The clamps hold
        // sample points that fall past the last row or column inside the field.
        return field.get()[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)] / 255.0;
    };

    // Truncated, so the M rows of ch pixels can fall a few pixels short of H; the corners below
    // are computed from W and H to avoid that drift.
    const int cw = W / N;
    const int ch = H / M;
    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    CPenAndBrush tools(dc);
    SetStatusText("Preparing Glue...");
    // This flat colour shows wherever the diamonds leave gaps.
    dc->FillSolidRect(0, 0, W, H, MixColors(0.5, m_colBkg1, m_colBkg2));
    SetStatusText("Sticky bits...");

    for (int i = 0; i < N; ++i) {
        // Each diamond is widened by one pixel on both sides (and y1 by one row) so that
        // neighbouring diamonds overlap instead of leaving seams.
        const int x0 = i * W / N - 1;
        const int x1 = (i + 1) * W / N + 1;
        for (int j = 0; j < M; ++j) {
            const int y0 = j * H / M;
            const int y1 = (j + 1) * H / M + 1;
            const POINT corners[4] = {POINT(x0, y0 + ch / 2), POINT(x0 + cw / 2, y0 - 1), POINT(x1, y0 + ch / 2),
                                      POINT(x0 + cw / 2, y1)};
            // This samples the cell's centre: the cell's top-left corner in input pixels plus half
            // a cell, converted from canvas to input pixels by dividing by A.
            const double t = level(w * i / N + cw / (2 * A), h * j / M + ch / (2 * A));
            DrawTile(tools, dc, ps, corners, MixColors(t, m_colBkg1, m_colBkg2));
        }
        SetPercent(start.progress, 20, 50, i * 100 / N);
    }

    SetStatusText("Crayon...");
    const double shapeSize = Accepted(&CBanya::m_ShapeSize);
    // The bounds are <= so that every grid corner, the outer edges included, gets a diamond; those
    // on the edges lie half off the canvas.
    for (int i = 0; i <= N; ++i) {
        const int cx = i * W / N;
        for (int j = 0; j <= M; ++j) {
            const int cy = j * H / M;
            const POINT corners[4] = {POINT(cx - cw / 2, cy), POINT(cx, cy - ch / 2), POINT(cx + cw / 2, cy),
                                      POINT(cx, cy + ch / 2)};
            // The divisor here is N + 1 (and M + 1) rather than N; the clamps in level hold
            // samples that overshoot the input.
            const double t = level(w * i / (N + 1) + cw / (2 * A), h * j / (M + 1) + ch / (2 * A));
            // The even and odd colours swap roles in a checkerboard pattern, so neighbouring
            // diamonds shade from opposite ends.
            const bool even = (i + j) % 2 == 0;
            DrawTile(tools, dc, ps, corners,
                     even ? MixColors(t, m_colEven, m_colOdd) : MixColors(t, m_colOdd, m_colEven));

            POINT lo = corners[0];
            POINT hi = corners[0];
            POINT sum(0, 0);
            POINT middles[4];
            // The midpoints of a diamond's edges form an upright rectangle. For cw = ch = 40 at
            // (100, 100), they are (90, 90), (110, 90), (110, 110) and (90, 110), a 20 x 20
            // square.
            for (int k = 0; k < 4; ++k) {
                const POINT& a = corners[k];
                const POINT& b = corners[(k + 1) % 4];
                lo = POINT(std::min(lo.x, a.x), std::min(lo.y, a.y));
                hi = POINT(std::max(hi.x, a.x), std::max(hi.y, a.y));
                sum = POINT(sum.x + a.x, sum.y + a.y);
                middles[k] = POINT((a.x + b.x) / 2, (a.y + b.y) / 2);
            }
            const POINT centre(sum.x / 4, sum.y / 4);
            const COLORREF colour = MixColors(t, m_colShape, m_colBkg1);
            tools.Set(PS_NULL, 1, colour, colour);
            ps->SetColor(colour);
            if (m_eShape == kCircle) {
                // For a 40-pixel-wide box and a shape size of 0.8: 40 * 0.8 * 0.4 = 12.8,
                // truncated to 12.
                const int rx = TruncToInt((hi.x - lo.x) * shapeSize * 0.4);
                const int ry = TruncToInt((hi.y - lo.y) * shapeSize * 0.4);
                dc->Ellipse(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
                // The writer gets a circle of the first radius.
                ps->FillCircle(centre.x, centre.y, rx);
            } else {
                dc->Polygon(middles, 4);
                ps->FillPolygon(middles, 4);
            }
        }
        SetPercent(start.progress, 50, 100, i * 100 / N);
        // Abort is checked only after a whole column of corners is drawn.
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
