/*
 * Paints a supersampled canvas in scale x scale blocks. Each block's top row is coloured first,
 * then RepeatTopRows copies it into the block's other rows. Those rows lie at top minus j times
 * the stride.
 */
#include "engine/PixelBlocks.h"

#include <cstring>

#include "imaging/DADC.h"

CBlockCanvas::CBlockCanvas(CDADC& filter, int scale)
    : m_pTop(filter.Row(0)), m_iStride(filter.GetStride()), m_iScale(scale < 1 ? 1 : scale)
{
}

void CBlockCanvas::RepeatTopRows(int y, int x0, int x1) const
{
    // At scale 1 or for an empty range there is nothing to copy.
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
    const std::ptrdiff_t step = 3 * static_cast<std::ptrdiff_t>(canvas.Scale());
    for (int x = 0; x < width; ++x, block += step) {
        const BYTE* c = table.bgr[levels[x]];
        canvas.PutTopRow(block, c[0], c[1], c[2]);
    }
    // Called once per field row, after all the top pixels are set, so every copy holds finished
    // colours.
    canvas.RepeatTopRows(y, 0, width);
}
