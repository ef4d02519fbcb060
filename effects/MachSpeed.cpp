#include "effects/MachSpeed.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const CFilterRegistrar<CMachSpeed> gRegistrar;

// The ray's sweep: |a| * speed / 5 in the picture's normalised units (2
// wide and 2 high).
double SweepFactor(double speed)
{
    return speed / 5.0;
}

// A source coordinate in 0..n-1: mirrored once at each edge, then held at
// the edge where a strong sweep carries it past the opposite one. Values
// beyond -2n .. 3n end at the same edge as the values there, so they are
// held first (no overflow).
int ReflectIntoRange(double v, int n)
{
    int c = TruncToInt(std::clamp(v, -2.0 * n, 3.0 * n));
    if (c < 0)
        c = -c;
    else if (c >= n)
        c = n - (c - n + 1);
    return std::clamp(c, 0, n - 1);
}

} // namespace

void CMachSpeed::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Center.x = RandomReal(-0.5, 0.5);
    m_Center.y = RandomReal(-0.5, 0.5);
    m_Speed = RandomReal(1.575, 3.0);
}

POINT CMachSpeed::GetSourcePixel(int i, int j, int w, int h) const
{
    const double u = static_cast<double>(i) / w * 2 - 1;
    const double v = static_cast<double>(j) / h * 2 - 1;
    const double dx = u - m_Center.x;
    const double dy = v - m_Center.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    // Along the ray by |a| speed / 5: (cos a, sin a) is (dx, dy) / r.
    const double g = r > 0.0 ? std::fabs(std::atan2(dy, dx)) * SweepFactor(m_Speed) / r : 0.0;
    const double x = u + dx * g;
    const double y = v + dy * g;
    return POINT(ReflectIntoRange((x + 1) / 2 * w, w), ReflectIntoRange((y + 1) / 2 * h, h));
}

bool CMachSpeed::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetStatusText(" approaching mach 2 ");
    const CDADC& input = *start.input;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const CBlockCanvas canvas(*start.filter, start.scale);
    return PaintPixelRows(input, canvas, start.progress, 0, 100, nullptr,
                          [&](int x0, int y, const BYTE*, BYTE* block, int count) {
                              for (int i = 0; i < count; ++i, block += canvas.RightStep()) {
                                  const POINT s = GetSourcePixel(x0 + i, y, w, h);
                                  const BYTE* in = input.Row(s.y) + 3 * static_cast<size_t>(s.x);
                                  canvas.PutTopRow(block, in[0], in[1], in[2]);
                              }
                          });
}
