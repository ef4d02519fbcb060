/*
 * Writes colours computed per input pixel into a supersampled filter canvas as scale x scale
 * blocks, a whole row or column at a time, by copying bytes straight into canvas rows.
 */
#include "engine/BlockFill.h"

#include <cstring>

#include "imaging/DADC.h"

void PutBlockRow(CDADC& filter, int y, const BYTE* bgr, int width, int scale)
{
    // Bytes in one filter row for this input row: 3 per filter pixel, e.g. width 100 at scale 3
    // gives 900.
    const size_t bytes = static_cast<size_t>(width) * scale * 3;
    BYTE* first = filter.Row(y * scale);
    if (scale == 1) {
        // At scale 1 the input row is the filter row, so one copy does it.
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
    // Byte offset of the block column's left edge in each filter row, e.g. x 10 at scale 2 gives
    // 60.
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
