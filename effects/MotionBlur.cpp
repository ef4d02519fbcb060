#include "effects/MotionBlur.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

#include <algorithm>
#include <cstdint>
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
    std::vector<std::uint32_t> suffix;
    if (d.x != 0 || d.y != 0) {
        suffix.resize(3 * static_cast<size_t>(w) * h);
        for (int j = 0; j < h; ++j) {
            const int y = d.y > 0 ? h - 1 - j : j;
            const int ny = y + kStride * d.y;
            for (int i = 0; i < w; ++i) {
                const int x = d.x > 0 ? w - 1 - i : i;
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
            if (bAbort)
                return false;
        }
    }

    return PaintPixelColumns(
        input, canvas, start.progress, 0, 100, nullptr, [&](int x0, int y, const BYTE* in, BYTE* block, int count) {
            for (int i = 0; i < count; ++i, in += 3, block += canvas.RightStep()) {
                const int x = x0 + i;
                if (suffix.empty()) {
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
