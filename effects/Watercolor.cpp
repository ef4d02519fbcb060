/*
 * Paints every output pixel from the mean of its 3 x 3 neighbourhood, with neighbours outside the
 * picture counted as white, mapped through PaintColor. PaintColor gives tones darker than
 * m_ValLimit a fixed saturation, doubles values below m_ValBoostLimit and gamma-corrects the
 * result. On every call, each band's painter recomputes the three-row sums of the columns it
 * needs, then averages three neighbouring sums per pixel.
 */
#include "effects/Watercolor.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Polygon.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

#include <vector>

namespace {

const CFilterRegistrar<CWatercolor> gRegistrar;

constexpr unsigned kWhiteSum = 3 * 255; // a column of three white neighbours

} // namespace

void CWatercolor::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_SatBoost = RandomReal(0.75, 1.0);
    m_ValBoostLimit = RandomReal(0.5, 1.0);
    m_ValLimit = RandomReal(0.5, 1.0);
}

COLORREF CWatercolor::PaintColor(COLORREF mean) const
{
    // As an HSV colour: the value, not the saturation, decides the boost.
    double h, s, v;
    RgbToHsv(GetRValue(mean) / 255.0, GetGValue(mean) / 255.0, GetBValue(mean) / 255.0, h, s, v);
    // The saturation test uses the value before it is doubled below: with the defaults, v 0.3 gets
    // s 0.95 and then v 0.6, while v 0.7 keeps its value but still gets s 0.95.
    if (v < m_ValLimit)
        s = KeepWithinRange(m_SatBoost, 0.0, 1.0);
    if (m_ValBoostLimit > v)
        v = KeepWithinRange(2.0 * v, 0.0, 1.0);
    double r, g, b;
    HsvToRgb(WrapDegrees(h), s, v, r, g, b);
    return RGB(GammaCorrect(TruncToInt(r * 255.0)), GammaCorrect(TruncToInt(g * 255.0)),
               GammaCorrect(TruncToInt(b * 255.0)));
}

bool CWatercolor::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Setting up the easel...");
    const CDADC& input = *start.input;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const CBlockCanvas canvas(*start.filter, start.scale);
    // Each band sums the three rows y-1..y+1 of columns -1 .. w (white
    // outside), blue, green, red, and keeps its own colour cache.
    PaintPixelBands(input, canvas, start.progress, 0, 100, nullptr, [&] {
        return [&, columns = std::vector<unsigned>(3 * static_cast<size_t>(w + 2)),
                paint = LastColorCache([this](COLORREF mean) { return PaintColor(mean); })](
                   int x0, int y, const BYTE*, BYTE* block, int count) mutable {
            // x1 is one past the block, the right neighbour column, so count + 2 column sums are
            // filled, at indices 0 to count + 1.
            const int x1 = x0 + count;
            for (int x = x0 - 1; x <= x1; ++x) {
                unsigned* sum = &columns[3 * static_cast<size_t>(x - x0 + 1)];
                if (x < 0 || x >= w) {
                    sum[0] = sum[1] = sum[2] = kWhiteSum;
                    continue;
                }
                sum[0] = sum[1] = sum[2] = 0;
                for (int j = y - 1; j <= y + 1; ++j) {
                    if (j < 0 || j >= h) {
                        // A row outside the picture adds white, so a black picture's top-left
                        // pixel averages (765 + 255 + 255) / 9 = 141 rather than 0.
                        sum[0] += 255;
                        sum[1] += 255;
                        sum[2] += 255;
                        continue;
                    }
                    const BYTE* p = input.Row(j) + 3 * static_cast<size_t>(x);
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            const unsigned* sum = columns.data();
            for (int i = 0; i < count; ++i, sum += 3, block += canvas.RightStep()) {
                // Pixel i's three columns start at sums i, i + 1 and i + 2, three channels each;
                // index 2 of each triple is red, and the quotients truncate.
                const COLORREF c = paint(RGB((sum[2] + sum[5] + sum[8]) / 9, (sum[1] + sum[4] + sum[7]) / 9,
                                             (sum[0] + sum[3] + sum[6]) / 9));
                canvas.PutTopRow(block, GetBValue(c), GetGValue(c), GetRValue(c));
            }
        };
    });
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
