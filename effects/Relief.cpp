/*
 * Paints the picture as a coloured relief map, using an intensity field built from the input as
 * height. The canvas is filled with the water colour, then each column is walked top to bottom.
 * Each land pixel takes a colour from its height band, is shaded by the rise from the land pixel
 * before and is randomly varied. Optionally a field reduced by 2 is traced into contour lines over
 * the result. KeepHeightsInOrder clamps the four thresholds and sorts them into sea, hill, barren,
 * snow order.
 */
#include "effects/Relief.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Contour.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CRelief> gRegistrar;

constexpr COLORREF kDefaultWater = RGB(58, 207, 224);
constexpr COLORREF kDefaultPlain = RGB(117, 215, 106);
constexpr COLORREF kDefaultHill = RGB(117, 215, 106);
constexpr COLORREF kDefaultBarren = RGB(225, 193, 64);
constexpr COLORREF kDefaultSnow = RGB(255, 255, 255);

constexpr double kLandVariation = 0.09;
constexpr double kContourStep = 32.0;

}  // namespace

void CRelief::KeepHeightsInOrder()
{
    // The heights are reassigned by rank, not kept with their members: 120, 60, 180, 250 gives sea
    // 60 and hill 120.
    int heights[4] = {Accepted(&CRelief::m_iSeaLevel), Accepted(&CRelief::m_iHillStart), Accepted(&CRelief::m_iBarrenStart), m_iSnowLine};
    for (int& h : heights)
        h = std::clamp(h, 0, kMaxHeight);
    std::sort(heights, heights + 4);
    m_iSeaLevel = heights[0];
    m_iHillStart = heights[1];
    m_iBarrenStart = heights[2];
    m_iSnowLine = heights[3];
}

void CRelief::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Each lower bound is the value drawn before it, so the four come out in order.
    m_iSeaLevel = RandomInt(0, 85);
    m_iHillStart = RandomInt(m_iSeaLevel, 127);
    m_iBarrenStart = RandomInt(m_iHillStart, 191);
    m_iSnowLine = RandomInt(m_iBarrenStart, 255);
    const int smooth = RandomInt(2, 4);
    const bool invert = RandomBool();
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_colWater = RandomColorVariation(kDefaultWater, 0.1);
    m_colPlain = RandomColorVariation(kDefaultPlain, 0.1);
    m_colHill = RandomColorVariation(kDefaultHill, 0.1);
    m_colBarren = RandomColorVariation(kDefaultBarren, 0.1);
    m_colSnow = RandomColorVariation(kDefaultSnow, 0.1);
    m_bContours = RandomInt(0, 100) > 66;
    if (m_bContours) {
        // Overrides the smoothing chosen above.
        const int contourSmooth = RandomInt(4, 8);
        if (hsv)
            hsv->SetSmooth(contourSmooth);
        m_bNumbered = RandomBool();
    }
}

bool CRelief::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Water Analysis...splosh...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetStatusText("Soil Analysis...");

    CDADC& filter = *start.filter;
    const int scale = start.scale;
    filter.m_pDC->FillSolidRect(0, 0, filter.Width(), filter.Height(), m_colWater);

    const int w = start.size.cx;
    const int h = start.size.cy;
    const int sea = Accepted(&CRelief::m_iSeaLevel), hill = Accepted(&CRelief::m_iHillStart), rock = Accepted(&CRelief::m_iBarrenStart),
              snow = Accepted(&CRelief::m_iSnowLine);
    // Midpoints of the bands, rounded by integer division from different ends: hill 100 and rock
    // 151 give mh 126 but mp 125; snow 250 gives mb 200.
    const int mh = rock - (rock - hill) / 2;
    const int mb = (snow - rock) / 2 + rock;
    const int mp = (rock - hill) / 2 + hill;
    const int ms = sea + (hill - sea) / 2;
    const BYTE* map = field.get();
    int remembered = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            // The field is row-major, w bytes a row; columns run outermost so remembered holds the
            // height of the pixel above.
            const int v = map[static_cast<size_t>(y) * w + x];
            // With snow below sea, a pixel above snow counts as land even when it is below sea.
            if (v <= snow && v < sea)
                continue;  // water: the fill shows, the remembered height stays
            COLORREF colour;
            bool sloped = false;  // plain and hill weigh the slope by height
            bool varied = true;
            if (v > snow) {
                colour = m_colSnow;
                varied = false;
            } else if (v < hill) {
                colour = m_colPlain;
                sloped = true;
            } else if (v >= mb) {
                colour = m_colBarren;
            } else if (v <= mh) {
                colour = m_colHill;
                sloped = true;
            } else {
                // Between mh and mb the colour blends: with mh 126 and mb 200, v 163 weighs 0.5.
                colour = MixColors(static_cast<double>(v - mh) / (mb - mh), m_colBarren, m_colHill);
            }
            // With sea, hill and rock at one height the weight's span is
            // empty: such land is shaded fully rather than by 0/0.
            double d = 1.0;
            // d ramps from 0 at ms to 1 at mp: ms 50, mp 125 and v 80 give 0.4.
            if (sloped && mp > ms) {
                if (v < ms)
                    d = 0.0;
                else if (v <= mp)
                    d = static_cast<double>(v - ms) / (mp - ms);
            }
            // Only land in the top row resets it; a column starting in water compares its first
            // land pixel with the height left by the previous column, or 0 in the first.
            if (y == 0)
                remembered = v;
            // A rise of 10 at d 1 scales by about 1.24; a drop of 50 would give -0.18 and is held
            // at 0.1.
            const double f = std::max(0.1, 1.0 + d * (v - remembered) * 6.0 / 255.0);
            colour = ScaleColor(colour, f);
            if (varied)
                colour = RandomColorVariation(colour, kLandVariation);
            PutScaledPixel(filter, x, y, scale, colour);
            remembered = v;
        }
        if (bAbort)
            break;
        const int percent = x * 100 / w;
        SetPercent(progress, 5, 80, percent);
        if (percent > 70)
            SetStatusText("Mountain growth...");
    }
    SetStatusText("Snowing...");

    // Contours are drawn only when the column pass was not aborted.
    if (!bAbort && m_bContours) {
        SIZE reduced{};
        const PooledField small(CreateContourField(field.get(), start.size, 2, &reduced));
        if (small) {
            CContourRequest request = MakeContourRequest(kContourRelief, small.get(), reduced, kContourStep,
                                                         kContourStep, filter.m_pDC, filter.GetSize(), scale,
                                                         progress, 80, 100);
            request.relief.colBelow = ScaleColor(m_colWater, 0.66);
            request.relief.colBetween = RGB(100, 100, 120);
            request.relief.colAbove = RGB(190, 190, 255);
            request.relief.dLower = sea;
            request.relief.dUpper = snow;
            request.relief.bLabels = m_bNumbered;
            request.relief.iPenWidth = scale == 4 ? 2 : 1;
            DrawContours(&request);
        }
    }
    SetPercent(progress, 0, 10, 100, "");
    return !bAbort;
}
