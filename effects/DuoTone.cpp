#include "effects/DuoTone.h"

#include <vector>

#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/ParamIO.h"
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

bool CDuoTone::IsEqualSettings(const CDuoTone& other) const
{
    return m_iBrightness == other.m_iBrightness && m_iShading == other.m_iShading && m_colA == other.m_colA &&
           m_colB == other.m_colB;
}

void CDuoTone::ParamIO(FILE* file, int bWrite)
{
    ParamIOInt(file, "m_iBrightness", &m_iBrightness, bWrite);
    ParamIOInt(file, "m_iShading", &m_iShading, bWrite);
    ParamIOColor(file, "m_colA", &m_colA, bWrite);
    ParamIOColor(file, "m_colB", &m_colB, bWrite);
    if (!bWrite) {
        // A shading below 1 would leave the window empty.
        m_iBrightness = KeepWithinRange(m_iBrightness, kMinLevel, kMaxLevel);
        m_iShading = KeepWithinRange(m_iShading, kMinLevel, kMaxLevel);
    }
}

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
    const int centre = KeepWithinRange(m_iBrightness, kMinLevel, kMaxLevel);
    const int halfWidth = KeepWithinRange(m_iShading, kMinLevel, kMaxLevel);
    const int low = KeepWithinRange(centre - halfWidth, 0, 255);
    const int high = KeepWithinRange(centre + halfWidth, 0, 255);
    for (int grey = 0; grey < 256; ++grey) {
        const int level = grey < low ? 0 : grey > high ? 255 : (grey - low) * 255 / (high - low);
        table.Set(grey, MixColors(1.0 - level / 255.0, m_colA, m_colB));
    }
}

bool CDuoTone::Apply(CFilterArgs* args)
{
    if (!args || !args->CheckOK())
        return false;
    ProgressValue* progress = args->piPercent;
    SetPercent(progress, 0, 5, 100, "...mixing photographic chemicals...");
    SetPercent(progress, 5, 20, 100);
    LevelColorTable inks{};
    MakeInkTable(inks);

    // Worked at the input's resolution; each pixel fills its block of the
    // filter canvas, as stretching a picture of input size would.
    const CDADC& input = *args->pdcIn;
    const SIZE size = input.GetSize();
    const CBlockCanvas canvas(*args->pdcFil, GetAALevel(args));
    std::vector<BYTE> greys(static_cast<size_t>(size.cx));
    for (int y = 0; y < size.cy; ++y) {
        GreyRow(input, y, greys.data());
        PaintLevelRow(inks, greys.data(), size.cx, canvas, y);
        if (bAbort)
            break;
        SetPercent(progress, 0, 100, y * 100 / size.cy);
    }
    SetStatusText("");
    SetPercent(progress, 90, 100, 100);
    return !bAbort;
}
