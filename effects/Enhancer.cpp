#include "effects/Enhancer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CEnhancer> gRegistrar;

// The enhanced saturation of every pair of largest and smallest channel
// (which alone decide a pixel's saturation, as RgbToHsv works it out),
// worked out before painting: the power is the costly part of a pixel.
class CSaturationTable {
public:
    explicit CSaturationTable(const CEnhancer& effect) : m_Sat(256 * 256, 0.0)
    {
        RunInBands(256, [&](int first, int end) {
            for (int largest = first; largest < end; ++largest)
                for (int smallest = 0; smallest <= largest; ++smallest)
                    m_Sat[Index(largest, smallest)] = effect.EnhancedSaturation(Saturation(largest, smallest));
        });
    }

    double Get(int largest, int smallest) const { return m_Sat[Index(largest, smallest)]; }

private:
    static size_t Index(int largest, int smallest) { return static_cast<size_t>(largest) * 256 + smallest; }

    static double Saturation(int largest, int smallest)
    {
        const double max = largest / 255.0;
        const double min = smallest / 255.0;
        return max == 0.0 ? 0.0 : (max - min) / max;
    }

    std::vector<double> m_Sat;
};

// The pixel through hue, saturation and value and back, as CHsvColor's
// SetFromRgb, SetSat and GetColorRef take it, on the block.
inline void PutEnhanced(const CBlockCanvas& canvas, BYTE* block, const BYTE* pixel, const CSaturationTable& table)
{
    const int blue = pixel[0], green = pixel[1], red = pixel[2];
    double hue = 0.0, sat = 0.0, val = 0.0;
    RgbToHsv(red / 255.0, green / 255.0, blue / 255.0, hue, sat, val);
    if (hue >= 360.0)
        hue = WrapDegrees(hue);
    const int largest = std::max(red, std::max(green, blue));
    const int smallest = std::min(red, std::min(green, blue));
    double r = 0.0, g = 0.0, b = 0.0;
    HsvToRgb(hue, table.Get(largest, smallest), val, r, g, b);
    canvas.PutTopRow(block, static_cast<BYTE>(TruncToInt(b * 255.0)), static_cast<BYTE>(TruncToInt(g * 255.0)),
               static_cast<BYTE>(TruncToInt(r * 255.0)));
}

}  // namespace

void CEnhancer::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Power = RandomReal(3.0, 3.5);
    m_SatBoost = RandomReal(1.0, 17.0);
}

double CEnhancer::EnhancedSaturation(double sat) const
{
    // A grey has no hue to strengthen: at the largest power (exponent 0) it
    // would otherwise turn fully saturated red.
    if (sat <= 0.0)
        return 0.0;
    const double boosted = std::pow(sat, 5.0 - m_Power) * m_SatBoost;
    // NaN (from settings set without ParamIO) counts as full.
    return boosted < 1.0 ? std::max(boosted, 0.0) : 1.0;
}

bool CEnhancer::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Enhancing ...");
    const CDADC& input = *start.input;
    const CBlockCanvas canvas(*start.filter, start.scale);
    const CSaturationTable table(*this);
    const std::ptrdiff_t step = canvas.RightStep();
    PaintPixelRows(input, canvas, progress, 0, 100, nullptr, [&](int, int, const BYTE* in, BYTE* block, int count) {
        // A copy, so that the pixel loop keeps its scale in a register while
        // it writes canvas bytes.
        const CBlockCanvas blocks = canvas;
        for (int i = 0; i < count; ++i, in += 3, block += step)
            PutEnhanced(blocks, block, in, table);
    });
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
