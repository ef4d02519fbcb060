/*
 * Builds the transparent split: each copy's shift becomes a sampled column for every column and a
 * sampled row for every row, so the per-pixel loop only looks up indices. Rows are then averaged
 * band by band from the input, and each finished row goes to the filter canvas with the scale. The
 * stop flag is checked before each row.
 */
#include "effects/Blur2.h"

#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBlur2> gRegistrar;

// Where copy i samples, as the pixel's position plus offset[i] truncated:
// the sampled column of every copy and column (the same in every row) and
// the sampled row of every copy and row (the same in every column).
struct SplitSamples {
    SplitSamples(int splits, int shift, SIZE size)
        : columns(static_cast<size_t>(splits) * size.cx), rows(static_cast<size_t>(splits) * size.cy)
    {
        for (int i = 0; i < splits; ++i) {
            // Copy 0 sits at a quarter turn, so its shift is all in y. With 3 copies, the other
            // two lie a third and two thirds of a turn further on.
            const double angle = i * kFullTurn / splits + kQuarterTurn;
            const double dx = shift * std::cos(angle);
            for (int x = 0; x < size.cx; ++x)
                columns[static_cast<size_t>(i) * size.cx + x] = TruncToInt(x + dx);
            const double dy = shift * std::sin(angle);
            for (int y = 0; y < size.cy; ++y)
                rows[static_cast<size_t>(i) * size.cy + y] = TruncToInt(y + dy);
        }
    }
    std::vector<int> columns;
    std::vector<int> rows;
};

}  // namespace

void CBlur2::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(kMinRadiusPcent, kMaxRadiusPcent);
    // Splits are drawn from 2 to 5, well below the dialog's upper bound of 30.
    m_iNumSplits = RandomIntBetween(kMinSplits, 5);
}

bool CBlur2::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int scale = start.scale;
    ProgressValue* progress = start.progress;
    const CDADC& input = *start.input;
    const int w = input.Width();
    const int h = input.Height();
    SetStatusText(" splurge and blurge ");

    // The count of copies bounds the work per pixel: held to the dialog's range.
    const int splits = Accepted(&CBlur2::m_iNumSplits);
    // The shift is measured on the input, because sampling happens at input resolution.
    const SplitSamples samples(splits, PercentOfDiagonalInt(m_RadiusPcent, input.GetSize()), input.GetSize());
    RunInBands(
        h,
        [&](int first, int end) {
            std::vector<BYTE> row(static_cast<size_t>(w) * 3);
            for (int y = first; y < end && !bAbort; ++y) {
                BYTE* out = row.data();
                for (int x = 0; x < w; ++x, out += 3) {
                    // Even 30 copies of 255 stay far inside an unsigned sum.
                    unsigned blue = 0, green = 0, red = 0, count = 0;
                    for (int i = 0; i < splits; ++i) {
                        const int sx = samples.columns[static_cast<size_t>(i) * w + x];
                        const int sy = samples.rows[static_cast<size_t>(i) * h + y];
                        // Near the edges fewer copies count, so the mean covers only the samples
                        // that landed inside.
                        if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                            continue;
                        const BYTE* p = input.Row(sy) + 3 * static_cast<size_t>(sx);
                        blue += p[0];
                        green += p[1];
                        red += p[2];
                        ++count;
                    }
                    if (count == 0)
                        count = 1;  // no sample inside: black
                    out[0] = static_cast<BYTE>(blue / count);
                    out[1] = static_cast<BYTE>(green / count);
                    out[2] = static_cast<BYTE>(red / count);
                }
                PutBlockRow(*args->pdcFil, y, row.data(), w, scale);
            }
        },
        {progress, 0, 100});
    // A stop during the render reports failure.
    return !bAbort;
}
