/*
 * Copies the input as the background, then rewrites each row from the horizon down to the bottom
 * with a rippled, upside-down source row. That row's channels pass through a table that tints them
 * towards the water colour. Rows are built in input pixels and enlarged to the canvas scale by
 * PutBlockRow.
 */
#include "effects/HorRips.h"

#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CHorRips> gRegistrar;

// MixColors(frac, water, pixel) per channel value, as the blue, green and
// red a canvas holds, so the pixel loop only looks up.
struct WaterTable {
    // Row v holds the mixed blue, green and red for a grey of level v. The pixel loop reads each
    // channel from its own column, which gives the mix channel by channel.
    BYTE bgr[256][3];
};

WaterTable MakeWaterTable(double frac, COLORREF water)
{
    WaterTable table{};
    for (int v = 0; v < 256; ++v) {
        const COLORREF mixed = MixColors(frac, water, RGB(v, v, v));
        table.bgr[v][0] = GetBValue(mixed);
        table.bgr[v][1] = GetGValue(mixed);
        table.bgr[v][2] = GetRValue(mixed);
    }
    return table;
}

// The number of water rows: 50 percent of 400 gives 200.
int WaterBand(double horizonPcent, int h) { return TruncToInt(h * horizonPcent / 100.0); }

}  // namespace

void CHorRips::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_HorizonPcent = RandomReal(20.0, 60.0);
    m_RipplePcent = RandomReal(0.0, 6.0);
    m_RippleFreq = RandomReal(5.0, 45.0);
    m_WaterFrac = RandomReal(0.0, 0.4);
    const int red = RandomIntBetween(0, 50);
    const int green = RandomIntBetween(50, 155);
    const int blue = RandomIntBetween(155, 255);
    m_colWater = RGB(red, green, blue);
}

int CHorRips::GetHorizonRow(int h) const { return h - WaterBand(Accepted(&CHorRips::m_HorizonPcent), h); }

int CHorRips::GetReflectedRow(int y, int h) const
{
    const int band = WaterBand(Accepted(&CHorRips::m_HorizonPcent), h);
    if (band <= 0 || h <= 0)
        return 0;
    const int top = h - band;
    // f runs from 0 at the horizon towards 1 at the bottom, so base runs from top up to row 0.
    // With h = 400 and a 200-row band, y = 300 gives f = 0.5 and base 100.
    const double f = static_cast<double>(y - top) / band;
    const int base = TruncToInt(top - top * f);
    // The amplitude is zero at the horizon and grows downward. 5 percent at f = 0.5 and h = 400
    // gives 500 rows, which the clamp below absorbs.
    const double amplitude = Accepted(&CHorRips::m_RipplePcent) * f / 2.0 * h;
    // atan makes the phase change fastest just under the horizon, so the ripples crowd there.
    const double phase = std::atan(2.0 * f) * Accepted(&CHorRips::m_RippleFreq);
    // Summed wide: a large amplitude reaches far beyond the picture.
    const long long row = static_cast<long long>(base) + TruncToInt(std::sin(phase) * amplitude);
    return row < 0 ? 0 : row > h - 1 ? h - 1 : static_cast<int>(row);
}

bool CHorRips::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int scale = start.scale;
    ProgressValue* progress = start.progress;
    const CDADC& input = *start.input;
    const int w = input.Width();
    const int h = input.Height();

    DrawImageBackground(start.filter, &input);
    SetPercent(progress, 0, 100, 0, "Horizon Ripples...");

    const WaterTable water = MakeWaterTable(Accepted(&CHorRips::m_WaterFrac), m_colWater);
    const int top = GetHorizonRow(h);
    std::vector<BYTE> row(static_cast<size_t>(w) * 3);
    for (int y = top; y < h; ++y) {
        const BYTE* in = input.Row(GetReflectedRow(y, h));
        BYTE* out = row.data();
        for (int x = 0; x < w; ++x, in += 3, out += 3) {
            out[0] = water.bgr[in[0]][0];
            out[1] = water.bgr[in[1]][1];
            out[2] = water.bgr[in[2]][2];
        }
        PutBlockRow(*start.filter, y, row.data(), w, scale);
        SetPercent(progress, 0, 100, (y - top + 1) * 100 / (h - top), "Rippling....");
        if (bAbort)
            break;
    }
    return !bAbort;
}
