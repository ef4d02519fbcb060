#include "engine/DrawHelpers.h"

#include "imaging/HsvColor.h"
#include "imaging/Random.h"

COLORREF RandomColorVariation(COLORREF colour, double strength)
{
    if (!(strength >= 0.0 && strength <= 1.0))
        return colour;
    CHsvColor hsv;
    hsv.SetFromRgb(colour);
    const double hue = hsv.GetHue() + RandomReal(-179.0 * strength, 179.0 * strength);
    const double sat = hsv.GetSat() + RandomReal(-strength / 2.0, strength / 2.0);
    const double val = hsv.GetVal() + RandomReal(-strength / 2.0, strength / 2.0);
    hsv.SetHsv(hue, sat, val);
    return hsv.GetColorRef();
}
