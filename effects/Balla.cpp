/*
 * Paints a background, then the arcs, each laid by LayArc as a row of short strokes fanned out
 * from a circular arc about a random centre. LayArc makes every random draw on the calling thread,
 * in a fixed order. It appends each stroke, in canvas pixels, to a vector shared with Apply and
 * writes the same stroke to the vector writer at once. Apply hands the vector to PaintStrokes
 * whenever it holds kStrokesPerBatch strokes, and after the last arc. PaintStrokes paints the
 * strokes by bands of canvas rows.
 */
#include "effects/Balla.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/BandPaint.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/Bands.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBalla> gRegistrar;

// The input's pixel; outside the picture the platform's invalid colour,
// whose colour bytes all read as white.
COLORREF InputColorAt(const CDADC* input, int x, int y)
{
    return input->m_pDC->GetPixel(x, y) & 0xFFFFFF;
}

// Strokes laid out before a batch is painted: the memory stays small
// whatever the arcs' count and size.
constexpr size_t kStrokesPerBatch = 1 << 16;

void PaintStrokes(CDC* dc, const std::vector<PenStroke>& strokes, int penWidth)
{
    // Returning here also keeps strokes.back() from being read on an empty vector.
    if (strokes.empty())
        return;
    RunInBands(dc->GetSurface().height,
               [&](int first, int end) { PaintPenStrokeBand(*dc, strokes, penWidth, first, end); });
    // Where the pen was left, as after drawing them one by one.
    dc->MoveTo(strokes.back().to);
}

}  // namespace

void CBalla::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 25, 70);
    m_Bkg.m_RippleFreq = 0.0;
    // Between half of kMaxArcs (750) and kMaxArcs (1500).
    m_iNumArcs = RandomIntBetween(kMaxArcs / 2, kMaxArcs);
    m_ArcThickness = RandomReal(0.5, 5.0);
    m_Radius = RandomReal(5.0, 25.0);
    // Up to a sixth of 0.5, about 0.167, within the setting's range of 0 to 0.5.
    m_ColorVar = RandomReal(0.0, 0.5 / 3.0);
    m_DegsAngle = RandomReal(5.0, 45.0);
}

bool CBalla::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Giacomo...");
    DrawBackground(start.filter, start.input, m_Bkg);

    // The random draws in their order on this thread; the painting, which
    // draws none, in bands of rows, a batch of strokes at a time.
    const int numArcs = std::clamp(m_iNumArcs, 0, kMaxArcs);
    CDC* dc = start.filter->m_pDC;
    const int penWidth = 3 * start.scale;
    std::vector<PenStroke> strokes;
    for (int i = 0; i < numArcs && !bAbort; ++i) {
        LayArc(start.input, strokes, &args->psOp, start.scale);
        // Flushing on the last arc as well paints the remainder that never filled a batch.
        if (strokes.size() >= kStrokesPerBatch || i == numArcs - 1) {
            PaintStrokes(dc, strokes, penWidth);
            strokes.clear();
        }
        // numArcs is above 0 inside the loop, so this never divides by zero.
        SetPercent(start.progress, 10, 100, i * 100 / numArcs);
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CBalla::LayArc(const CDADC* input, std::vector<PenStroke>& strokes, CPsOp* ps, int A) const
{
    const SIZE size = input->GetSize();
    const int cx = RandomInt(0, size.cx - 1);
    const int cy = RandomInt(0, size.cy - 1);
    // D is in input pixels: with m_Radius 25 and a 300 x 400 input (diagonal 500), D is 125 and r
    // is drawn from 100 to 150.
    const double D = PercentOfDiagonal(Accepted(&CBalla::m_Radius), size);
    const double r = RandomReal(0.8 * D, 1.2 * D);
    const double a0 = RandomReal(0.0, kFullTurn);
    const double span = DegToRad(RandomReal(0.8 * Accepted(&CBalla::m_DegsAngle), 1.2 * Accepted(&CBalla::m_DegsAngle)));
    const double T = PercentOfDiagonal(Accepted(&CBalla::m_ArcThickness), size);

    // The arc's two ends may fall outside the input, where InputColorAt reads white.
    const POINT p1(TruncToInt(std::cos(a0) * r) + cx, TruncToInt(std::sin(a0) * r) + cy);
    const POINT p2(TruncToInt(std::cos(a0 + span) * r) + cx, TruncToInt(std::sin(a0 + span) * r) + cy);
    const COLORREF c1 = RandomColorVariation(InputColorAt(input, p1.x, p1.y), Accepted(&CBalla::m_ColorVar));
    const COLORREF c2 = RandomColorVariation(InputColorAt(input, p2.x, p2.y), Accepted(&CBalla::m_ColorVar));
    const double dx = p1.x - p2.x;
    const double dy = p1.y - p2.y;
    // The stroke count grows with the chord and is at least 2, so n - 1 is never 0 below. For a
    // chord from (0, 0) to (30, 40): 2500 / 2 = 1250, its root is about 35.4, and n is 37.
    const int n = TruncToInt(std::sqrt((dx * dx + dy * dy) / 2.0)) + 2;

    ps->SetLineWidth(4.0 * A);
    for (int k = 0; k < n; ++k) {
        // t runs from 0 at the first stroke to 1 at the last, and the angle g runs evenly from a0
        // to a0 + span.
        const double t = static_cast<double>(k) / (n - 1);
        const COLORREF colour = MixColors(t, c2, c1);
        const double g = k * span / (n - 1) + a0;
        const double cosG = std::cos(g);
        const double sinG = std::sin(g);
        // The inner end is truncated in input pixels and then scaled, so it lands on a multiple of
        // A. The outer end is scaled before it is truncated.
        const int x1 = (TruncToInt(cosG * r) + cx) * A;
        const int y1 = (TruncToInt(sinG * r) + cy) * A;
        // L ranges from 0 to 2T with three peaks per full turn: with T = 5, strokes run from 0 to
        // 10 input pixels.
        const double L = (std::sin(3.0 * g) + 1.0) * T;
        const int x2 = TruncToInt((cosG * (r + L) + cx) * A);
        const int y2 = TruncToInt((sinG * (r + L) + cy) * A);
        strokes.push_back({POINT(x1, y1), POINT(x2, y2), colour});
        ps->SetColor(colour);
        ps->WriteLine(x1, y1, x2, y2);
    }
}
