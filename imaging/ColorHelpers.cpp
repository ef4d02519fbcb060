/*
 * Linear mixing and scaling of colours, worked out one channel at a time with each result
 * truncated toward zero.
 */
#include "imaging/ColorHelpers.h"

#include <algorithm>

#include "imaging/Utils.h"

COLORREF MixColors(double t, COLORREF a, COLORREF b)
{
    const double w = KeepWithinRange(t, 0.0, 1.0);
    const int red = TruncToInt(w * GetRValue(a) + (1.0 - w) * GetRValue(b));
    const int green = TruncToInt(w * GetGValue(a) + (1.0 - w) * GetGValue(b));
    const int blue = TruncToInt(w * GetBValue(a) + (1.0 - w) * GetBValue(b));
    return RGB(red, green, blue);
}

// Each channel is clamped after scaling, so f = 1.5 turns 200 into 300 and then 255, and any
// negative f gives 0.
COLORREF ScaleColor(COLORREF c, double f)
{
    auto channel = [f](int v) { return std::clamp(TruncToInt(v * f), 0, 255); };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}
