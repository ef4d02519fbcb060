/*
 * Copies pixel blocks from one canvas to another wherever a byte field's value lies in a range,
 * one field row at a time.
 */
#include "engine/helpers/RangeCopy.h"

#include <cstring>

#include "imaging/DADC.h"
#include "imaging/Progress.h"

void CopyWhereInRange(CDADC& dest, const CDADC& source, const BYTE* field, const SIZE& size, int scale, int low,
                      int high)
{
    // Each pixel takes three bytes, so at scale 4 one field pixel covers 12 bytes of each canvas
    // row.
    const size_t block = static_cast<size_t>(3) * scale;
    for (int y = 0; y < size.cy; ++y) {
        const BYTE* levels = field + static_cast<size_t>(y) * size.cx;
        for (int j = 0; j < scale; ++j) {
            const BYTE* in = source.Row(y * scale + j);
            BYTE* out = dest.Row(y * scale + j);
            for (int x = 0; x < size.cx; ++x)
                if (low <= levels[x] && levels[x] <= high)
                    std::memcpy(out + block * x, in + block * x, block);
        }
        if (bAbort)
            return;
    }
}
