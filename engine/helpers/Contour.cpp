/*
 * Traces iso-lines of a byte field and either draws them in one of five styles or hands them to a
 * caller's sink. ContourTracer checks the field, finds its range, then for each level from the
 * first upward clears its edge marks, starts lines at border crossings and then at unmarked
 * interior ones, and walks each line cell by cell, reporting its points scaled to 0..1.
 * ContourPainter is the sink DrawContours plugs in: it turns each line into canvas pixels and
 * renders it with the request's style settings. Marks are reset per level and the point buffer per
 * line, so one tracer serves a whole run.
 */
#include "engine/helpers/Contour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ContourLabels.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Points.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"

namespace {

// ---- Tracing
//
// A walker stands in cell (x, y), which spans the samples x..x+1 and y..y+1,
// having entered it through one side: 0 left, 1 bottom, 2 right, 3 top (y
// grows downwards). The cell's corners are 0 (x, y), 1 (x, y+1),
// 2 (x+1, y+1), 3 (x+1, y); relative corner k of a walker that entered
// through side s is corner (s + k) mod 4, so the entry side runs from
// relative corner 0 to 1 and side p of the cell from corner p to p + 1.

constexpr int kCornerDx[4] = {0, 0, 1, 1};
constexpr int kCornerDy[4] = {0, 1, 1, 0};
// Into the neighbour that is entered through side s.
constexpr int kStepDx[4] = {1, 0, -1, 0};
// Leaving a cell through its right side means entering the neighbour through its left side 0, so x
// grows by one; entering through bottom side 1 means moving up, y falling by one.
constexpr int kStepDy[4] = {0, -1, 0, 1};

// Each byte of m_Marks carries one vertical and one horizontal edge; these bits tell them apart.
constexpr BYTE kVerticalMark = 1;
constexpr BYTE kHorizontalMark = 2;

// A request whose first level lies more steps above the smallest value, or
// whose levels would number more, is refused: it could only be a mistake, and
// would keep the tracer busy for ever.
constexpr double kMaxLevelSteps = 65536;

// Sixteen samples compared at once (the compiler's vector extension).
constexpr int kBlock = 16;
using ByteBlock = BYTE __attribute__((vector_size(kBlock)));

// A position on a line: the cell and the absolute side it was entered through, which fixes which
// corners are relative 0..3.
struct Walker {
    int x;
    int y;
    int side;
};

// Run is the entry point: the range, mean and level fields it sets first are read by every later
// step.
class ContourTracer {
public:
    ContourTracer(const CContourRequest& request, const ContourLineSink& sink)
        : m_Request(request), m_Sink(sink), m_pField(request.pField), m_iWidth(request.iWidth),
          m_iHeight(request.iHeight)
    {
    }

    void Run();

private:
    bool Allocate();
    // False for a flat field.
    bool FindRange();
    bool FindFirstLevel(double* first) const;
    void TraceLevel();
    void TraceBorder(int side);
    void TraceInterior();
    void StartInteriorLine(int x, int y);
    void TraceLine(Walker walker);
    void AddPoint(const Walker& walker, double t);

    // The sample at (x, y); -1 outside the field.
    int Value(int x, int y) const
    {
        // Outside samples read as -1, below every byte value, so the corner checks in TraceLine
        // end a walk at the field edge.
        if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
            return -1;
        return m_pField[static_cast<size_t>(y) * m_iWidth + x];
    }
    int Corner(const Walker& w, int relative) const
    {
        // A walker that entered through bottom side 1 has relative corner 0 at absolute corner 1
        // (x, y+1) and relative corner 3 at absolute corner (1 + 3) & 3 = 0, that is (x, y).
        const int k = (w.side + relative) & 3;
        return Value(w.x + kCornerDx[k], w.y + kCornerDy[k]);
    }
    // The mark of side p of cell (x, y): false when it lies beyond the marks.
    bool EdgeMark(int x, int y, int p, size_t* index, BYTE* bit) const;
    bool IsMarked(int x, int y, int p) const;
    void Mark(int x, int y, int p);

    // Held by reference: the request and sink must outlive the tracer, as they do in the two
    // callers below, which run it as a temporary.
    const CContourRequest& m_Request;
    const ContourLineSink& m_Sink;
    const BYTE* m_pField;
    int m_iWidth;
    int m_iHeight;

    int m_iSmallest = 0;
    int m_iLargest = 0;
    double m_dMean = 0.0;
    double m_dLevel = 0.0;
    // The first sample value at or above the level: L <= v exactly when
    // v >= m_iLevelCeil, and v < L when v < m_iLevelCeil.
    int m_iLevelCeil = 0;
    // Whether the level is at or above the field mean; decides which way saddles bend.
    bool m_bUp = false;

    std::vector<BYTE> m_Marks;    // (width + 1) x height
    std::vector<BYTE> m_Columns;  // the field column by column, for the interior scan
    std::vector<CContourPoint> m_Points;
    // Cap on points in one line, twice the sample count; beyond it AddPoint overwrites the last
    // point instead of growing.
    size_t m_MaxPoints = 0;
};

void ContourTracer::Run()
{
    // A field narrower or shorter than two samples has no cells to walk.
    if (m_iWidth < 2 || m_iHeight < 2)
        return;
    if (!Allocate())
        return;
    if (!FindRange())
        return;
    double level = 0.0;
    if (!FindFirstLevel(&level))
        return;
    if (bAbort)
        return;
    const double step = m_Request.dLevelStep;
    // Number of levels, used for progress only: largest 200, first 10, step 20 gives 190 / 20 = 9,
    // plus 1 = 10 levels (10, 30, ..., 190), reported as 0..90 percent.
    const int levels = TruncToInt((m_iLargest - level) / step) + 1;
    for (int k = 0; level < m_iLargest; level += step, ++k) {
        m_dLevel = level;
        // Integer threshold for the sample comparisons that start lines: level 100.5 gives 101.
        m_iLevelCeil = static_cast<int>(std::ceil(level));
        m_bUp = level >= m_dMean;
        TraceLevel();
        SetPercent(m_Request.pProgress, m_Request.iProgressLow, m_Request.iProgressHigh, k * 100 / levels);
        if (bAbort)
            break;
    }
}

bool ContourTracer::Allocate()
{
    const size_t samples = static_cast<size_t>(m_iWidth) * m_iHeight;
    // An allocation failure ends the run quietly, with nothing traced or drawn.
    try {
        m_Marks.assign(samples + m_iHeight, 0);
        m_Columns.resize(samples);
        m_Points.reserve(1024);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_MaxPoints = 2 * samples;
    // Transposed in tiles, so that both sides stay in the cache.
    constexpr int kTile = 64;
    for (int y0 = 0; y0 < m_iHeight; y0 += kTile) {
        const int y1 = std::min(y0 + kTile, m_iHeight);
        for (int x0 = 0; x0 < m_iWidth; x0 += kTile) {
            const int x1 = std::min(x0 + kTile, m_iWidth);
            for (int y = y0; y < y1; ++y) {
                const BYTE* row = m_pField + static_cast<size_t>(y) * m_iWidth;
                for (int x = x0; x < x1; ++x)
                    m_Columns[static_cast<size_t>(x) * m_iHeight + y] = row[x];
            }
        }
    }
    return true;
}

bool ContourTracer::FindRange()
{
    const size_t samples = static_cast<size_t>(m_iWidth) * m_iHeight;
    int smallest = 255, largest = 0;
    unsigned long long sum = 0;
    // One pass gives minimum, maximum and the sum for the mean.
    for (size_t i = 0; i < samples; ++i) {
        const int v = m_pField[i];
        smallest = v < smallest ? v : smallest;
        largest = v > largest ? v : largest;
        sum += static_cast<unsigned>(v);
    }
    m_iSmallest = smallest;
    m_iLargest = largest;
    m_dMean = static_cast<double>(sum) / static_cast<double>(samples);
    // Equal minimum and maximum means a flat field with no crossings, so Run stops.
    return smallest != largest;
}

bool ContourTracer::FindFirstLevel(double* first) const
{
    const double step = m_Request.dLevelStep;
    double level = m_Request.dFirstLevel;
    // Non-finite or non-positive steps are refused before the loop below could run forever; the
    // step bound also caps its iterations at 65536.
    if (!std::isfinite(level) || !std::isfinite(step) || step <= 0.0 ||
        (level - m_iSmallest) / step > kMaxLevelSteps) {
        gLogger.Log(1, "Contour: bad levels (first %g, step %g)\n", level, step);
        return false;
    }
    // Steps down until the level is at or below the smallest sample, then falls back to one step
    // when that is not positive. First 100, step 30, smallest 20: 100, 70, 40, 10, so 10; with
    // smallest 5 it goes on to -20, giving 30.
    while (m_iSmallest < level)
        level -= step;
    *first = level > 0.0 ? level : step;
    // Refuses a first level so far below the largest sample that more than 65536 levels would
    // follow, as with a tiny step.
    if ((m_iLargest - *first) / step > kMaxLevelSteps) {
        gLogger.Log(1, "Contour: bad levels (first %g, step %g)\n", m_Request.dFirstLevel, step);
        return false;
    }
    return true;
}

void ContourTracer::TraceLevel()
{
    // Crossings differ per level, so the marks are cleared before any line of this level is
    // walked.
    std::fill(m_Marks.begin(), m_Marks.end(), 0);
    // Borders go first so that every line touching the border is walked from its end; the interior
    // scan then starts only at edges no such line crossed.
    for (int side = 0; side < 4; ++side)
        TraceBorder(side);
    TraceInterior();
}

void ContourTracer::TraceBorder(int side)
{
    // Start cell, step and length of the walk along each border.
    const int w = m_iWidth, h = m_iHeight;
    struct Border {
        int x, y, dx, dy, cells;
    };
    // Each border is walked from one corner along its length: left column downwards, bottom row
    // rightwards, right column upwards, top row leftwards, entering each cell through that
    // border's side.
    const Border borders[4] = {
        {0, 0, 0, 1, h - 1},
        {0, h - 2, 1, 0, w - 1},
        {w - 2, h - 2, 0, -1, h - 1},
        {w - 2, 0, -1, 0, w - 1},
    };
    const Border& b = borders[side];
    Walker walker{b.x, b.y, side};
    for (int i = 0; i < b.cells; ++i, walker.x += b.dx, walker.y += b.dy) {
        // A line starts only where relative corner 0 of the entry side is at or above the level
        // and corner 1 below it; the far end of an open line has these reversed, so each open line
        // is walked once.
        if (Corner(walker, 0) >= m_iLevelCeil && Corner(walker, 1) < m_iLevelCeil)
            TraceLine(walker);
    }
}

void ContourTracer::TraceInterior()
{
    // Lines start where a sample at or above the level has one below it
    // underneath. Such places are rare, so each column is searched sixteen
    // rows at a time and only blocks holding one are looked at row by row.
    const int level = m_iLevelCeil;
    // Broadcasts the threshold to all sixteen lanes; the level lies below the largest sample, at
    // most 255, so the byte cast keeps it.
    const ByteBlock levels = ByteBlock{} + static_cast<BYTE>(level);
    const int h = m_iHeight;
    for (int x = 1; x <= m_iWidth - 2; ++x) {
        const BYTE* column = &m_Columns[static_cast<size_t>(x) * h];
        int y = 0;
        // A block compares rows y..y+15 with y+1..y+16, so it needs y + 16 < h; the rows left over
        // go through the scalar loop below.
        for (; y + kBlock < h; y += kBlock) {
            ByteBlock upper, lower;
            std::memcpy(&upper, column + y, kBlock);
            std::memcpy(&lower, column + y + 1, kBlock);
            // Vector comparisons give all ones in true lanes and 0 in false ones; reading the
            // sixteen bytes as two 64-bit words tests them all for zero at once.
            const auto starts = (upper >= levels) & (lower < levels);
            std::uint64_t halves[2];
            std::memcpy(halves, &starts, sizeof halves);
            if ((halves[0] | halves[1]) == 0)
                continue;
            for (int i = 0; i < kBlock; ++i)
                if (starts[i])
                    StartInteriorLine(x, y + i);
        }
        for (; y + 1 < h; ++y)
            if (column[y] >= level && column[y + 1] < level)
                StartInteriorLine(x, y);
    }
}

void ContourTracer::StartInteriorLine(int x, int y)
{
    // A start edge that an earlier line already crossed belongs to that line and is skipped.
    if (!IsMarked(x, y, 0))
        TraceLine(Walker{x, y, 0});
}

void ContourTracer::TraceLine(Walker w)
{
    m_Points.clear();
    const double level = m_dLevel;
    for (;;) {
        const int a = Corner(w, 0);
        const int b = Corner(w, 1);
        // A corner outside the field (-1) ends the line; equal corners cannot hold the crossing
        // and would divide by zero.
        if (a < 0 || b < 0 || a == b)
            break;
        // t is the crossing's distance from relative corner 0 along the entry side: a = 120, b =
        // 80 at level 100 gives 20 / 40 = 0.5.
        AddPoint(w, (a - level) / (a - b));
        // The point is added before the mark test, so a closed line ends by repeating its first
        // point.
        if (IsMarked(w.x, w.y, w.side))
            break;  // back where the line started: closed
        Mark(w.x, w.y, w.side);

        const int c = Corner(w, 3);
        const int d = Corner(w, 2);
        if (c < 0 || d < 0)
            break;
        int turn;
        // The two far corners pick the exit. d below and c above: straight through the opposite
        // side (turn 0). c above and d at or above: out through relative side 1 (turn 3). c at or
        // below and d below: out through relative side 3 (turn 1). The two sides the line does not
        // cross are marked as well.
        if (d < level && level < c) {
            turn = 0;
            Mark(w.x, w.y, (w.side + 1) & 3);
            Mark(w.x, w.y, (w.side + 3) & 3);
        } else if (level < c && level <= d) {
            turn = 3;
            Mark(w.x, w.y, (w.side + 3) & 3);
            Mark(w.x, w.y, (w.side + 2) & 3);
        } else if (level >= c && level > d) {
            turn = 1;
            Mark(w.x, w.y, (w.side + 2) & 3);
            Mark(w.x, w.y, (w.side + 1) & 3);
        } else {
            // A saddle: the line bends toward the higher ground above the mean.
            turn = m_bUp ? 1 : 3;
        }
        // Leaving through relative side r enters the neighbour through absolute side side + r + 2,
        // which equals side + turn for all three exits; the step tables then move into that
        // neighbour.
        w.side = (w.side + turn) & 3;
        w.x += kStepDx[w.side];
        w.y += kStepDy[w.side];
    }
    // A line that ended before its first point is not reported.
    if (!m_Points.empty())
        m_Sink(level, m_Points.data(), static_cast<int>(m_Points.size()));
}

void ContourTracer::AddPoint(const Walker& w, double t)
{
    // Places the crossing on the entry side, measured from relative corner 0: on bottom side 1
    // that corner is (x, y+1), so x grows with t; on right side 2 it is (x+1, y+1), so y falls by
    // t.
    double px = w.x, py = w.y;
    switch (w.side) {
    case 0:
        py += t;
        break;
    case 1:
        px += t;
        py += 1;
        break;
    case 2:
        px += 1;
        py += 1 - t;
        break;
    default:
        px += 1 - t;
        break;
    }
    // Divides by width - 1 and height - 1 so the field's last column and row land on 1.0.
    const CContourPoint point{px / (m_iWidth - 1), py / (m_iHeight - 1)};
    if (m_Points.size() < m_MaxPoints)
        m_Points.push_back(point);
    else
        m_Points.back() = point;
}

bool ContourTracer::EdgeMark(int x, int y, int p, size_t* index, BYTE* bit) const
{
    // A vertical edge at column c between rows r and r + 1 and a horizontal
    // edge at row r between columns c and c + 1 share byte r * width + c + 1.
    long long row = y, column = x;
    switch (p) {
    case 0:
        *bit = kVerticalMark;
        break;
    case 1:
        *bit = kHorizontalMark;
        row = y + 1;
        break;
    case 2:
        *bit = kVerticalMark;
        column = x + 1;
        break;
    default:
        *bit = kHorizontalMark;
        break;
    }
    // Cell (3, 2) of a 10-wide field, side 2: row 2, column 4, index 2 * 10 + 4 + 1 = 25, vertical
    // bit.
    const long long i = row * m_iWidth + column + 1;
    // Edges outside this range read as unmarked and Mark leaves them alone.
    if (i < 0 || i >= static_cast<long long>(m_iWidth) * m_iHeight)
        return false;
    *index = static_cast<size_t>(i);
    return true;
}

bool ContourTracer::IsMarked(int x, int y, int p) const
{
    size_t index;
    BYTE bit;
    return EdgeMark(x, y, p, &index, &bit) && (m_Marks[index] & bit) != 0;
}

void ContourTracer::Mark(int x, int y, int p)
{
    size_t index;
    BYTE bit;
    if (EdgeMark(x, y, p, &index, &bit))
        m_Marks[index] |= bit;
}

// ---- Drawing

class ContourPainter {
public:
    ContourPainter(const CContourRequest& request, CContourLabelFont& labels)
        : m_Request(request), m_pDC(request.pDC), m_Labels(labels),
          m_iScale(request.iScale > 0 ? request.iScale : 1)
    {
    }

    void DrawLine(double level, const CContourPoint* points, int count);

private:
    void ToPixels(const CContourPoint* points, int count);
    void DrawRelief(double level);
    void DrawIndigo();
    void DrawPointilism();
    void DrawRibbons(const CContourPoint* points, int count);
    void DrawPsyche();
    void Disc(const POINT& centre, int radius, COLORREF colour);

    const CContourRequest& m_Request;
    CDC* m_pDC;
    CContourLabelFont& m_Labels;
    int m_iScale;
    // Points counted since the last height label.
    int m_iLabelCounter = 0;
    std::vector<POINT> m_Pixels;
    std::vector<POINT> m_Band;
    CPen m_Pen;
    CBrush m_Brush;
};

void ContourPainter::DrawLine(double level, const CContourPoint* points, int count)
{
    const int style = m_Request.iStyle;
    if (style != kContourRelief && style != kContourIndigo && style != kContourPointilism &&
        style != kContourRibbons && style != kContourPsyche) {
        gLogger.Log(1, "DrawContour, bad switch: %d", style);
        return;
    }
    // Once the abort flag is raised, lines of the current level are still traced but no longer
    // drawn.
    if (bAbort)
        return;
    switch (style) {
    case kContourRelief:
        // Each style ignores lines too short for it: under 8 points for relief, 20 for both dot
        // styles, 5 for ribbons; the Psychedelic style draws any length.
        if (count < 8)
            return;
        ToPixels(points, count);
        DrawRelief(level);
        return;
    case kContourIndigo:
        if (count < 20)
            return;
        ToPixels(points, count);
        DrawIndigo();
        return;
    case kContourPointilism:
        if (count < 20)
            return;
        ToPixels(points, count);
        DrawPointilism();
        return;
    case kContourRibbons:
        if (count < 5 || !m_Request.pRibbons)
            return;
        ToPixels(points, count);
        DrawRibbons(points, count);
        return;
    case kContourPsyche:
        if (!m_Request.pPsyche) {
            gLogger.Log(1, "BAD pPsyche in Psyche contour\n");
            return;
        }
        if (!m_Request.pPsOp) {
            gLogger.Log(1, "BAD pPsOp in Psyche contour\n");
            return;
        }
        ToPixels(points, count);
        DrawPsyche();
        return;
    }
}

void ContourPainter::ToPixels(const CContourPoint* points, int count)
{
    m_Pixels.resize(static_cast<size_t>(count));
    const double w = m_Request.iCanvasWidth, h = m_Request.iCanvasHeight;
    for (int i = 0; i < count; ++i)
        m_Pixels[static_cast<size_t>(i)] = POINT(TruncToInt(points[i].x * w), TruncToInt(points[i].y * h));
}

void ContourPainter::DrawRelief(double level)
{
    const CContourRequest::Relief& r = m_Request.relief;
    // The middle colour's bounds are inclusive: with dLower 50 and dUpper 200, levels 50 and 200
    // both get colBetween.
    const COLORREF colour = level < r.dLower ? r.colBelow : level > r.dUpper ? r.colAbove : r.colBetween;
    CSavedDcState saved(m_pDC);
    m_Pen.CreatePen(PS_SOLID, r.iPenWidth, colour);
    m_pDC->SelectObject(&m_Pen);
    // Height in tens of metres, from the 0..255 scale of the field.
    char label[32];
    // Level 127.5 gives 127.5 / 2.55 = 50, so the label reads 500m.
    std::snprintf(label, sizeof label, "%dm", TruncToInt(level / 2.55) * 10);
    m_pDC->MoveTo(m_Pixels[0]);
    for (size_t i = 1; i < m_Pixels.size(); ++i) {
        m_pDC->LineTo(m_Pixels[i]);
        // The counter lives on across lines and levels, so a label follows every 91 segments
        // drawn, not once per line.
        ++m_iLabelCounter;
        if (r.bLabels && m_iLabelCounter > 90) {
            m_Labels.Write(m_Pixels[i].x, m_Pixels[i].y, label, colour);
            m_iLabelCounter = 0;
        }
    }
}

void ContourPainter::Disc(const POINT& centre, int radius, COLORREF colour)
{
    m_Brush.CreateSolidBrush(colour);
    m_pDC->SelectObject(&m_Brush);
    m_pDC->Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

void ContourPainter::DrawIndigo()
{
    const CContourRequest::Indigo& s = m_Request.indigo;
    // A density above 10 would leave no spacing at all.
    const size_t spacing = static_cast<size_t>(s.iDensity < 10 ? 11 - s.iDensity : 1);
    CSavedDcState saved(m_pDC);
    m_pDC->SelectStockObject(NULL_PEN);
    for (size_t i = 0; i < m_Pixels.size(); i += spacing) {
        const COLORREF colour = RandomColorVariation(s.colDot, s.dColorVar);
        Disc(m_Pixels[i], s.iDotRadius, colour);
    }
}

void ContourPainter::DrawPointilism()
{
    const CContourRequest::Pointilism& s = m_Request.pointilism;
    if (!s.pSourceDC)
        return;
    const int scale = m_iScale;
    const int maxX = (m_Request.iCanvasWidth - 1) / scale;
    const int maxY = (m_Request.iCanvasHeight - 1) / scale;
    CSavedDcState saved(m_pDC);
    m_pDC->SelectStockObject(NULL_PEN);
    for (size_t p = 0; p < m_Pixels.size(); ++p) {
        // Density 20 gives spacing 6 half the time, else 7 or 8; each point costs one or two
        // random draws, and density 26 gives 0, raised to 1 below.
        int spacing = 26 - s.iDensity;
        if (RandomBool()) {
            const bool byOne = RandomBool();
            spacing = 26 - s.iDensity + (byOne ? 1 : 2);
        }
        if (spacing == 0)
            spacing = 1;
        // Unsigned, as the density may exceed 25: a negative spacing then
        // dots only the first point.
        if (static_cast<std::uint32_t>(p) % static_cast<std::uint32_t>(spacing) != 0)
            continue;
        const POINT& at = m_Pixels[p];
        // Canvas pixels are divided by the scale to address the source picture, then clamped to
        // it.
        const int x = KeepWithinRange(at.x / scale, 0, maxX);
        const int y = KeepWithinRange(at.y / scale, 0, maxY);
        Disc(at, s.iDotRadius, s.pSourceDC->GetPixel(x, y));
    }
}

void ContourPainter::DrawRibbons(const CContourPoint* points, int count)
{
    const CRibbonsContourStyle& s = *m_Request.pRibbons;
    CSavedDcState saved(m_pDC);
    m_Pen.CreatePen(PS_SOLID, m_iScale, s.m_colOutline);
    m_pDC->SelectObject(&m_Pen);
    // One random mix per line blends the two ribbon colours.
    const double mix = RandomReal(0.0, 1.0);
    m_Brush.CreateSolidBrush(MixColors(mix, s.m_colRibbon1, s.m_colRibbon2));
    m_pDC->SelectObject(&m_Brush);
    const int half =
        PercentOfDiagonalInt(s.m_StrokeWidthPcent, SIZE(m_Request.iCanvasWidth, m_Request.iCanvasHeight)) >> 1;

    // The band runs above and below a line wider than tall (in field units),
    // else to its left and right.
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    // Bounding box in field units: a line spanning 0.1..0.6 across and 0.2..0.3 down is wide, so
    // the band is offset vertically.
    const bool wide = maxY - minY < maxX - minX;
    const POINT offset = wide ? POINT(0, half) : POINT(half, 0);
    const size_t n = m_Pixels.size();
    m_Band.resize(2 * n);
    // The band runs forward along one offset and back along the other, closing a polygon: pixels
    // (0,0), (10,0) with half 3 give (0,3), (10,3), (10,-3), (0,-3).
    for (size_t k = 0; k < n; ++k) {
        const POINT& p = m_Pixels[k];
        m_Band[k] = POINT(p.x + offset.x, p.y + offset.y);
        m_Band[2 * n - 1 - k] = POINT(p.x - offset.x, p.y - offset.y);
    }
    m_pDC->Polygon(m_Band.data(), static_cast<int>(m_Band.size()));
}

void ContourPainter::DrawPsyche()
{
    const CPsycheContourStyle& s = *m_Request.pPsyche;
    CPsOp* ps = m_Request.pPsOp;
    const int radius =
        PercentOfDiagonalInt(s.m_DotDiamPcent, SIZE(m_Request.iCanvasWidth, m_Request.iCanvasHeight)) >> 1;
    // The second colour is asked to differ from the first; without a palette callback both are
    // black.
    const COLORREF a = s.GetRandomPaletteColor ? s.GetRandomPaletteColor(0) : RGB(0, 0, 0);
    const COLORREF b = s.GetRandomPaletteColor ? s.GetRandomPaletteColor(a) : RGB(0, 0, 0);
    const double n = static_cast<double>(m_Pixels.size());

    CSavedDcState saved(m_pDC);
    // Discs take MixColors at i / n and the rays below at 1 - i / n, so the two passes run the
    // blend in opposite directions; each shape goes both to the DC and through pPsOp.
    if (radius > 0) {
        for (size_t i = 0; i < m_Pixels.size(); ++i) {
            const COLORREF colour = MixColors(i / n, a, b);
            m_Pen.CreatePen(PS_SOLID, m_iScale, colour);
            m_pDC->SelectObject(&m_Pen);
            const POINT& p = m_Pixels[i];
            Disc(p, radius, colour);
            ps->SetColor(colour);
            ps->FillCircle(p.x, p.y, radius);
        }
    }
    // Rays go from the line's mean point to each of its points.
    const POINT centre = GetMeanPoint(m_Pixels.data(), static_cast<unsigned>(m_Pixels.size()));
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        const COLORREF colour = MixColors(1.0 - i / n, a, b);
        m_Pen.CreatePen(PS_SOLID, m_iScale, colour);
        m_pDC->SelectObject(&m_Pen);
        const POINT& p = m_Pixels[i];
        m_pDC->MoveTo(centre);
        m_pDC->LineTo(p);
        ps->SetColor(colour);
        ps->WriteLine(centre.x, centre.y, p.x, p.y);
    }
}

bool IsReadable(const CContourRequest* request)
{
    if (!request) {
        gLogger.Log(1, "BAD PTR to contour\n");
        return false;
    }
    if (!request->pField) {
        gLogger.Log(1, "WARNING,Contour, no ram allocated for data field in Contour");
        return false;
    }
    return true;
}

}  // namespace

void TraceContourLines(const CContourRequest& request, const ContourLineSink& sink)
{
    if (!IsReadable(&request))
        return;
    ContourTracer(request, sink).Run();
}

void DrawContours(const CContourRequest* request)
{
    // A request without a DC is refused before the field check; a null request goes on to
    // IsReadable, which logs it.
    if (request && !request->pDC) {
        gLogger.Log(1, "BAD PTR to contour\n");
        return;
    }
    if (!IsReadable(request))
        return;
    // One label font and one painter serve every line of the run; the sink captures the painter by
    // reference, which stays valid because Run returns before either goes out of scope.
    CContourLabelFont labels(request->pDC, request->iCanvasHeight);
    ContourPainter painter(*request, labels);
    const ContourLineSink draw = [&painter](double level, const CContourPoint* points, int count) {
        painter.DrawLine(level, points, count);
    };
    ContourTracer(*request, draw).Run();
}

BYTE* CreateContourField(const BYTE* field, const SIZE& size, int factor, SIZE* reduced)
{
    *reduced = GetReducedSize(&size, factor);
    if (reduced->cx < 20 || reduced->cy < 20)
        return nullptr;
    return CreateResizedForceField(field, &size, reduced);
}

CContourRequest MakeContourRequest(int style, const BYTE* field, const SIZE& fieldSize, double firstLevel,
                                   double levelStep, CDC* dc, const SIZE& canvasSize, int scale,
                                   ProgressValue* progress, int low, int high)
{
    // The style records keep their defaults; callers fill those that the chosen style reads.
    CContourRequest request;
    request.pField = field;
    request.iWidth = fieldSize.cx;
    request.iHeight = fieldSize.cy;
    request.dFirstLevel = firstLevel;
    request.dLevelStep = levelStep;
    request.iScale = scale;
    request.pDC = dc;
    request.iCanvasWidth = canvasSize.cx;
    request.iCanvasHeight = canvasSize.cy;
    request.iProgressLow = low;
    request.iProgressHigh = high;
    request.pProgress = progress;
    request.iStyle = style;
    return request;
}
