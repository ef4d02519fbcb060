#include "engine/helpers/BandPaint.h"

#include <algorithm>

gdi::Window ClipWindowOfRows(const CDC& dc, int firstRow, int endRow)
{
    if (!dc.GetSurface().IsValid())
        return gdi::Window{};
    const RECT& bounds = dc.GetClipArea().GetBounds();
    return gdi::Window{bounds.left, std::max<gdi::Int64>(bounds.top, firstRow), bounds.right,
                       std::min<gdi::Int64>(bounds.bottom, endRow)};
}

void PaintRunsInClip(const CDC& dc, const gdi::SpanList& runs, COLORREF colour, bool merge)
{
    const DibSurface& surface = dc.GetSurface();
    if (!surface.IsValid() || runs.empty())
        return;
    const ClipArea& clip = dc.GetClipArea();
    const gdi::SolidPainter paint(colour, surface.format, merge);
    const long pixelBytes = surface.PixelBytes();
    for (const gdi::RowSpan& run : runs) {
        const int y = static_cast<int>(run.y);
        BYTE* row = surface.Row(y);
        clip.ForEachSpan(y, static_cast<int>(run.x0), static_cast<int>(run.x1),
                         [&](int a, int b) { paint(row + pixelBytes * a, b - a); });
    }
}
