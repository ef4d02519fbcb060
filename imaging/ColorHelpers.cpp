#include "imaging/ColorHelpers.h"

#include <algorithm>
#include <cmath>

#include "imaging/Utils.h"

COLORREF MixColors(double t, COLORREF a, COLORREF b)
{
    // NaN compares false both ways; it mixes as 0 (all of b).
    if (!(t >= 0.0))
        t = 0.0;
    t = std::min(t, 1.0);
    const double u = 1.0 - t;
    return RGB(TruncToInt(t * GetRValue(a) + u * GetRValue(b)), TruncToInt(t * GetGValue(a) + u * GetGValue(b)),
               TruncToInt(t * GetBValue(a) + u * GetBValue(b)));
}

COLORREF ScaleColor(COLORREF c, double f)
{
    auto channel = [f](int v) { return std::clamp(TruncToInt(v * f), 0, 255); };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}
