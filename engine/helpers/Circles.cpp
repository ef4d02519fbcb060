/*
 * Places random non-overlapping circles by trial over a shrinking run of radii, and reads a canvas
 * through a circle that mirrors outside points back inward. Each candidate is tested against every
 * circle placed so far, so the work grows with tries times circles placed.
 */
#include "engine/helpers/Circles.h"

#include <cmath>

#include "engine/helpers/Points.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

// Touching circles are allowed; overlapping ones are not.
bool OverlapsAny(const std::vector<CCircleRecord>& placed, const CCircleRecord& candidate)
{
    for (const CCircleRecord& c : placed) {
        const double dx = candidate.centre.x - c.centre.x;
        const double dy = candidate.centre.y - c.centre.y;
        // Overlap only when the radii add to more than the centre distance; an equal sum means
        // touching, which passes.
        if (candidate.radius + c.radius > std::sqrt(dx * dx + dy * dy))
            return true;
    }
    return false;
}

}  // namespace

std::vector<CCircleRecord> MakeRandomCircles(int* count, const SIZE* size, double r0, double f)
{
    std::vector<CCircleRecord> placed;
    // With a null argument nothing is placed and *count is left as it was.
    if (!count || !size)
        return placed;
    // A count of 0 or below tries nothing and sets *count to 0.
    const size_t wanted = *count > 0 ? static_cast<size_t>(*count) : 0;
    placed.reserve(wanted < 4096 ? wanted : 4096);
    const double smallest = r0 / 5.0;
    // Up to 5 x count random tries at each radius.
    const long long triesPerRadius = 5LL * static_cast<long long>(wanted);
    // From r0 the radius shrinks while above r0 / 5: 32 radii, since 0.95^31 is about 0.204 and
    // 0.95^32 about 0.194; an r0 of 0 or below tries none.
    for (double r = r0; smallest < r && placed.size() < wanted; r *= 0.95) {
        for (long long t = 0; t < triesPerRadius && placed.size() < wanted; ++t) {
            CCircleRecord candidate;
            const double y = RandomReal(0.0, size->cy);
            const double x = RandomReal(0.0, size->cx);
            candidate.centre = CVec(x, y, 0.0);
            candidate.radius = VaryByFraction(r, f);
            if (!OverlapsAny(placed, candidate))
                placed.push_back(candidate);
        }
    }
    *count = static_cast<int>(placed.size());
    return placed;
}

COLORREF GetPixelReflectedInCircle(int x, int y, const CVec& centre, const CDADC* canvas, double radius)
{
    if (!canvas)
        return RGB(0, 0, 0);
    const double dx = x - centre.x;
    const double dy = y - centre.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d > radius) {
        const double a = std::atan2(dy, dx);
        // Mirrored distance 2 radius - d: radius 10, d 13 gives 7; beyond 2 radius it turns
        // negative and lands across the centre.
        const double r = radius - (d - radius);
        x = TruncToInt(centre.x + std::cos(a) * r);
        y = TruncToInt(centre.y + std::sin(a) * r);
    }
    return canvas->GetPixelClamped(x, y);
}
