#include "effects/HSVBlur.h"

#include "engine/FilterFactory.h"
#include "engine/helpers/BoxMeans.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CHSVBlur> gRegistrar;

struct RandomRange {
    double lo, hi;
};

// The ranges of the random settings, one row per kind of blur.
struct RandomKind {
    RandomRange radius, hue, sat, val;
};
constexpr RandomKind kRandomKinds[4] = {
    {{7, 9}, {60, 70}, {80, 100}, {2, 10}},
    {{10, 14}, {0, 10}, {80, 100}, {2, 10}},
    {{10, 14}, {0, 10}, {0, 10}, {80, 90}},
    {{8, 12}, {50, 100}, {50, 100}, {0, 10}},
};

BYTE RoundToLevel(double channel) { return static_cast<BYTE>(TruncToInt(channel * 255.0 + 0.5)); }

// Hue, saturation and value wrapped and clamped as CHsvColor::SetHsv does,
// but each channel rounded to the nearest level instead of truncated: a
// pixel's own hue, saturation and value then give back exactly the pixel
// (truncating darkens about half of all colours by a level).
COLORREF ColorOfHsv(double hue, double sat, double val)
{
    double r = 0.0, g = 0.0, b = 0.0;
    HsvToRgb(WrapDegrees(hue), KeepWithinRange(sat, 0.0, 1.0), KeepWithinRange(val, 0.0, 1.0), r, g, b);
    return RGB(RoundToLevel(r), RoundToLevel(g), RoundToLevel(b));
}

void SaturationAndValue(COLORREF c, double& sat, double& val)
{
    double hue = 0.0;
    RgbToHsv(GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0, hue, sat, val);
}

}  // namespace

void CHSVBlur::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    const RandomKind& kind = kRandomKinds[RandomIntBetween(1, 4) - 1];
    m_RadiusPcent = RandomReal(kind.radius.lo, kind.radius.hi);
    m_HuePcent = RandomReal(kind.hue.lo, kind.hue.hi);
    m_SatPcent = RandomReal(kind.sat.lo, kind.sat.hi);
    m_ValPcent = RandomReal(kind.val.lo, kind.val.hi);
}

COLORREF CHSVBlur::BlendWithMean(COLORREF p, COLORREF mean, double hueWeight, double satWeight, double valWeight)
{
    double pSat = 0.0, pVal = 0.0, mSat = 0.0, mVal = 0.0;
    SaturationAndValue(p, pSat, pVal);
    SaturationAndValue(mean, mSat, mVal);
    // The hue of the mixed colour, not a mix of the two hues.
    const double hue = GetHueOfColor(MixColors(hueWeight, p, mean));
    const double sat = satWeight * pSat + (1.0 - satWeight) * mSat;
    const double val = valWeight * pVal + (1.0 - valWeight) * mVal;
    return ColorOfHsv(hue, sat, val);
}

bool CHSVBlur::Apply(CFilterArgs* args)
{
    const double hueWeight = (100.0 - m_HuePcent) / 100.0;
    const double satWeight = (100.0 - m_SatPcent) / 100.0;
    const double valWeight = (100.0 - m_ValPcent) / 100.0;
    return DrawBoxMeans(args, m_RadiusPcent, "H S V Blurring . . . ", [=](const BYTE* p, BYTE* means, int width) {
        for (int x = 0; x < width; ++x, p += 3, means += 3) {
            const COLORREF c = BlendWithMean(RGB(p[2], p[1], p[0]), RGB(means[2], means[1], means[0]), hueWeight,
                                             satWeight, valWeight);
            means[0] = GetBValue(c);
            means[1] = GetGValue(c);
            means[2] = GetRValue(c);
        }
    });
}
