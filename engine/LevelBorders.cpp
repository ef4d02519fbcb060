/*
 * Turns a force field into a byte map marking where values cross a threshold, then stamps dots on
 * a supersampled canvas along the marks. MarkLevelBorders has to run first. StampBorderDots reads
 * the map at the same size and puts field pixel (x, y) at canvas position (x*scale, y*scale).
 */
#include "engine/LevelBorders.h"

#include "engine/SavedDcState.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"

void MarkLevelBorders(std::vector<BYTE>& border, const BYTE* field, const SIZE& size, int level)
{
    const int w = size.cx;
    border.assign(static_cast<size_t>(w) * size.cy, 0);
    for (int y = 0; y < size.cy; ++y) {
        const BYTE* row = field + static_cast<size_t>(y) * w;
        const BYTE* above = y > 0 ? row - w : nullptr;
        BYTE* out = border.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const bool dark = row[x] < level;
            // Only the neighbours above and to the left are compared, so pixel (0, 0) is always 0.
            // Example: with level 128, a left neighbour of 127 (dark) beside 128 (not dark) marks
            // the current pixel.
            out[x] = (above && dark != (above[x] < level)) || (x > 0 && dark != (row[x - 1] < level));
        }
    }
}

void StampBorderDots(CDADC& canvas, const std::vector<BYTE>& border, const SIZE& size, int scale, int r,
                     int pixelRadius, COLORREF colour)
{
    CDC* dc = canvas.m_pDC;
    CBrush brush;
    brush.CreateSolidBrush(colour);
    // Declared after the brush, so it is destroyed first and restores the context's selections
    // before the brush goes away.
    const CSavedDcState saved(dc);
    dc->SelectObject(static_cast<CPen*>(GetStockObject(NULL_PEN)));
    dc->SelectObject(&brush);
    const BYTE bgr[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
    for (int y = 0; y < size.cy; ++y) {
        const BYTE* marks = border.data() + static_cast<size_t>(y) * size.cx;
        for (int x = 0; x < size.cx; ++x) {
            if (!marks[x])
                continue;
            // Small dots write the colour's three bytes, in BGR order, straight into the canvas
            // memory instead of drawing an ellipse.
            if (r <= pixelRadius) {
                BYTE* p = canvas.Row(y * scale) + static_cast<size_t>(3) * x * scale;
                p[0] = bgr[0];
                p[1] = bgr[1];
                p[2] = bgr[2];
            } else {
                dc->Ellipse(x * scale - r, y * scale - r, x * scale + r, y * scale + r);
            }
        }
        if (bAbort)
            return;
    }
}
