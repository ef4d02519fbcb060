/*
 * Paints straight pen strokes into a context's canvas one band of rows at a time, writing pixels
 * directly rather than through the context's drawing calls. PaintPenStrokeBand clips each stroke
 * to the band's window, scans it into row runs and hands them to PaintRunsInClip, which splits
 * each run by the clip and fills the pieces.
 */
#include "engine/helpers/BandPaint.h"

#include <algorithm>

#include "imaging/Progress.h"

gdi::Window ClipWindowOfRows(const CDC& dc, int firstRow, int endRow)
{
    if (!dc.GetSurface().IsValid())
        return gdi::Window{};
    // Only the clip's bounding box limits the window; the exact clip is applied per run later.
    // Example: bounds on rows 0..480 with a band of rows 100..200 give top 100 and bottom 200.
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
        // ForEachSpan calls back with each part of x0..x1 that lies inside the clip; a is the
        // first pixel and b - a the pixel count.
        clip.ForEachSpan(y, static_cast<int>(run.x0), static_cast<int>(run.x1),
                         [&](int a, int b) { paint(row + pixelBytes * a, b - a); });
    }
}

void PaintPenStrokeBand(const CDC& dc, const std::vector<PenStroke>& strokes, int penWidth, int firstRow,
                        int endRow)
{
    const gdi::Window window = ClipWindowOfRows(dc, firstRow, endRow);
    if (window.IsEmpty())
        return;
    const bool merge = PenMerges(dc);
    // The pen reaches at most half its width (and a pixel) beyond the ends.
    const gdi::Int64 reach = penWidth / 2 + 1;
    // Each thread reuses its own list across strokes and calls, so bands can be painted on several
    // threads at once.
    thread_local gdi::SpanList spans;
    for (size_t i = 0; i < strokes.size(); ++i) {
        // Now and then: a stop ends the band within a few hundred strokes.
        if (i % 256 == 0 && bAbort)
            return;
        const PenStroke& stroke = strokes[i];
        // Strokes whose two ends coincide are skipped.
        if (stroke.from == stroke.to)
            continue;
        // Strokes whose rows, widened by the reach, miss the window are skipped before any
        // scanning.
        if (std::max<gdi::Int64>(stroke.from.y, stroke.to.y) + reach < window.top ||
            std::min<gdi::Int64>(stroke.from.y, stroke.to.y) - reach >= window.bottom)
            continue;
        spans.clear();
        const gdi::PointD from{static_cast<double>(stroke.from.x), static_cast<double>(stroke.from.y)};
        const gdi::PointD to{static_cast<double>(stroke.to.x), static_cast<double>(stroke.to.y)};
        // A width of 1 or less gives a one-pixel line; a wider pen gives a capsule of radius half
        // the width around the segment.
        if (penWidth <= 1)
            gdi::ScanCosmeticLine(stroke.from, stroke.to, window, spans);
        else
            gdi::ScanCapsule(from, to, penWidth / 2.0, window, spans);
        PaintRunsInClip(dc, spans, stroke.colour, merge);
    }
}
