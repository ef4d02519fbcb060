#include "effects/DuoTone.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CDuoTone> gRegistrar;

// A random colour scaled by a factor drawn first from lo..hi.
COLORREF RandomScaledColor(double lo, double hi)
{
    const double factor = RandomReal(lo, hi);
    return ScaleColor(RandomColor(), factor);
}

// The grey levels (R + 2 G + B) / 4 of input row y.
void GreyRow(const CDADC& input, int y, BYTE* greys)
{
    const BYTE* p = input.Row(y);
    for (int x = 0; x < input.Width(); ++x, p += 3)
        greys[x] = static_cast<BYTE>((p[0] + 2 * p[1] + p[2]) >> 2);
}

}  // namespace

void CDuoTone::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iBrightness = RandomIntBetween(100, 170);
    m_iShading = RandomIntBetween(1, 85);
    constexpr double kBrightLo = 3.0, kBrightHi = 7.0;
    constexpr double kDarkLo = 0.1, kDarkHi = 1.0;
    if (!RandomBool()) {
        m_colA = RandomScaledColor(kBrightLo, kBrightHi);
        m_colB = RandomScaledColor(kDarkLo, kDarkHi);
    } else {
        m_colA = RandomScaledColor(kDarkLo, kDarkHi);
        m_colB = RandomScaledColor(kBrightLo, kBrightHi);
    }
}

void CDuoTone::MakeInkTable(LevelColorTable& table) const
{
    // Held to the dialog's ranges (settings may be set without ParamIO), so
    // the window is never empty and high - low never 0.
    const int centre = Accepted(&CDuoTone::m_iBrightness);
    const int halfWidth = Accepted(&CDuoTone::m_iShading);
    const int low = KeepWithinRange(centre - halfWidth, 0, 255);
    const int high = KeepWithinRange(centre + halfWidth, 0, 255);
    for (int grey = 0; grey < 256; ++grey) {
        const int level = grey < low ? 0 : grey > high ? 255 : (grey - low) * 255 / (high - low);
        table.Set(grey, MixColors(1.0 - level / 255.0, m_colA, m_colB));
    }
}

bool CDuoTone::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "...mixing photographic chemicals...");
    SetPercent(progress, 5, 20, 100);
    LevelColorTable inks{};
    MakeInkTable(inks);

    // Worked at the input's resolution; each pixel fills its block of the
    // filter canvas, as stretching a picture of input size would.
    const CDADC& input = *start.input;
    const SIZE size = start.size;
    const CBlockCanvas canvas(*start.filter, start.scale);
    // Each band fills its own row of greys.
    PaintRowBands(size.cy, progress, 0, 100, [&] {
        return [&, greys = std::vector<BYTE>(static_cast<size_t>(size.cx))](int y) mutable {
            GreyRow(input, y, greys.data());
            PaintLevelRow(inks, greys.data(), size.cx, canvas, y);
        };
    });
    SetStatusText("");
    SetPercent(progress, 90, 100, 100);
    return !bAbort;
}
