/*
 * Recolours every pixel: TransformColor turns it into hue, saturation and value, inverts value and
 * saturation as set, maps the hue, and turns the result back to red, green and blue. The hue map
 * is piecewise linear: m_HueCentral fixes the anchors every 40 degrees from 0, and m_TransHue
 * gives the hue each anchor maps to. The settings helpers read, compare and keep the first
 * kNumAnchors hues as one group and the last entry on its own. Apply runs the transform over bands
 * of pixels and writes the results into the filter canvas.
 */
#include "effects/Spectral.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

#include <cmath>

namespace {

const CFilterRegistrar<CSpectral> gRegistrar;

constexpr double kAnchorStep = 40.0;

// What SetTransHue stores: 0 for a value off the circle (NaN too).
double OnCircle(double v)
{
    // NaN fails both comparisons, so it also gives 0.
    return v >= 0.0 && v < 360.0 ? v : 0.0;
}

} // namespace

CSpectral::CSpectral()
{
    // Both tables get the same values, including the last entry, so a fresh filter maps every hue
    // to itself, e.g. 50 gives 0.75 * 40 + 0.25 * 80 = 50.
    for (int i = 0; i <= kNumAnchors; ++i)
        m_HueCentral[i] = m_TransHue[i] = i * kAnchorStep;
}

void CSpectral::TransHueLines(const SettingInfo& info, CSpectral& e, FILE* file, int write)
{
    // All the hues are read or written under one key, in anchor order; the last entry has its own
    // key in LastHueLine.
    for (int i = 0; i < kNumAnchors; ++i)
        ParamIODouble(file, info.key, &e.m_TransHue[i], write);
}

bool CSpectral::SameTransHues(const CSpectral& a, const CSpectral& b)
{
    for (int i = 0; i < kNumAnchors; ++i)
        if (!IsEqualParam(a.m_TransHue[i], b.m_TransHue[i]))
            return false;
    return true;
}

void CSpectral::KeepTransHues(CSpectral& e)
{
    // The first entries are kept in [0, 360), so 360 itself becomes 0.
    for (int i = 0; i < kNumAnchors; ++i)
        e.m_TransHue[i] = OnCircle(e.m_TransHue[i]);
}

void CSpectral::LastHueLine(const SettingInfo& info, CSpectral& e, FILE* file, int write)
{
    ParamIODouble(file, info.key, &e.m_TransHue[kNumAnchors], write);
}

bool CSpectral::SameLastHue(const CSpectral& a, const CSpectral& b)
{
    return IsEqualParam(a.m_TransHue[kNumAnchors], b.m_TransHue[kNumAnchors]);
}

// Entry 9 is 360 or a hue on the circle.
void CSpectral::KeepLastHue(CSpectral& e)
{
    // Only here is 360 allowed, because the last anchor sits at 360.
    e.m_TransHue[kNumAnchors] = KeepWithinRange(e.m_TransHue[kNumAnchors], 0.0, 360.0);
}

double CSpectral::GetTransHue(int i) const
{
    // The last entry is outside the range the getters and SetTransHue accept.
    if (i >= 0 && i < kNumAnchors)
        return m_TransHue[i];
    gLogger.Log(1, "GetTransHue (%d) out of range\n", i);
    return 0.0;
}

double CSpectral::GetHueCentral(int i) const
{
    if (i >= 0 && i < kNumAnchors)
        return m_HueCentral[i];
    gLogger.Log(1, "GetHueCentral (%d) out of range\n", i);
    return 0.0;
}

void CSpectral::SetTransHue(double value, int i)
{
    if (i >= 0 && i < kNumAnchors)
        m_TransHue[i] = OnCircle(value);
    else
        gLogger.Log(1, "SetTransHue (%d) out of range\n", i);
}

void CSpectral::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // One of the two inversions is always on; the other is on about a quarter of the time.
    if (RandomBool()) {
        m_bInvertBrightness = true;
        m_bInvertSaturation = RandomInt(0, 100) > 75;
    } else {
        m_bInvertBrightness = RandomInt(0, 100) > 75;
        m_bInvertSaturation = true;
    }
    for (int i = 0; i < kNumAnchors; ++i)
        m_TransHue[i] = RandomReal(0.0, 359.9);
    // Copying the first hue makes 360 map like 0, so the map has no jump where the circle closes.
    m_TransHue[kNumAnchors] = m_TransHue[0];
}

double CSpectral::TransformHue(double hue) const
{
    const double h = WrapDegrees(hue);
    for (int i = 0; i < kNumAnchors; ++i) {
        const double a = m_HueCentral[i];
        const double b = m_HueCentral[i + 1];
        // The half-open test below leaves out the first anchor itself, so an exact match on it is
        // handled here.
        if (h == a)
            return m_TransHue[i];
        // A straight blend of the two numbers, not the shorter way round.
        if (a < h && h <= b)
            return (kAnchorStep - std::fabs(a - h)) / kAnchorStep * m_TransHue[i] +
                   (kAnchorStep - std::fabs(b - h)) / kAnchorStep * m_TransHue[i + 1];
    }
    // Reached only when h is outside [0, 360] or NaN.
    return 0.0;
}

COLORREF CSpectral::TransformColor(COLORREF colour) const
{
    double h, s, v;
    // RgbToHsv takes each channel as a fraction from 0 to 1.
    RgbToHsv(GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0, h, s, v);
    if (m_bInvertBrightness)
        v = 1.0 - v;
    if (m_bInvertSaturation)
        s = 1.0 - s;
    // Hues set in code off the circle are wrapped onto it (360 and 0 give
    // the same colour).
    double r, g, b;
    HsvToRgb(WrapDegrees(TransformHue(h)), s, v, r, g, b);
    return RGB(TruncToInt(r * 255), TruncToInt(g * 255), TruncToInt(b * 255));
}

bool CSpectral::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Rose colored lenses...");
    const CDADC& input = *start.input;
    const CBlockCanvas canvas(*start.filter, start.scale);
    // Each band keeps its own colour cache.
    PaintPixelBands(input, canvas, start.progress, 0, 100, nullptr, [&] {
        return [&, transform = LastColorCache([this](COLORREF c) { return TransformColor(c); })](
                   int, int, const BYTE* in, BYTE* block, int count) mutable {
            for (int i = 0; i < count; ++i, in += 3, block += canvas.RightStep()) {
                // The input bytes are blue, green, red, so they are put back into RGB order before
                // the transform.
                const COLORREF c = transform(RGB(in[2], in[1], in[0]));
                canvas.PutTopRow(block, GetBValue(c), GetGValue(c), GetRValue(c));
            }
        };
    });
    SetPercent(start.progress, 0, 100, 101);
    return !bAbort;
}
