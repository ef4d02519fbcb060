#include "effects/Blur2.h"

#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBlur2> gRegistrar;

// Where copy i samples, as the pixel's position plus offset[i] truncated:
// the offsets of the copies, and the sampled row of every copy and row
// (the same in every column).
struct SplitSamples {
    SplitSamples(int splits, int shift, int height) : rows(static_cast<size_t>(splits) * height)
    {
        for (int i = 0; i < splits; ++i) {
            const double angle = i * kFullTurn / splits + kQuarterTurn;
            dx.push_back(shift * std::cos(angle));
            const double dy = shift * std::sin(angle);
            for (int y = 0; y < height; ++y)
                rows[static_cast<size_t>(i) * height + y] = TruncToInt(y + dy);
        }
    }
    std::vector<double> dx;
    std::vector<int> rows;
};

}  // namespace

void CBlur2::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(kMinRadiusPcent, kMaxRadiusPcent);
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
    const SplitSamples samples(splits, PercentOfDiagonalInt(m_RadiusPcent, input.GetSize()), h);
    std::vector<int> columns(static_cast<size_t>(splits));
    std::vector<BYTE> column(static_cast<size_t>(h) * 3);
    for (int x = 0; x < w; ++x) {
        for (int i = 0; i < splits; ++i)
            columns[i] = TruncToInt(x + samples.dx[i]);
        BYTE* out = column.data();
        for (int y = 0; y < h; ++y, out += 3) {
            unsigned blue = 0, green = 0, red = 0, count = 0;
            for (int i = 0; i < splits; ++i) {
                const int sx = columns[i];
                const int sy = samples.rows[static_cast<size_t>(i) * h + y];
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
        PutBlockColumn(*args->pdcFil, x, column.data(), h, scale);
        if (bAbort)
            break;
        SetPercent(progress, 0, 100, x * 100 / w);
    }
    return !bAbort;
}
