/*
 * Maps a grey level onto a colour ramp: the level picks a step 255/(n - 1) wide and blends that
 * step's two colours.
 */
#include "engine/helpers/ColorRamps.h"

#include <cmath>

#include "imaging/ColorHelpers.h"
#include "imaging/Utils.h"

COLORREF GetRampColor(int grey, const COLORREF* ramp, int n)
{
    if (n < 2)
        return n == 1 ? ramp[0] : RGB(0, 0, 0);
    const double step = 255.0 / (n - 1);
    const int i = TruncToInt(grey / step);
    if (i + 1 >= n)
        return ramp[n - 1];
    if (i < 0)
        return ramp[0];
    return MixColors(1.0 - std::fmod(grey, step) / step, ramp[i], ramp[i + 1]);
}
