/*
 * Converts colours between HSV (hue in degrees, channels 0..1) and RGB, and implements CHsvColor.
 * A CHsvColor keeps hue, saturation and value in range and mirrors them in cached 0..255 channels
 * that UpdateRgb recomputes. MatchValue reads only that cache. Because SetSat and SetVal do not
 * refresh it, UpdateRgb, GetRgb or GetColorRef must run before matching. HueOfChannels is shared
 * by RgbToHsv and GetHueOfColor, so both give the same hue on any channel scale.
 */
#include "imaging/HsvColor.h"

#include <cmath>
#include <cstdlib>

#include "imaging/Logger.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

// ---------------------------------------------------------------- free functions

double WrapDegrees(double degrees)
{
    // Infinity and NaN have no place on the circle.
    if (!std::isfinite(degrees))
        return 0.0;
    // fmod is exact, and unlike stepping by 360 it takes no time for huge values.
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input. For -30 it gives -30, which becomes 330.
    if (r < 0.0)
        r += 360.0;
    // A tiny negative remainder can round up to exactly 360.
    if (r >= 360.0)
        r -= 360.0;
    // -0.0 (from -360) reads as plain 0.
    return r == 0.0 ? 0.0 : r;
}

void HsvToRgb(double h, double s, double v, double& r, double& g, double& b)
{
    if (s == 0.0) {
        r = g = b = v;
        return;
    }
    const double x = h / 60.0;
    // Truncation picks the 60-degree sector. For h = 90: x = 1.5, i = 1, f = 0.5, q = v(1 - 0.5s),
    // so r = q, g = v, b = p. A hue of exactly 360 gives i = 6, handled as sector 0.
    const int i = TruncToInt(x);
    const double f = x - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    switch (i) {
    case 0:
    case 6: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    case 5: r = v; g = p; b = q; break;
    // Reached only for a hue outside 0..360, such as a negative one. It warns and still fills all
    // three channels.
    default:
        WalertBox(MB_ICONEXCLAMATION, "HsvToRgb(%6.3f,%6.3f,%6.3f) = (%d)\n", x, s, v, i);
        r = v;
        g = p;
        b = q;
        break;
    }
}

void HsvToRgb(double h, double s, double v, double* r, double* g, double* b)
{
    // Locals take the results so that any null pointer can simply be skipped.
    double rr = 0.0, gg = 0.0, bb = 0.0;
    HsvToRgb(h, s, v, rr, gg, bb);
    if (r)
        *r = rr;
    if (g)
        *g = gg;
    if (b)
        *b = bb;
}

namespace {
// The hexcone hue in degrees of three channels on any common scale; 0 when
// they are all equal.
double HueOfChannels(double r, double g, double b, double max, double min)
{
    const double delta = max - min;
    if (max == 0.0 || delta == 0.0)
        return 0.0;
    double h;
    // Red is tested first, so ties go to the earlier channel. For r = g = 1, b = 0: h = (1 - 0) /
    // 1 = 1, which becomes 60 degrees.
    if (r == max)
        h = (g - b) / delta;
    else if (g == max)
        h = 2.0 + (b - r) / delta;
    else
        h = 4.0 + (r - g) / delta;
    h *= 60.0;
    // Only the red branch can go negative. For r = 1, g = 0, b = 0.5: h = -0.5, times 60 is -30,
    // which becomes 330.
    if (h < 0.0)
        h += 360.0;
    return h;
}
}  // namespace

void RgbToHsv(double r, double g, double b, double& h, double& s, double& v)
{
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    v = max;
    if (max == 0.0) {
        s = 0.0;
        h = 0.0;
        return;
    }
    s = (max - min) / max;
    // Zero saturation means a grey, whose hue is set to 0.
    h = (s == 0.0) ? 0.0 : HueOfChannels(r, g, b, max, min);
}

void RgbToHsv(double r, double g, double b, double* h, double* s, double* v)
{
    double hh = 0.0, ss = 0.0, vv = 0.0;
    RgbToHsv(r, g, b, hh, ss, vv);
    if (h)
        *h = hh;
    if (s)
        *s = ss;
    if (v)
        *v = vv;
}

double GetHueOfColor(COLORREF color)
{
    // The channels stay on the 0..255 scale because the hue ratio does not depend on scale.
    const double r = GetRValue(color);
    const double g = GetGValue(color);
    const double b = GetBValue(color);
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    return HueOfChannels(r, g, b, max, min);
}

// ---------------------------------------------------------------- CHsvColor

CHsvColor::CHsvColor() { Reset(); }

CHsvColor::CHsvColor(double h, double s, double v) { SetHsv(h, s, v); }

CHsvColor::CHsvColor(double h, double s, double v, int smooth)
{
    SetHsv(h, s, v);
    m_iSmooth = smooth;
}

CHsvColor::CHsvColor(COLORREF color) { SetFromRgb(color); }

void CHsvColor::Reset()
{
    m_bInvert = 0;
    m_dHue = 0.0;
    m_dSat = 0.0;
    m_dVal = 1.0;
    m_iSmooth = 0;
    // Recomputes the cache, giving 255, 255, 255 for the reset state.
    UpdateRgb();
}

bool CHsvColor::IsDefault() const
{
    return m_dHue <= 0.0 && m_dSat <= 0.0 && m_dVal >= 1.0 && m_bInvert == 0 && m_iSmooth == 0;
}

bool CHsvColor::operator==(const CHsvColor& o) const
{
    return m_dHue == o.m_dHue && m_dSat == o.m_dSat && m_dVal == o.m_dVal && m_bInvert == o.m_bInvert &&
           m_iSmooth == o.m_iSmooth;
}

bool CHsvColor::operator!=(const CHsvColor& o) const { return !(*this == o); }

void CHsvColor::SetHsv(double h, double s, double v)
{
    m_dHue = WrapDegrees(h);
    m_dSat = KeepWithinRange(s, 0.0, 1.0);
    m_dVal = KeepWithinRange(v, 0.0, 1.0);
    UpdateRgb();
}

void CHsvColor::SetSat(double s) { m_dSat = KeepWithinRange(s, 0.0, 1.0); }

void CHsvColor::SetVal(double v) { m_dVal = KeepWithinRange(v, 0.0, 1.0); }

void CHsvColor::SetSmooth(int smooth) { m_iSmooth = KeepWithinRange(smooth, -1, 8); }

void CHsvColor::SetFromRgb(BYTE red, BYTE green, BYTE blue)
{
    // Dividing the bytes by 255 puts value in 0..1, and RgbToHsv returns a hue in 0..360, so its
    // results are written straight into the fields.
    RgbToHsv(red / 255.0, green / 255.0, blue / 255.0, m_dHue, m_dSat, m_dVal);
    UpdateRgb();
}

void CHsvColor::SetFromRgb(COLORREF color) { SetFromRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

namespace {

// The channels 0..255 of a wrapped hue, saturation and value, truncated.
void HsvToBytes(double h, double s, double v, int& red, int& green, int& blue)
{
    double r = 0.0, g = 0.0, b = 0.0;
    HsvToRgb(h, s, v, r, g, b);
    // Truncation rounds down: a channel of 0.999 gives 254.745, stored as 254.
    red = TruncToInt(r * 255.0);
    green = TruncToInt(g * 255.0);
    blue = TruncToInt(b * 255.0);
}

}  // namespace

void CHsvColor::UpdateRgb()
{
    // The fields are public, so the hue is wrapped again here in case it was written directly.
    m_dHue = WrapDegrees(m_dHue);
    HsvToBytes(m_dHue, m_dSat, m_dVal, m_iRed, m_iGreen, m_iBlue);
}

COLORREF HsvColorRef(double h, double s, double v)
{
    int red = 0, green = 0, blue = 0;
    // Applies the same wrapping and clamping as SetHsv, so the result equals CHsvColor(h, s,
    // v).GetColorRef().
    HsvToBytes(WrapDegrees(h), KeepWithinRange(s, 0.0, 1.0), KeepWithinRange(v, 0.0, 1.0), red, green, blue);
    return RGB(red, green, blue);
}

void CHsvColor::GetRgb(int& red, int& green, int& blue)
{
    // Updating first makes values set through SetSat or SetVal show in the result.
    UpdateRgb();
    red = m_iRed;
    green = m_iGreen;
    blue = m_iBlue;
}

COLORREF CHsvColor::GetColorRef()
{
    UpdateRgb();
    return RGB(m_iRed, m_iGreen, m_iBlue);
}

int CHsvColor::MatchValue(COLORREF color) const
{
    // d runs from 0 to 765. For a cache of (255, 0, 0) and a colour of (200, 0, 0): d = 55, so m =
    // (765 - 55) / 3 = 236. With smoothing 0 the result is 236 * 236 / 255 = 218. Inverted, m =
    // 18.
    const int d = std::abs(GetRValue(color) - m_iRed) + std::abs(GetGValue(color) - m_iGreen) +
                  std::abs(GetBValue(color) - m_iBlue);
    const int m = m_bInvert ? d / 3 : (765 - d) / 3;
    return m_iSmooth >= 1 ? m : m * m / 255;
}

void CHsvColor::Randomize(int invertPercent, bool withSmoothing)
{
    // One draw per statement, in this order: a seed must give the same block.
    m_dHue = RandomReal(0.0, 359.0);
    m_dSat = RandomReal(0.0, 1.0);
    m_dVal = RandomReal(0.0, 1.0);
    m_bInvert = RandomInt(0, 100) < invertPercent ? 1 : 0;
    m_iSmooth = withSmoothing ? RandomInt(0, 8) : 0;
    UpdateRgb();
}

void CHsvColor::ParamIO(FILE* file, int write)
{
    // The same calls serve reading and writing, with write choosing the direction.
    ParamIOBool(file, "HSV_Invert", &m_bInvert, write);
    ParamIODouble(file, "HSV_Hue", &m_dHue, write);
    ParamIODouble(file, "HSV_Sat", &m_dSat, write);
    ParamIODouble(file, "HSV_Val", &m_dVal, write);
    ParamIOInt(file, "HSV_Smooth", &m_iSmooth, write);
    if (!write) {
        // A hand-edited preset may hold anything: bring it into range so the
        // cache stays 0..255 and the force field's smoothing stays bounded.
        m_dSat = KeepWithinRange(m_dSat, 0.0, 1.0);
        m_dVal = KeepWithinRange(m_dVal, 0.0, 1.0);
        m_iSmooth = KeepWithinRange(m_iSmooth, -1, 8);
        // Besides refreshing the cache, UpdateRgb wraps a hue read from the file, which is not
        // clamped above.
        UpdateRgb();
    }
}
