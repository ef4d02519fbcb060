// Painting a context's canvas from bands of rows at once (imaging/Bands.h):
// runs of one colour within its clip, as its own drawing calls paint them,
// without touching the context itself (its drawing calls keep a scratch
// list and selected objects that one thread owns).
#pragma once

#include <vector>

#include "platform/gdi/DC.h"

// The part of the context's clip on rows firstRow .. endRow - 1; empty
// when the context has no canvas.
gdi::Window ClipWindowOfRows(const CDC& dc, int firstRow, int endRow);

// Paints the runs (within the clip's bounds) in the colour, copied or
// (merge) OR-ed into the pixels.
void PaintRunsInClip(const CDC& dc, const gdi::SpanList& runs, COLORREF colour, bool merge);

// Whether the context's pens and brushes merge (its drawing mode); text is
// always copied.
inline bool PenMerges(const CDC& dc) { return dc.GetROP2() == R2_MERGEPEN; }

// A straight stroke of a round pen, from one end to the other, in the
// context's canvas.
struct PenStroke {
    POINT from;
    POINT to;
    COLORREF colour;
};

// The strokes, in order, on rows firstRow .. endRow - 1 of the context's
// canvas, as its LineTo draws them with a solid pen of the width (round,
// or the one-pixel line of a pen of width 1 or less). Every pixel ends in
// the colour of the last stroke over it, so bands of rows may be painted
// at once. A stop ends the band.
void PaintPenStrokeBand(const CDC& dc, const std::vector<PenStroke>& strokes, int penWidth, int firstRow,
                        int endRow);
