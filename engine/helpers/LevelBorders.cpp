/*
 * Marks where a byte field crosses a level and stamps dots on those marks. MarkLevelBorders fills
 * a 0/1 grid. CDiscStamp records the black pixels of one drawn disc as row spans, once.
 * StampBorderDots then writes either a single pixel or a whole set of spans per mark, straight
 * into the canvas rows.
 */
#include "engine/helpers/LevelBorders.h"

#include <algorithm>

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
            out[x] = (above && dark != (above[x] < level)) || (x > 0 && dark != (row[x - 1] < level));
        }
    }
}

CDiscStamp::CDiscStamp(int r, bool outlined)
{
    if (r < 0)
        return;
    // A side of 2r + 3 leaves a one-pixel margin round the box c - r..c + r (c = r + 1), so an
    // outline pen stays on the scratch canvas. Example: r = 2 gives a 7 x 7 scratch centred at 3.
    const int side = 2 * r + 3;
    CDADC scratch(side, side, RGB(255, 255, 255));
    CDC* dc = scratch.m_pDC;
    dc->SelectObject(static_cast<CPen*>(GetStockObject(outlined ? BLACK_PEN : NULL_PEN)));
    dc->SelectObject(static_cast<CBrush*>(GetStockObject(BLACK_BRUSH)));
    const int c = r + 1;
    dc->Ellipse(c - r, c - r, c + r, c + r);
    for (int y = 0; y < side; ++y) {
        const BYTE* row = scratch.Row(y);
        int x = 0;
        while (x < side) {
            // Only the blue byte is tested: the scratch is white and the disc is black, so that
            // one byte tells them apart.
            if (row[3 * x] != 0) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < side && row[3 * x] == 0)
                ++x;
            // Offsets are relative to the centre c, so Stamp adds its own (x, y) directly; x is
            // one past the run's last black pixel.
            m_Spans.push_back({y - c, x0 - c, x - c});
        }
    }
}

void CDiscStamp::Stamp(CDADC& canvas, int x, int y, const BYTE bgr[3]) const
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    for (const Span& span : m_Spans) {
        const int row = y + span.dy;
        if (row < 0 || row >= h)
            continue;
        const int x0 = std::max(0, x + span.x0);
        // A span clipped away entirely leaves x0 >= x1, and the loop then writes nothing.
        const int x1 = std::min(w, x + span.x1);
        BYTE* p = canvas.Row(row) + static_cast<size_t>(3) * x0;
        for (int i = x0; i < x1; ++i, p += 3) {
            p[0] = bgr[0];
            p[1] = bgr[1];
            p[2] = bgr[2];
        }
    }
}

void StampBorderDots(CDADC& canvas, const std::vector<BYTE>& border, const SIZE& size, int scale, int r,
                     int pixelRadius, COLORREF colour)
{
    const BYTE bgr[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
    // A radius of -1 makes the stamp's constructor return with no spans, so no scratch canvas is
    // drawn when single pixels are enough.
    const bool single = r <= pixelRadius;
    const CDiscStamp disc(single ? -1 : r, false);
    for (int y = 0; y < size.cy; ++y) {
        const BYTE* marks = border.data() + static_cast<size_t>(y) * size.cx;
        for (int x = 0; x < size.cx; ++x) {
            if (!marks[x])
                continue;
            if (single) {
                BYTE* p = canvas.Row(y * scale) + static_cast<size_t>(3) * x * scale;
                p[0] = bgr[0];
                p[1] = bgr[1];
                p[2] = bgr[2];
            } else {
                disc.Stamp(canvas, x * scale, y * scale, bgr);
            }
        }
        if (bAbort)
            return;
    }
}
