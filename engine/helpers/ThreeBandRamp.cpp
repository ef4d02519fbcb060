/*
 * Splits the levels from a threshold up into two fading bands and turns them into a 256-entry
 * lookup of colours and on-ramp flags.
 */
#include "engine/helpers/ThreeBandRamp.h"

#include <algorithm>

#include "imaging/ColorHelpers.h"

CThreeBandRamp::CThreeBandRamp(int threshold)
{
    const unsigned t = static_cast<unsigned>(std::clamp(threshold, 0, 255));
    const unsigned c = 255 - t;
    if (c == 0) {
        lo = mid = 0;
        hi = 255;
        return;
    }
    // Example T = 100: c = 155 and c / 3 = 51, so lo 100, mid 151, hi 202 and width 51.67; levels
    // below 100 and from 203 up are off the ramp.
    lo = t;
    mid = t + c / 3;
    hi = t + 2 * (c / 3);
    width = c / 3.0;
}

int CThreeBandRamp::BandOf(unsigned level) const
{
    if (lo <= level && level <= mid)
        return 1;
    if (mid <= level && level <= hi)
        return 2;
    return 0;
}

double CThreeBandRamp::StartWeight(unsigned level, int band) const
{
    const unsigned start = band == 1 ? lo : mid;
    if (width <= 0.0)
        return level == start ? 1.0 : 0.0;
    // Example: level 125 in band 1 at T = 100 gets 1 - 25 / 51.67, about 0.52.
    return std::clamp(1.0 - (static_cast<double>(level) - start) / width, 0.0, 1.0);
}

COLORREF CThreeBandRamp::ColorOf(unsigned level, COLORREF first, COLORREF second, COLORREF third) const
{
    const int band = BandOf(level);
    const double weight = StartWeight(level, band);
    return band == 1 ? MixColors(weight, first, second) : MixColors(weight, second, third);
}

ThreeBandTable MakeThreeBandTable(int threshold, COLORREF first, COLORREF second, COLORREF third)
{
    const CThreeBandRamp ramp(threshold);
    ThreeBandTable table;
    for (unsigned v = 0; v < 256; ++v) {
        table.onRamp[v] = ramp.BandOf(v) != 0;
        if (table.onRamp[v])
            table.colors.Set(static_cast<int>(v), ramp.ColorOf(v, first, second, third));
    }
    return table;
}
