#include "engine/helpers/Hatching.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/helpers/BandPaint.h"
#include "imaging/Bands.h"

#include "imaging/Progress.h"
#include "platform/gdi/DC.h"

namespace {

// Lines at first, first + spacing, ... while below end, each from and to
// the points line(position) gives, drawn with a solid pen of the width and
// colour. A spacing of 0 or less would never get past the first line: it
// counts as 1. One colour: however they overlap, the lines may be painted
// in bands of rows at once.
template <class Line>
void Hatch(CDC* dc, int penWidth, COLORREF colour, long long first, long long end, int spacing, Line line)
{
    const int step = std::max(spacing, 1);
    std::vector<PenStroke> strokes;
    for (long long at = first; at < end; at += step) {
        const auto [from, to] = line(static_cast<int>(at));
        strokes.push_back({from, to, colour});
    }
    RunInBands(dc->GetSurface().height,
               [&](int firstRow, int endRow) { PaintPenStrokeBand(*dc, strokes, penWidth, firstRow, endRow); });
}

}  // namespace

void DrawVerticalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour)
{
    if (!dc || !size)
        return;
    Hatch(dc, penWidth, colour, 0, size->cx, spacing,
          [size](int x) { return std::pair(POINT(x, 0), POINT(x, size->cy)); });
}

void DrawHorizontalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour)
{
    if (!dc || !size)
        return;
    Hatch(dc, penWidth, colour, 0, size->cy, spacing,
          [size](int y) { return std::pair(POINT(0, y), POINT(size->cx, y)); });
}

void DrawDiagonalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour, int rising)
{
    if (!dc || !size)
        return;
    const int h = size->cy;
    const long long first = rising ? 0 : -static_cast<long long>(h);
    const long long end = rising ? static_cast<long long>(size->cx) + h : size->cx;
    // The first line is drawn whatever the end.
    Hatch(dc, penWidth, colour, first, std::max(end, first + 1), spacing,
          [h, rising](int x) { return std::pair(POINT(x, 0), POINT(rising ? x - h : x + h, h)); });
}
