/*
 * Random colour helpers for effects: per-pixel jitter in HSV, contrasting colours and pairs, plus
 * palette matching and channel distances. The varying functions draw from the shared random
 * generator, so each draw they make shifts the values later callers get.
 */
#include "engine/helpers/ColorVariation.h"

#include <cstdlib>

#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "platform/gdi/DC.h"

COLORREF RandomColorVariation(COLORREF colour, double strength)
{
    // The negated range test also rejects a NaN strength, which returns the colour untouched.
    if (!(strength >= 0.0 && strength <= 1.0))
        return colour;
    // As CHsvColor::SetFromRgb, SetHsv and GetColorRef would, with one
    // conversion each way: many effects vary a colour per pixel.
    double h = 0.0, s = 0.0, v = 0.0;
    RgbToHsv(GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0, h, s, v);
    // Strength 0.5, for example, moves the hue within ±89.5 degrees and, below, saturation and
    // value within ±0.25 each.
    const double hue = WrapDegrees(h) + RandomReal(-179.0 * strength, 179.0 * strength);
    const double sat = s + RandomReal(-strength / 2.0, strength / 2.0);
    const double val = v + RandomReal(-strength / 2.0, strength / 2.0);
    return HsvColorRef(hue, sat, val);
}

void PutVariedPixel(CDC* dc, int x, int y, int scale, COLORREF colour, double strength)
{
    if (!dc)
        return;
    const COLORREF varied = RandomColorVariation(colour, strength);
    if (scale == 1)
        dc->SetPixelV(x, y, varied);
    else
        dc->FillSolidRect(x * scale, y * scale, scale, scale, varied);
}

COLORREF RandomContrastColor(COLORREF colour)
{
    CHsvColor hsv;
    hsv.SetFromRgb(colour);
    double hue = hsv.GetHue();
    double val = hsv.GetVal();
    if (RandomBool()) {
        hue += 180.0;
        // One subtraction suffices when the hue starts below 360: 250 becomes 430, then 70.
        if (hue >= 360.0)
            hue -= 360.0;
        val = RandomReal(0.0, 1.0);
    } else {
        val = 1.0 - val;
        hue = RandomReal(0.0, 359.9);
    }
    const double sat = RandomReal(0.0, 1.0);
    hsv.SetHsv(hue, sat, val);
    return hsv.GetColorRef();
}

void RandomColorPair(COLORREF* first, COLORREF* second)
{
    // Both colours depend on the draws made here: RandomColor's draws first, then the three of
    // RandomContrastColor.
    const COLORREF a = ScaleColor(RandomColor(), 1.2);
    const COLORREF b = RandomContrastColor(a);
    if (first)
        *first = a;
    if (second)
        *second = b;
}

namespace {

int ChannelDifference(BYTE a, BYTE b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); }

}  // namespace

COLORREF FindNearestPaletteColor(const COLORREF* palette, unsigned count, COLORREF colour)
{
    if (!palette)
        return RGB(0, 0, 0);
    unsigned best = 0;
    // Larger than any weighted distance, at most 4 * 255 = 1020, so the first entry always takes
    // the lead; the strict test below keeps the earliest of equal entries.
    int bestDistance = 255000;
    for (unsigned i = 0; i < count; ++i) {
        const COLORREF c = palette[i];
        // Green counts twice: entry (12, 15, 30) against colour (10, 20, 30) scores 2 + 2 * 5 + 0
        // = 12.
        const int d = ChannelDifference(GetRValue(c), GetRValue(colour)) +
                      2 * ChannelDifference(GetGValue(c), GetGValue(colour)) +
                      ChannelDifference(GetBValue(c), GetBValue(colour));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return palette[best];
}

unsigned ColorDistance(COLORREF a, COLORREF b)
{
    // Unweighted, so the result lies in 0..765.
    return static_cast<unsigned>(ChannelDifference(GetRValue(a), GetRValue(b)) +
                                 ChannelDifference(GetGValue(a), GetGValue(b)) +
                                 ChannelDifference(GetBValue(a), GetBValue(b)));
}

COLORREF ScaleRgbByLevel(int red, int green, int blue, int level)
{
    // RGB keeps the low byte of each quotient.
    return RGB(red * level / 255, green * level / 255, blue * level / 255);
}
