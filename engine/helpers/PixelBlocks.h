// Pixel effects work at the input's resolution and fill A x A blocks of a
// filter canvas A times larger (A = GetAALevel). These helpers write such
// blocks straight into canvas memory.
#pragma once

#include <algorithm>
#include <cstddef>

#include "imaging/DADC.h"
#include "platform/sys/WinTypes.h"

// The filter canvas seen at input resolution: input pixel (x, y), y counted
// from the top, is the scale x scale block at (x scale, y scale).
class CBlockCanvas {
public:
    CBlockCanvas(CDADC& filter, int scale);

    int Scale() const { return m_iScale; }
    // The first byte (blue) of the block's top-left pixel.
    BYTE* Block(int x, int y) const
    {
        return m_pTop - static_cast<std::ptrdiff_t>(y) * m_iScale * m_iStride +
               static_cast<std::ptrdiff_t>(3) * x * m_iScale;
    }
    // Added to a block's address, gives the block to its right.
    std::ptrdiff_t RightStep() const { return static_cast<std::ptrdiff_t>(3) * m_iScale; }

    // Fills the top row of the block (scale pixels) with one colour given
    // as its blue, green, red bytes; RepeatTopRows then completes a run of
    // blocks.
    void PutTopRow(BYTE* block, BYTE blue, BYTE green, BYTE red) const
    {
        for (int i = 0; i < m_iScale; ++i, block += 3) {
            block[0] = blue;
            block[1] = green;
            block[2] = red;
        }
    }
    // Copies the top rows of the blocks x0 .. x1 - 1 of input row y into
    // the other scale - 1 rows of those blocks.
    void RepeatTopRows(int y, int x0, int x1) const;

private:
    BYTE* m_pTop;
    std::ptrdiff_t m_iStride;
    int m_iScale;
};

// A colour for every level 0..255, as the blue-green-red bytes a canvas
// holds, so that a pixel loop only looks up.
struct LevelColorTable {
    BYTE bgr[256][3];

    void Set(int level, COLORREF colour)
    {
        bgr[level][0] = GetBValue(colour);
        bgr[level][1] = GetGValue(colour);
        bgr[level][2] = GetRValue(colour);
    }
};

// Paints input row y, one level per input pixel, as blocks of the levels'
// colours.
void PaintLevelRow(const LevelColorTable& table, const BYTE* levels, int width, const CBlockCanvas& canvas, int y);

// Paints columns x0 .. x1 - 1 of every input row y, top to bottom:
// paintRow(y, pixels, blocks, count) fills the top rows of the count blocks
// from the input pixels (three bytes each, blocks RightStep apart), then
// the blocks' other rows are copied from their top rows.
template <class PaintRow>
void PaintBandRows(const CDADC& input, const CBlockCanvas& canvas, int x0, int x1, PaintRow&& paintRow)
{
    for (int y = 0; y < input.Height(); ++y) {
        paintRow(y, input.Row(y) + static_cast<std::ptrdiff_t>(3) * x0, canvas.Block(x0, y), x1 - x0);
        canvas.RepeatTopRows(y, x0, x1);
    }
}

// How many columns a column loop paints at a time.
inline constexpr int kColumnBand = 64;

// A pixel effect's loop over the columns of a picture width wide, run in
// bands of kColumnBand columns so that the canvases, stored by rows, are
// walked along their rows: paintBand(x0, x1) paints columns x0 .. x1 - 1
// (row by row); then afterColumn(x), for each of those columns in turn,
// reports progress and answers false to stop. A stop therefore keeps the
// band it was raised in.
template <class PaintBand, class AfterColumn>
void ForEachColumnBand(int width, PaintBand&& paintBand, AfterColumn&& afterColumn)
{
    for (int x0 = 0; x0 < width; x0 += kColumnBand) {
        const int x1 = std::min(width, x0 + kColumnBand);
        paintBand(x0, x1);
        for (int x = x0; x < x1; ++x)
            if (!afterColumn(x))
                return;
    }
}

// Input row y of width colours (blue, green, red bytes) as blocks: filter
// rows scale*y .. scale*y + scale - 1. The filter canvas is scale times the
// input in both directions.
void PutBlockRow(CDADC& filter, int y, const BYTE* bgr, int width, int scale);
// Input column x of height colours as blocks: filter columns scale*x ..
// scale*x + scale - 1.
void PutBlockColumn(CDADC& filter, int x, const BYTE* bgr, int height, int scale);
// The scale x scale block of input pixel (x, y) in the colour. The block
// lies within the canvas.
void PutScaledPixel(const CDADC& canvas, int x, int y, int scale, COLORREF colour);
