#include "engine/helpers/Hatching.h"

#include <algorithm>

#include "imaging/Progress.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"

namespace {

// Lines at first, first + spacing, ... while below end, each drawn by
// line(position) with a solid pen of the width and colour; the DC's state
// is put back afterwards. A spacing of 0 or less would never get past the
// first line: it counts as 1.
template <class Line>
void Hatch(CDC* dc, int penWidth, COLORREF colour, long long first, long long end, int spacing, Line line)
{
    const int saved = dc->SaveDC();
    CPen pen(PS_SOLID, penWidth, colour);
    dc->SelectObject(&pen);
    const int step = std::max(spacing, 1);
    for (long long at = first; at < end; at += step) {
        line(static_cast<int>(at));
        if (bAbort)
            break;
    }
    dc->RestoreDC(saved);
}

}  // namespace

void DrawVerticalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour)
{
    if (!dc || !size)
        return;
    Hatch(dc, penWidth, colour, 0, size->cx, spacing, [dc, size](int x) {
        dc->MoveTo(x, 0);
        dc->LineTo(x, size->cy);
    });
}

void DrawHorizontalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour)
{
    if (!dc || !size)
        return;
    Hatch(dc, penWidth, colour, 0, size->cy, spacing, [dc, size](int y) {
        dc->MoveTo(0, y);
        dc->LineTo(size->cx, y);
    });
}

void DrawDiagonalHatch(CDC* dc, const SIZE* size, int spacing, int penWidth, COLORREF colour, int rising)
{
    if (!dc || !size)
        return;
    const int h = size->cy;
    const long long first = rising ? 0 : -static_cast<long long>(h);
    const long long end = rising ? static_cast<long long>(size->cx) + h : size->cx;
    // The first line is drawn whatever the end.
    Hatch(dc, penWidth, colour, first, std::max(end, first + 1), spacing, [dc, h, rising](int x) {
        dc->MoveTo(x, 0);
        dc->LineTo(rising ? x - h : x + h, h);
    });
}
