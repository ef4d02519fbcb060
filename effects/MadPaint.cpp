/*
 * Paints the Mad Painter effect. After the background is drawn, a palette of random colours is
 * brightened by the madness. Each stroke is then laid in turn on the calling thread: a random
 * input pixel, its colour snapped to the palette and varied, and a Bezier curve oriented by the
 * centre of madness. Each is flattened into LaidStrokes. Only after every stroke is laid does
 * RunInBands paint them band by band of rows, with PaintStrokeBand scanning each stroke's
 * flattened polyline as capsules of the pen's half width. Laying first keeps every random draw in
 * one fixed order, so the bands draw none.
 */
#include "effects/MadPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/BandPaint.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Strokes.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Bands.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CMadPaint> gRegistrar;

// The strokes in painting order, each its curve flattened as PolyBezier
// flattens it (the points of all of them end to end).
struct LaidStrokes {
    // One stroke's slice of points: first and count index into points, and top and bottom let a
    // band skip strokes that cannot reach its rows.
    struct Entry {
        size_t first = 0;
        size_t count = 0;
        double halfWidth = 0;
        COLORREF colour = 0;
        double top = 0;  // rows the pen may reach
        double bottom = 0;
    };
    std::vector<gdi::PointD> points;
    std::vector<Entry> entries;

    // Appends the flattened points after those already held and records their range; with 120
    // points held and 9 added, first is 120 and count 9. The row bounds start at the first new
    // point, so the curve must add at least one. Example: width 6, flattened rows 40..70 give
    // halfWidth 3, top 35 and bottom 75, the extra 2 rows a margin on each side.
    void Add(const CMadPaint::Stroke& stroke, COLORREF colour)
    {
        Entry entry;
        entry.first = points.size();
        gdi::FlattenBeziers(stroke.points, 4, points);
        entry.count = points.size() - entry.first;
        entry.halfWidth = stroke.width / 2.0;
        entry.colour = colour;
        entry.top = entry.bottom = points[entry.first].y;
        for (size_t i = entry.first; i < points.size(); ++i) {
            entry.top = std::min(entry.top, points[i].y);
            entry.bottom = std::max(entry.bottom, points[i].y);
        }
        entry.top -= entry.halfWidth + 2;
        entry.bottom += entry.halfWidth + 2;
        entries.push_back(entry);
    }
};

// The strokes, in order, on rows firstRow .. endRow - 1 of the context's
// canvas, as its PolyBezier draws them with a wide pen. Every pixel ends in
// the colour of the last stroke over it, so bands of rows may be painted
// at once.
void PaintStrokeBand(const CDC& dc, const LaidStrokes& laid, int firstRow, int endRow)
{
    // A band whose clip window is empty paints nothing.
    const gdi::Window window = ClipWindowOfRows(dc, firstRow, endRow);
    if (window.IsEmpty())
        return;
    const bool merge = PenMerges(dc);
    // Kept per thread and cleared for each stroke, so the span storage is reused across strokes
    // and across calls on the same thread.
    thread_local gdi::SpanList runs;
    for (size_t i = 0; i < laid.entries.size(); ++i) {
        // Now and then: a stop ends the band within a few hundred strokes.
        if (i % 256 == 0 && bAbort)
            return;
        const LaidStrokes::Entry& stroke = laid.entries[i];
        // The padded row extent is tested against the window before any point is scanned.
        if (stroke.bottom < window.top || stroke.top >= window.bottom)
            continue;
        runs.clear();
        const gdi::PointD* p = &laid.points[stroke.first];
        // Each pair of consecutive points becomes a capsule of the half width; pairs at the same
        // point are skipped.
        for (size_t k = 0; k + 1 < stroke.count; ++k)
            if (p[k].x != p[k + 1].x || p[k].y != p[k + 1].y)
                gdi::ScanCapsule(p[k], p[k + 1], stroke.halfWidth, window, runs);
        if (runs.empty())
            continue;
        // Runs from overlapping capsules are merged first, so each pixel under the stroke is in
        // one run only.
        gdi::MergeSpans(runs);
        PaintRunsInClip(dc, runs, stroke.colour, merge);
    }
}

}  // namespace

// Reads or writes the fleck lines, as write says.
void CMadPaint::FleckIO(const SettingInfo& /*info*/, CMadPaint& e, FILE* file, int write)
{
    ParamIOFleck(file, &e.m_Fleck, write);
}

// Presets share a fleck when the types match and IsEqualParam finds the angles equal.
bool CMadPaint::SameFleck(const CMadPaint& a, const CMadPaint& b)
{
    return a.m_Fleck.m_iType == b.m_Fleck.m_iType && IsEqualParam(a.m_Fleck.m_Angle, b.m_Fleck.m_Angle);
}

// A non-finite angle, as a file may hold, is reset to 0; otherwise it would carry into LayStroke's
// sine and cosine.
void CMadPaint::KeepFleckSound(CMadPaint& e)
{
    if (!std::isfinite(e.m_Fleck.m_Angle))
        e.m_Fleck.m_Angle = 0.0;
}

void CMadPaint::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Fleck.m_iType = RandomInt(2, 3);
    m_Posx = RandomReal(-1.0, 1.0);
    m_Posy = RandomReal(-1.0, 1.0);
    m_Fleck.m_Angle = RandomReal(0.0, kQuarterTurn);
    m_iNumStrokes = RandomInt(3000, 20000);
    m_AvgWidth = RandomReal(0.5, 2.5);
    m_StrokeLength = RandomReal(0.1, 10.0);
    m_Madness = RandomReal(0.0, 1.0);
    // About one time in five the input image lies under the strokes, otherwise the design.
    m_Bkg.m_eImageType = RandomInt(0, 100) > 80 ? CBkg::kImage : CBkg::kDesign;
    m_Bkg.m_Col1 = ScaleColor(RandomColor(), 2.5);
}

bool CMadPaint::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Drinking oh-ho...");
    DrawBackground(start.filter, start.input, m_Bkg);

    COLORREF palette[kPaletteSize];
    for (COLORREF& c : palette)
        c = ScaleColor(RandomColor(), 2.0 * Accepted(&CMadPaint::m_Madness) + 1.0);
    SetPercent(start.progress, 0, 10, 100, "Drinking ah-ha...");

    const SIZE canvas = start.filter->GetSize();
    const int W = canvas.cx;
    const int H = canvas.cy;
    // The centre in canvas pixels, y flipped because m_Posy runs -1 bottom .. 1 top: Posx 0, Posy
    // 0.5 on an 800 x 600 canvas gives C = (400, 600 - 450) = (400, 150).
    const POINT C(TruncToInt((Accepted(&CMadPaint::m_Posx) + 1.0) / 2.0 * W), H - TruncToInt((Accepted(&CMadPaint::m_Posy) + 1.0) / 2.0 * H));
    const int w = start.size.cx;
    const int h = start.size.cy;
    // w and h are the input's size and q its scale onto the canvas, so each stroke centres on an
    // input pixel times q.
    const int q = start.scale;
    CDC* in = start.input->m_pDC;
    CDC* dc = start.filter->m_pDC;
    const int numStrokes = Accepted(&CMadPaint::m_iNumStrokes);
    // The random draws in their order on this thread; the painting, which
    // draws none, in bands of rows.
    LaidStrokes laid;
    laid.entries.reserve(static_cast<size_t>(numStrokes));
    for (int n = 0; n < numStrokes; ++n) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        // The pixel's colour with the top byte masked off is snapped to the nearest palette entry,
        // then varied by RandomColorVariation.
        const COLORREF nearest = FindNearestPaletteColor(palette, kPaletteSize, in->GetPixel(x, y) & 0xFFFFFF);
        const COLORREF colour = RandomColorVariation(nearest, 0.15);
        laid.Add(LayStroke(POINT(x * q, y * q), C, W), colour);
        // Every 256 strokes, progress over 10..30 and a check for a stop; stopping here returns
        // before any stroke reaches the canvas.
        if (n % 256 == 0) {
            SetPercent(start.progress, 10, 30, n * 100 / numStrokes);
            if (bAbort)
                return false;
        }
    }
    // The painting takes progress 30..100; the result is false when a stop came during the bands.
    RunInBands(H, [&](int first, int end) { PaintStrokeBand(*dc, laid, first, end); }, {start.progress, 30, 100});
    return !bAbort;
}

CMadPaint::Stroke CMadPaint::LayStroke(POINT P, POINT C, int W) const
{
    const double M = Accepted(&CMadPaint::m_Madness);
    // Direction: the angle from P to C plus the fleck angle, a quarter turn more for radiating
    // strokes, then a random extra of up to half the madness.
    double a = GetAngleToPoint(P, C) + m_Fleck.m_Angle;
    if (m_Fleck.m_iType == kRadiating)
        a += kQuarterTurn;
    a += RandomReal(0.0, M / 2.0);

    // Width and length are percentages of the canvas width, each scaled by a random factor between
    // 1 - M/2 and 1 + M/2 and kept to at least 3 and 6 pixels; W 1000, m_AvgWidth 1.5 and M 0 give
    // e = 15 and width 15.
    const int e = TruncToInt(W * Accepted(&CMadPaint::m_AvgWidth) / 100.0);
    const int width = std::max(3, TruncToInt((RandomReal(-M, M) / 2.0 + 1.0) * e));
    const int l0 = TruncToInt(W * Accepted(&CMadPaint::m_StrokeLength) / 100.0);
    const int L = std::max(6, TruncToInt((RandomReal(-M, M) / 2.0 + 1.0) * l0));

    // The ends lie L/2 either side of P: a = 0 gives u = 0 and v = L/2, a vertical stroke.
    const int u = TruncToInt(std::sin(a) * L / 2.0);
    const int v = TruncToInt(std::cos(a) * L / 2.0);
    POINT pts[4];
    pts[0] = POINT(P.x + u, P.y + v);
    pts[3] = POINT(P.x - u, P.y - v);
    const int dx = pts[3].x - pts[0].x;
    const int dy = pts[3].y - pts[0].y;
    // The inner control points start at two thirds and one third of the way from pts[0] to pts[3].
    // Each coordinate then moves by up to M times j, the mean of dx and dy. Example: dx 30, dy -10
    // give j = 10 and pts[1] = pts[0] + (20, -6) before the jitter. At madness 0 the curve is
    // straight.
    const double j = (dx + dy) / 2.0;
    for (int i = 1; i <= 2; ++i) {
        const double t = (3 - i) / 3.0;
        pts[i] = POINT(pts[0].x + TruncToInt(dx * t), pts[0].y + TruncToInt(dy * t));
        pts[i].x += TruncToInt(RandomReal(-M, M) * j);
        pts[i].y += TruncToInt(RandomReal(-M, M) * j);
    }

    Stroke stroke;
    std::copy(pts, pts + 4, stroke.points);
    stroke.width = width;
    return stroke;
}

// Lays a fresh stroke, drawing its own random values, and draws it with a solid pen. The context's
// previous pen is put back afterwards.
void CMadPaint::DrawStroke(CDC* dc, POINT P, POINT C, int W, COLORREF colour) const
{
    const Stroke stroke = LayStroke(P, C, W);
    CPen pen(PS_SOLID, stroke.width, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->PolyBezier(stroke.points, 4);
    dc->SelectObject(old);
}
