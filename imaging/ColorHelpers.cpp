#include "imaging/ColorHelpers.h"

#include <cmath>

#include "imaging/Utils.h"

namespace {

COLORREF Blend(double w, COLORREF a, COLORREF b)
{
    const int red = TruncToInt(w * GetRValue(a) + (1.0 - w) * GetRValue(b));
    const int green = TruncToInt(w * GetGValue(a) + (1.0 - w) * GetGValue(b));
    const int blue = TruncToInt(w * GetBValue(a) + (1.0 - w) * GetBValue(b));
    return RGB(red, green, blue);
}

}  // namespace

COLORREF MixColors(double t, COLORREF a, COLORREF b) { return Blend(KeepWithinRange(t, 0.0, 1.0), a, b); }

COLORREF MixColorsSine(double t, COLORREF a, COLORREF b)
{
    const double d = t * kHalfTurn - kQuarterTurn;
    double w = 0.0;
    if (d > kQuarterTurn)
        w = 1.0;
    else if (d >= -kQuarterTurn)
        w = (std::sin(d) + 1.0) / 2.0;
    return Blend(KeepWithinRange(w, 0.0, 1.0), a, b);
}
