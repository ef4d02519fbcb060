/*
 * Renders the sonar screen: Apply builds an intensity field from the input, takes a threshold from
 * the coverage percentage, and finds the largest change between vertically neighbouring pixels. It
 * then fills a table of 256 gamma-corrected blends of the two colours. Going down each column, it
 * picks each pixel's table entry from its change relative to that largest one, plus noise, and
 * writes the column to the filter canvas.
 */
#include "effects/Sonar.h"

#include <cstdlib>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/Pooled.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Polygon.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSonar> gRegistrar;

// Each row is a light colour paired with a dark one; the automatic choice takes one row for both
// colours.
constexpr COLORREF kColorPairs[6][2] = {
    {RGB(255, 255, 0), RGB(135, 23, 1)},  {RGB(255, 235, 0), RGB(163, 54, 0)}, {RGB(85, 234, 255), RGB(0, 3, 75)},
    {RGB(238, 255, 23), RGB(30, 117, 4)}, {RGB(245, 255, 240), RGB(22, 100, 0)}, {RGB(124, 236, 255), RGB(17, 8, 73)},
};

}  // namespace

void CSonar::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // The draws are made even when hsv is null, so the number of random draws does not depend on
    // it.
    const int smooth = RandomInt(3, 8);
    const bool invert = RandomBool();
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_Noise = RandomReal(0.0, 0.25);
    m_iAreaPcent = RandomIntBetween(25, 85);
    const int row = RandomIntBetween(0, 5);
    m_Col1 = kColorPairs[row][0];
    m_Col2 = kColorPairs[row][1];
}

bool CSonar::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Instrument warm up...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    const SIZE size = start.size;
    const int w = size.cx;
    const int h = size.cy;
    const unsigned percent = static_cast<unsigned>(Accepted(&CSonar::m_iAreaPcent));
    const unsigned threshold = static_cast<unsigned>(GetAutoMidToneLevel(percent, field.get(), &size));
    const BYTE* values = field.get();

    // The largest change from one pixel to the one below it.
    int largest = 1;
    for (int x = 0; x < w; ++x) {
        for (int y = 1; y < h; ++y) {
            const int change = std::abs(values[static_cast<size_t>(y) * w + x] - values[static_cast<size_t>(y - 1) * w + x]);
            if (change > largest)
                largest = change;
        }
        SetPercent(progress, 5, 20, x * 100 / w, "ping..........");
        // On a stop, the column loop below also stops after its first column.
        if (bAbort)
            break;
    }

    // Every level's blend, gamma-lifted.
    LevelColorTable blend{};
    const CGamma gamma;
    for (int level = 0; level < 256; ++level) {
        // The level over 255 is the weight between the two colours, giving 256 steps from one
        // colour to the other.
        COLORREF colour = MixColors(level / 255.0, m_Col1, m_Col2);
        gamma.CorrectColor(&colour);
        blend.Set(level, colour);
    }
    const double noise = m_Noise;
    // In blue, green, red order, the same as the table and the column bytes.
    const BYTE plain[3] = {GetBValue(m_Col2), GetGValue(m_Col2), GetRValue(m_Col2)};
    std::vector<BYTE> column(static_cast<size_t>(h) * 3);
    for (int x = 0; x < w; ++x) {
        BYTE* out = column.data();
        // The top pixel has no pixel above it, so it takes change 0 whatever this holds.
        unsigned previous = 255;
        for (int y = 0; y < h; ++y, out += 3) {
            const unsigned v = values[static_cast<size_t>(y) * w + x];
            const BYTE* colour = plain;
            if (v >= threshold) {
                // The change scaled so the largest one reaches 255, e.g. largest 40 and change 20
                // give 127.
                const unsigned g =
                    y == 0 ? 0u : static_cast<unsigned>(std::abs((static_cast<int>(v) - static_cast<int>(previous)) * 255)) /
                                      static_cast<unsigned>(largest);
                // The noise is up to half of m_Noise times 255 either way, and the clamp keeps the
                // truncated index within 0 to 255.
                const double noisy = KeepWithinRange(g + 255 * RandomReal(-noise / 2, noise / 2), 0.0, 255.0);
                colour = blend.bgr[static_cast<int>(noisy)];
            }
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
            previous = v;
        }
        // The whole column goes to the filter canvas in one call, enlarged by the scale.
        PutBlockColumn(*start.filter, x, column.data(), h, start.scale);
        SetPercent(progress, 20, 100, x * 100 / w, "beeeep.......");
        if (bAbort)
            break;
    }
    SetPercent(progress, 0, 10, 101, "");
    return !bAbort;
}
