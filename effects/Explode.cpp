/*
 * Paints the background and then draws the tracers of an explosion. Each tracer starts at a random
 * picture pixel and heads straight away from the centre, which m_colCenter maps from -1..1 (y
 * upwards) to pixel coordinates. Its length is a random 0.7 to 1 of L. Start and end colours are
 * the fixed settings or the picture's pixels at those points. Points are scaled by the whole
 * factor k between filter and picture, and DrawTracer draws each tracer as kSegments pieces that
 * widen, shade and sag.
 */
#include "effects/Explode.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CExplode> gRegistrar;

// a + (b - a) * i / n per channel, in integers.
COLORREF StepColor(COLORREF a, COLORREF b, int i, int n)
{
    // Integer division truncates: from 0 to 255 at i = 10, n = 20 gives 127.
    const auto channel = [i, n](int from, int to) { return from + (to - from) * i / n; };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

}  // namespace

void CExplode::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    RandomColorPair(&m_colStart, &m_colEnd);
    m_colStart = ScaleColor(m_colStart, 1.5);
    m_colEnd = ScaleColor(m_colEnd, 1.5);
    m_bEndIsImage = RandomInt(0, 100) >= 15;
    // If the end colour is fixed, the start always comes from the picture, so a chosen tracer
    // never has both colours fixed.
    m_bStartIsImage = m_bEndIsImage ? RandomBool() : true;
    m_iNumTracers = RandomInt((kMinTracers + kMaxTracers) / 2, kMaxTracers);
    m_iGrav = RandomInt(kMinGrav, kMaxGrav);
    m_TracerSize = RandomReal((kMinTracerSize + kMaxTracerSize) / 2.0, kMaxTracerSize);
    m_TracerWide = RandomReal(kMinTracerWide, kMaxTracerWide);
    m_Bkg.Randomize(0.5, 75, 0);
    const double x = RandomReal(-0.5, 0.5);
    const double y = RandomReal(-0.5, 0.5);
    m_colCenter = CVec(x, y, 0.0);
}

bool CExplode::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int W = start.size.cx;
    const int H = start.size.cy;
    const int k = start.filter->Width() / W;
    SetPercent(start.progress, 0, 10, 100, "Background...");
    DrawBackground(start.filter, start.input, m_Bkg);

    const double D = std::sqrt((W / 2.0) * (W / 2.0) + (H / 2.0) * (H / 2.0));
    // The centre at x = 0 lands at W / 2. Because y runs upwards, m_colCenter.y = 0.5 gives cy = H
    // / 4, in the upper part.
    const int cx = TruncToInt((m_colCenter.x + 1.0) / 2.0 * W);
    const int cy = TruncToInt((1.0 - m_colCenter.y) / 2.0 * H);
    const double L = std::max(Accepted(&CExplode::m_TracerSize) / 100.0 * D, 5.0);
    const double E = k * Accepted(&CExplode::m_TracerWide) * D / 100.0;
    // For a 600-row picture with k = 1 and gravity 50, G is 3: the end of piece i lies 3i pixels
    // below the straight line.
    const double G = static_cast<double>(Accepted(&CExplode::m_iGrav)) * H * k / 10000.0;
    COLORREF colStart = m_colStart;
    COLORREF colEnd = m_colEnd;
    SetStatusText("Stand well back...");

    CDC* dc = start.filter->m_pDC;
    const int numTracers = Accepted(&CExplode::m_iNumTracers);
    for (int i = 0; i < numTracers; ++i) {
        const int x = RandomInt(0, W - 1);
        const int y = RandomInt(0, H - 1);
        // A start point exactly at the centre gives atan2(0, 0) = 0, so that tracer flies to the
        // right.
        const double a = std::atan2(static_cast<double>(y - cy), static_cast<double>(x - cx));
        const double t = RandomReal(0.7, 1.0) * L;
        const int ex = TruncToInt(x + t * std::cos(a));
        const int ey = TruncToInt(y + t * std::sin(a));
        if (m_bStartIsImage)
            colStart = start.input->GetPixelClamped(x, y);
        if (m_bEndIsImage)
            colEnd = start.input->GetPixelClamped(ex, ey);
        DrawTracer(dc, POINT(k * x, k * y), POINT(k * ex, k * ey), colStart, colEnd, E, G);
        SetPercent(start.progress, 10, 100, i * 100 / numTracers);
        if (bAbort)
            break;
    }
    SetStatusText("");
    return !bAbort;
}

void DrawTracer(CDC* dc, POINT from, POINT to, COLORREF a, COLORREF b, double endWidth, double sag)
{
    constexpr int n = CExplode::kSegments;
    CPen pen;
    CPen* previous = nullptr;
    dc->MoveTo(from);
    for (int i = 0; i < n; ++i) {
        const int h = i + 1;
        // Piece i ends h / n of the way along, and its width is TruncToInt(h * endWidth / n) + 1,
        // so the first piece is at least 1 pixel wide. With endWidth 10 and n = 20, the widths run
        // from 1 to 11. The colour steps i / n, so the last piece is the (n - 1) / n step toward
        // b.
        pen.CreatePen(PS_SOLID, TruncToInt(h * endWidth / n) + 1, StepColor(a, b, i, n));
        CPen* old = dc->SelectObject(&pen);
        if (i == 0)
            previous = old;
        dc->LineTo(from.x + h * (to.x - from.x) / n, from.y + h * (to.y - from.y) / n + TruncToInt(i * sag));
    }
    dc->SelectObject(previous);
}
