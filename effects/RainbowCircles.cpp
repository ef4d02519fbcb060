/*
 * Recolours a ring about a chosen centre pixel by pixel. Each input pixel's distance from the
 * centre decides whether it is copied unchanged or passed through ShiftColor, which turns its hue
 * by the distance times a step and raises its saturation. PaintPixelRows hands runs of input
 * pixels, stored blue, green, red, to the lambda, which writes each into the top row of its scaled
 * block.
 */
#include "effects/RainbowCircles.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Points.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const CFilterRegistrar<CRainbowCircles> gRegistrar;

// A hue above 360 brought into 0 < hue <= 360 by whole turns (exactly what
// subtracting 360 while it is above 360 gives, in one step).
double TurnBack(double hue)
{
    // NaN and hues up to 360 pass unchanged; 725 gives 5, and 720 gives 360, not 0.
    if (!(hue > 360.0))
        return hue;
    const double r = std::fmod(hue, 360.0);
    return r == 0.0 ? 360.0 : r;
}

} // namespace

void CRainbowCircles::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Posy = RandomReal(-0.5, 0.5);
    m_Posx = RandomReal(-0.5, 0.5);
    m_Frequency = RandomReal(2.5, 5.0);
    m_SatBoost = RandomReal(1.0, 5.0);
    m_StartRadiusPcent = RandomReal(10.0, 40.0);
    m_EndRadiusPcent = RandomReal(50.0, 200.0);
}

COLORREF CRainbowCircles::ShiftColor(COLORREF colour, double d, double hueStep) const
{
    double hue, sat, val;
    RgbToHsv(GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0, hue, sat, val);
    hue = TurnBack(hue + d * hueStep);
    // Saturation is first raised to at least boost / 5, then multiplied: boost 2 takes 0.1 up to
    // 0.4 and then 0.8; boost 5 always gives 1.
    const double least = Accepted(&CRainbowCircles::m_SatBoost) / 5.0;
    if (least > sat)
        sat = least;
    sat = std::clamp(sat * Accepted(&CRainbowCircles::m_SatBoost), 0.0, 1.0);
    double r, g, b;
    HsvToRgb(hue, sat, val, r, g, b);
    return RGB(TruncToInt(r * 255), TruncToInt(g * 255), TruncToInt(b * 255));
}

bool CRainbowCircles::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 2, 100, "Sun and Rain together...");
    const CDADC& input = *start.input;
    const SIZE size = start.size;
    const CVec centre = NormToImagePoint(Accepted(&CRainbowCircles::m_Posy), Accepted(&CRainbowCircles::m_Posx), &size);
    double r1 = PercentOfDiagonal(Accepted(&CRainbowCircles::m_StartRadiusPcent), size);
    double r2 = PercentOfDiagonal(Accepted(&CRainbowCircles::m_EndRadiusPcent), size);
    // A start radius above the end one still gives the same ring.
    if (r2 < r1)
        std::swap(r1, r2);
    // Degrees per pixel: frequency 2 over a diagonal of 1000 gives 1, so a ring 360 pixels wide
    // turns the hue once.
    const double hueStep = Accepted(&CRainbowCircles::m_Frequency) / DiagonalLength(size) * 500.0;

    const CBlockCanvas canvas(*start.filter, start.scale);
    PaintPixelRows(input, canvas, start.progress, 0, 100, nullptr,
                   [&](int x0, int y, const BYTE* in, BYTE* block, int count) {
                       const double dy = y - centre.y;
                       for (int i = 0; i < count; ++i, in += 3, block += canvas.RightStep()) {
                           const double dx = x0 + i - centre.x;
                           const double d = std::sqrt(dx * dx + dy * dy);
                           // Both radii belong to the ring; equal radii leave just the pixels at
                           // that exact distance.
                           if (d < r1 || d > r2) {
                               canvas.PutTopRow(block, in[0], in[1], in[2]);
                               continue;
                           }
                           // in holds blue, green, red, so in[2] is the red passed to RGB.
                           const COLORREF c = ShiftColor(RGB(in[2], in[1], in[0]), d, hueStep);
                           canvas.PutTopRow(block, GetBValue(c), GetGValue(c), GetRValue(c));
                       }
                   });
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
