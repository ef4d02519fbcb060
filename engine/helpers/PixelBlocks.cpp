/*
 * Writes colours taken at input resolution into a filter canvas scale times larger, so that each
 * input pixel becomes a scale x scale block of blue, green and red bytes. CBlockCanvas finds
 * blocks starting from row 0. PaintLevelRow fills each block's top row from a level colour table,
 * and RepeatTopRows then copies that row into the rest of the block. The Put functions write
 * blocks directly through the canvas's Row accessor.
 */
#include "engine/helpers/PixelBlocks.h"

#include <cstring>

#include "imaging/DADC.h"

// A scale below 1 is raised to 1, so block addresses and copy sizes are never zero or negative.
CBlockCanvas::CBlockCanvas(CDADC& filter, int scale)
    : m_pTop(filter.Row(0)), m_iStride(filter.GetStride()), m_iScale(scale < 1 ? 1 : scale)
{
}

void CBlockCanvas::RepeatTopRows(int y, int x0, int x1) const
{
    // With scale 1 the top row is the whole block, and an empty run has nothing to copy.
    if (m_iScale == 1 || x1 <= x0)
        return;
    BYTE* top = Block(x0, y);
    const size_t bytes = static_cast<size_t>(x1 - x0) * m_iScale * 3;
    for (int j = 1; j < m_iScale; ++j)
        std::memcpy(top - static_cast<std::ptrdiff_t>(j) * m_iStride, top, bytes);
}

void PaintLevelRow(const LevelColorTable& table, const BYTE* levels, int width, const CBlockCanvas& canvas, int y)
{
    BYTE* block = canvas.Block(0, y);
    // One block is 3 * scale bytes wide, for example 9 bytes at scale 3.
    const std::ptrdiff_t step = 3 * static_cast<std::ptrdiff_t>(canvas.Scale());
    for (int x = 0; x < width; ++x, block += step) {
        const BYTE* c = table.bgr[levels[x]];
        canvas.PutTopRow(block, c[0], c[1], c[2]);
    }
    canvas.RepeatTopRows(y, 0, width);
}

void PutBlockRow(CDADC& filter, int y, const BYTE* bgr, int width, int scale)
{
    const size_t bytes = static_cast<size_t>(width) * scale * 3;
    BYTE* first = filter.Row(y * scale);
    // At scale 1 the input row already matches the filter row byte for byte.
    if (scale == 1) {
        std::memcpy(first, bgr, bytes);
        return;
    }
    BYTE* out = first;
    for (int x = 0; x < width; ++x, bgr += 3)
        for (int i = 0; i < scale; ++i, out += 3) {
            out[0] = bgr[0];
            out[1] = bgr[1];
            out[2] = bgr[2];
        }
    // The other rows of the blocks are copies of the first.
    for (int j = 1; j < scale; ++j)
        std::memcpy(filter.Row(y * scale + j), first, bytes);
}

void PutBlockColumn(CDADC& filter, int x, const BYTE* bgr, int height, int scale)
{
    // This is the byte offset of the column's first block, for example x = 2 at scale 3 gives 18.
    const size_t left = static_cast<size_t>(x) * scale * 3;
    for (int y = 0; y < height; ++y, bgr += 3)
        for (int j = 0; j < scale; ++j) {
            BYTE* out = filter.Row(y * scale + j) + left;
            for (int i = 0; i < scale; ++i, out += 3) {
                out[0] = bgr[0];
                out[1] = bgr[1];
                out[2] = bgr[2];
            }
        }
}

void PutScaledPixel(const CDADC& canvas, int x, int y, int scale, COLORREF colour)
{
    const BYTE b = GetBValue(colour), g = GetGValue(colour), r = GetRValue(colour);
    for (int j = 0; j < scale; ++j) {
        BYTE* p = canvas.Row(y * scale + j) + 3 * x * scale;
        for (int i = 0; i < scale; ++i, p += 3) {
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
}
