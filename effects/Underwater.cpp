/*
 * Implements Under Water as a per-pixel effect. Each output pixel samples the input at a point
 * displaced along its ray from a chosen centre, by the cosine and sine of a phase that grows with
 * the distance. The sampled bytes are tinted through a per-channel lookup table and written to a
 * block canvas at the anti-alias scale. AutoChooseFilterParams picks settings from the header's
 * dialog ranges and one of three water colours.
 */
#include "effects/Underwater.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CUnderwater> gRegistrar;

// MixColors(fraction, water, pixel) channel by channel, for every byte a
// channel can hold, in canvas order (blue, green, red).
struct TintTable {
    BYTE channel[3][256];
};

// Entry [c][v] is w*water + (1 - w)*v truncated, with the fraction held to 0..1. Example: w = 0.1,
// water blue 255 and v = 100 give 25.5 + 90 = 115.
TintTable MakeTintTable(double fraction, COLORREF water)
{
    const double w = std::clamp(fraction, 0.0, 1.0);
    const int waterBgr[3] = {GetBValue(water), GetGValue(water), GetRValue(water)};
    TintTable table;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            table.channel[c][v] = static_cast<BYTE>(TruncToInt(w * waterBgr[c] + (1.0 - w) * v));
    return table;
}

}  // namespace

void CUnderwater::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Frequency comes from the upper half of its range and size from three times the minimum to
    // half the maximum. The water fraction comes from the lower half of its range and the centre
    // from the inner half of its range.
    m_RippleFreq = RandomReal(kMaxRippleFreq / 2.0, kMaxRippleFreq);
    m_RippleHeight = RandomReal(3.0 * kMinRippleHeight, kMaxRippleHeight / 2.0);
    m_WaterFrac = RandomReal(kMinWaterFrac, kMaxWaterFrac / 2.0);
    m_CenterX = RandomReal(kMinCenter / 2.0, kMaxCenter / 2.0);
    m_CenterY = RandomReal(kMinCenter / 2.0, kMaxCenter / 2.0);
    switch (RandomIntBetween(1, 3)) {
    case 2:
        m_colWater = RGB(0, 0, 255);
        break;
    case 3:
        m_colWater = RGB(140, 255, 255);
        break;
    default:
        m_colWater = RGB(0, 255, 255);
        break;
    }
}

bool CUnderwater::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int scale = start.scale;
    ProgressValue* progress = start.progress;
    const CDADC& input = *start.input;
    const int w = input.Width();
    const int h = input.Height();
    SetStatusText("Glug...Glug...");

    const double amplitude = PercentOfDiagonal(m_RippleHeight, input.GetSize());
    const double diagonal = std::sqrt(static_cast<double>(static_cast<long long>(w) * w + static_cast<long long>(h) * h));
    // Offset 0 is the picture's middle: -0.5 maps to 0 and 0.5 to the full width or height, so the
    // allowed range of -1..1 can put the centre off the picture.
    const double centreX = (m_CenterX + 0.5) * w;
    const double centreY = (m_CenterY + 0.5) * h;
    const TintTable tint = MakeTintTable(m_WaterFrac, m_colWater);

    // The sample of pixel (x, y): displaced along its ray from the centre,
    // held inside the picture.
    auto sampleOf = [&input, w, h, centreX, centreY, amplitude, diagonal, freq = m_RippleFreq](int x, int y) {
        const double dx = x - centreX;
        const double dy = y - centreY;
        const double r = std::sqrt(dx * dx + dy * dy);
        // The phase grows linearly with distance, so a distance of one diagonal spans freq times
        // kFullTurn.
        const double phase = freq * r * kFullTurn / diagonal;
        // The shift is proportional to dx/diagonal, so pixels near the centre barely move and
        // pixels far from it move up to amplitude times their fraction of the diagonal. The clamp
        // keeps every sample on the picture.
        const int sx = std::clamp(TruncToInt(x + std::cos(phase) * (amplitude * dx / diagonal)), 0, w - 1);
        const int sy = std::clamp(TruncToInt(y + std::sin(phase) * (amplitude * dy / diagonal)), 0, h - 1);
        return input.Row(sy) + 3 * static_cast<size_t>(sx);
    };
    const CBlockCanvas canvas(*start.filter, scale);
    // The row pointer the helper passes is unused; every sample is fetched through sampleOf
    // instead.
    PaintPixelRows(input, canvas, progress, 0, 100, nullptr, [&](int x0, int y, const BYTE*, BYTE* block, int count) {
        // Copies, so that the pixel loop keeps them in registers while it
        // writes canvas bytes.
        const auto sample = sampleOf;
        const CBlockCanvas blocks = canvas;
        const BYTE* blues = tint.channel[0];
        const BYTE* greens = tint.channel[1];
        const BYTE* reds = tint.channel[2];
        for (int i = 0; i < count; ++i, block += blocks.RightStep()) {
            const BYTE* in = sample(x0 + i, y);
            blocks.PutTopRow(block, blues[in[0]], greens[in[1]], reds[in[2]]);
        }
    });
    return !bAbort;
}
