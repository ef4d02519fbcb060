// Borders of an intensity level: the pixels of a force field whose side of
// the level (below it, or at or above it) differs from the pixel above or
// to the left, so borders are one pixel wide on the lower and right side
// of a change; and dots stamped along them on a canvas.
#pragma once

#include <vector>

#include "platform/sys/WinTypes.h"

class CDADC;

// border[y * width + x] = 1 on the level's borders, else 0 (resized to the
// field's size).
void MarkLevelBorders(std::vector<BYTE>& border, const BYTE* field, const SIZE& size, int level);

// The pixels the canvas's ellipse in the box (x - r, y - r) to (x + r,
// y + r) covers, as row spans about (x, y), taken once from the platform's
// own ellipse drawing: stamping many equal dots then costs no drawing call
// and gives the same pixels. With an outline the ellipse has a one-pixel
// pen, else none.
class CDiscStamp {
public:
    CDiscStamp(int r, bool outlined);
    // The disc at (x, y) in the colour (blue, green, red), cut at the
    // canvas's edges.
    void Stamp(CDADC& canvas, int x, int y, const BYTE bgr[3]) const;

private:
    struct Span {
        int dy, x0, x1;  // row offset, first and last-plus-one column offsets
    };
    std::vector<Span> m_Spans;
};

// A disc of radius r in the colour, no outline, centred on the top-left
// corner of the scale x scale block of every marked pixel; a radius of at
// most pixelRadius sets that corner pixel alone. Stops after the row during
// which bAbort was raised.
void StampBorderDots(CDADC& canvas, const std::vector<BYTE>& border, const SIZE& size, int scale, int r,
                     int pixelRadius, COLORREF colour);
