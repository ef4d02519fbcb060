// Row kernels of the final mix and of frames, on canvas memory (pixels
// blue, green, red): box reduction of supersampled rows, blending through a
// row of alphas, and the blocks pixel effects paint at a quality scale. Written with the compiler's portable vector
// types, so they run many bytes per step on any target.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sys/WinTypes.h"

class CDADC;

// Per pixel: dst = src * g / 255 + dst * (255 - g) / 255 (integer quotients
// of each product), g the pixel's alpha.
void BlendRowThroughMask(BYTE* dst, const BYTE* src, const BYTE* alpha, int width);
// The same with a source of one colour.
void BlendColorThroughMask(BYTE* dst, COLORREF colour, const BYTE* alpha, int width);

// Reduces rows of a canvas `level` times wider and higher: output pixel x of
// row y is the truncated mean of the level x level block at (x L, y L).
class CRowReducer {
public:
    CRowReducer(int width, int level);
    // Writes output row y. While it reads, the filter rows of output row
    // nextY (-1: none) and the `also` row of width pixels (null: none) are
    // fetched into cache, so the rows that come next are there in time.
    void ReduceRow(const CDADC& filter, int y, BYTE* out, int nextY = -1, const BYTE* also = nullptr);

private:
    int m_iWidth;
    int m_iLevel;
    std::vector<BYTE> m_Means;  // block means at every byte position
};
