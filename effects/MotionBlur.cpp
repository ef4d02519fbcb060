#include "effects/MotionBlur.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

const CFilterRegistrar<CMotionBlur> gRegistrar;

constexpr int kStride = 4; // every fourth pixel along the trail

// How many trail points from position p (0..n-1) stay inside 0..n-1 when
// stepping by kStride * d.
long long PointsInside(int p, int n, int d)
{
    if (d > 0)
        return (n - 1 - p) / kStride + 1;
    if (d < 0)
        return p / kStride + 1;
    return 1LL << 40;
}

// suffix[p] for the pixels (x0 .. x1 - 1, y) of one row, taking the
// suffixes of the row 4 d.y further as made.
void AddTrailRow(const CDADC& input, POINT d, int y, int x0, int x1, std::uint32_t* suffix)
{
    const int w = input.Width();
    const int h = input.Height();
    const int ny = y + kStride * d.y;
    for (int i = x0; i < x1; ++i) {
        const int x = d.x > 0 ? x0 + x1 - 1 - i : i;
        const int nx = x + kStride * d.x;
        std::uint32_t* s = &suffix[3 * (static_cast<size_t>(y) * w + x)];
        const BYTE* p = input.Row(y) + 3 * static_cast<size_t>(x);
        s[0] = p[0];
        s[1] = p[1];
        s[2] = p[2];
        if (nx >= 0 && nx < w && ny >= 0 && ny < h) {
            const std::uint32_t* next = &suffix[3 * (static_cast<size_t>(ny) * w + nx)];
            s[0] += next[0];
            s[1] += next[1];
            s[2] += next[2];
        }
    }
}

// Every trail suffix, in bands on the band pool. Along a row the suffixes
// follow each other, so rows are the bands. Otherwise a suffix needs the
// row 4 d.y further, and the pixels of one chain p, p + 4d, ... keep
// u = x d.y - y d.x: bands of u run from the far rows on, each over a
// stretch of every row, and no band reads what another writes.
void MakeTrailSuffixes(const CDADC& input, POINT d, std::uint32_t* suffix)
{
    const int w = input.Width();
    const int h = input.Height();
    if (d.y == 0) {
        RunInBands(h, [&](int first, int end) {
            for (int y = first; y < end && !bAbort; ++y)
                AddTrailRow(input, d, y, 0, w, suffix);
        });
        return;
    }
    // u over the picture spans w + h - 1 values from uLow on.
    const int uLow = std::min(0, (w - 1) * d.y) - std::max(0, (h - 1) * d.x);
    RunInBands(w + h - 1, [&](int first, int end) {
        const int u0 = uLow + first, u1 = uLow + end;  // u0 <= u < u1
        for (int j = 0; j < h && !bAbort; ++j) {
            const int y = d.y > 0 ? h - 1 - j : j;
            // x d.y in u0 + y d.x .. u1 + y d.x - 1
            const int a = u0 + y * d.x, b = u1 - 1 + y * d.x;
            const int x0 = std::max(0, d.y > 0 ? a : -b), x1 = std::min(w, (d.y > 0 ? b : -a) + 1);
            if (x0 < x1)
                AddTrailRow(input, d, y, x0, x1, suffix);
        }
    });
}

} // namespace

POINT CMotionBlur::GetDirection(int dir)
{
    static constexpr POINT kSteps[9] = {POINT(0, 0), POINT(-1, -1), POINT(0, -1), POINT(1, -1), POINT(1, 0),
                                        POINT(1, 1), POINT(0, 1),   POINT(-1, 1), POINT(-1, 0)};
    return dir >= 1 && dir <= 8 ? kSteps[dir] : POINT(0, 0);
}

void CMotionBlur::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Speed = RandomReal(3.0, 6.0);
    m_eDir = RandomBool() ? 8 : 4;
}

bool CMotionBlur::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetStatusText("Vrrrrrrrooom");
    const CDADC& input = *start.input;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const long long L = PercentOfDiagonalInt(m_Speed, start.size);
    // The points k = 0, 4, 8 ... below L; the pixel itself always counts,
    // so a trail shorter than a pixel leaves the picture as it is rather
    // than black.
    const long long n = std::max(1LL, (L + kStride - 1) / kStride);
    const POINT d = GetDirection(m_eDir);
    const CBlockCanvas canvas(*start.filter, start.scale);

    // suffix[p] = input[p] + suffix[p + 4d] per channel (0 beyond the
    // picture), so a trail's sum is the difference of two of them.
    // Left unset: the bands write every element, each on its own thread,
    // and setting 12 bytes a pixel beforehand on this one would cost more
    // than the sums.
    std::unique_ptr<std::uint32_t[]> suffixes;
    if (d.x != 0 || d.y != 0) {
        suffixes = std::make_unique_for_overwrite<std::uint32_t[]>(3 * static_cast<size_t>(w) * h);
        MakeTrailSuffixes(input, d, suffixes.get());
        if (bAbort)
            return false;
    }

    const std::uint32_t* suffix = suffixes.get();
    return PaintPixelRows(
        input, canvas, start.progress, 0, 100, nullptr, [&](int x0, int y, const BYTE* in, BYTE* block, int count) {
            for (int i = 0; i < count; ++i, in += 3, block += canvas.RightStep()) {
                const int x = x0 + i;
                if (!suffixes) {
                    canvas.PutTopRow(block, in[0], in[1], in[2]);
                    continue;
                }
                const long long inside = std::min({n, PointsInside(x, w, d.x), PointsInside(y, h, d.y)});
                const std::uint32_t* first = &suffix[3 * (static_cast<size_t>(y) * w + x)];
                std::uint32_t sum[3] = {first[0], first[1], first[2]};
                if (inside < PointsInside(x, w, d.x) && inside < PointsInside(y, h, d.y)) {
                    // The trail ends before the border: take off what lies beyond.
                    const int ex = x + static_cast<int>(kStride * inside * d.x);
                    const int ey = y + static_cast<int>(kStride * inside * d.y);
                    const std::uint32_t* beyond = &suffix[3 * (static_cast<size_t>(ey) * w + ex)];
                    sum[0] -= beyond[0];
                    sum[1] -= beyond[1];
                    sum[2] -= beyond[2];
                }
                const auto c = static_cast<std::uint32_t>(inside);
                canvas.PutTopRow(block, static_cast<BYTE>(sum[0] / c), static_cast<BYTE>(sum[1] / c),
                                 static_cast<BYTE>(sum[2] / c));
            }
        });
}
