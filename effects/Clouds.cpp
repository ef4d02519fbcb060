/*
 * Turns the picture into a sky with clouds. Apply builds a byte map of the input, picks its level
 * for the chosen coverage as the threshold, and draws one random sine model. Each row's texture
 * frequency grows downwards as set by the horizon setting. A first pass over the rows finds the
 * range of the texture sums. A second pass recomputes each row from the same model, stretches its
 * sums onto 0..1, weights them with the picture's intensity and picks colours from bands around
 * the threshold. Each band worker keeps its own row buffer.
 */
#include "effects/Clouds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/helpers/SineOctaves.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CClouds> gRegistrar;

constexpr double kPi = 3.14159265358979323846;
// The two weights add up to 1, so the weighted sum stays in 0..1 when both parts do.
constexpr double kNoiseWeight = 0.33;
constexpr double kImageWeight = 0.67;
constexpr double kHalfBand = 0.05;

struct Palette {
    COLORREF skyTop, skyBot, back, cldLit, cldDrk;
};
// Each palette lists, in order, the sky top, sky bottom, rim, lit cloud and dark cloud colours.
constexpr Palette kPalettes[CClouds::kNumPalettes] = {
    {RGB(50, 50, 255), RGB(150, 150, 255), RGB(250, 100, 100), RGB(255, 255, 255), RGB(55, 55, 55)},
    {RGB(124, 125, 118), RGB(150, 150, 255), RGB(252, 236, 185), RGB(120, 106, 77), RGB(61, 52, 45)},
    {RGB(246, 196, 147), RGB(241, 225, 165), RGB(241, 192, 149), RGB(145, 110, 108), RGB(81, 64, 80)},
    {RGB(4, 10, 108), RGB(99, 155, 229), RGB(34, 95, 184), RGB(122, 164, 236), RGB(39, 86, 176)},
    {RGB(35, 57, 184), RGB(175, 212, 221), RGB(97, 126, 166), RGB(228, 231, 254), RGB(64, 81, 135)},
};

// The cloud model of one Apply.
struct CloudModel {
    double baseFreq = 0.0;
    double rowFreq = 0.0;
    double phase1 = 0.0;
    double phase2 = 0.0;
    double threshold = 0.0;  // 0..1
};

}  // namespace

void CClouds::SetPalette(int palette)
{
    // An out-of-range index is clamped: 7 uses palette 4, and -1 uses palette 0.
    const Palette& p = kPalettes[std::clamp(palette, 0, kNumPalettes - 1)];
    m_colSkyTop = p.skyTop;
    m_colSkyBot = p.skyBot;
    m_colBack = p.back;
    m_colCldLit = p.cldLit;
    m_colCldDrk = p.cldDrk;
}

void CClouds::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_Horiz = RandomReal(0.05, 0.95);
    m_iAreaPcent = RandomInt(15, 65);
    SetPalette(RandomInt(0, kNumPalettes - 1));
    m_iNumSines = RandomInt(2, 7);
    const bool invert = RandomBool();
    const int smooth = RandomInt(2, 5);
    // The invert flag and smoothing level are written only when an HSV block is given.
    if (hsv) {
        hsv->m_bInvert = invert ? 1 : 0;
        hsv->SetSmooth(smooth);
    }
}

bool CClouds::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Breeze...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    const int level = GetAutoMidToneLevel(Accepted(&CClouds::m_iAreaPcent), field.get(), &start.size);

    CloudModel model;
    model.baseFreq = RandomReal(1.5, 4.0);
    model.rowFreq = RandomReal(0.5, 40.0);
    model.phase1 = RandomReal(-kPi / 2.0, kPi / 2.0);
    model.phase2 = RandomReal(-kPi / 2.0, kPi / 2.0);
    // The threshold is scaled to 0..1 to match the weighted sum it is compared with.
    model.threshold = level / 255.0;

    SetPercent(progress, 0, 10, 100, "Wind...");
    const int w = start.size.cx;
    const int h = start.size.cy;
    const double horiz = m_Horiz;
    std::vector<double> rowFreqs(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const double down = static_cast<double>(y) / h;
        // The frequency is a blend of a constant and a term that grows downwards. With horiz 0.5
        // and rowFreq 10, the middle row gives 5 + 0.5*0.5*10*2*tan(pi/8), about 7.07, and the
        // bottom row gives nearly 15.
        rowFreqs[y] = (1.0 - horiz) * model.rowFreq + horiz * down * model.rowFreq * 2.0 * std::tan(down * kPi / 4.0);
    }
    const CSineOctaves texture(w, model.baseFreq, Accepted(&CClouds::m_iNumSines));
    // The texture of row y into values[0..w-1]; each band has its own
    // values.
    auto textureRow = [&](int y, std::vector<double>& values) {
        // A texture value is the row's across-sum times its down-sum.
        CSineOctaves::RowPhases phases{};
        const double v = static_cast<double>(y) / w;
        texture.SetRowPhases(&phases, v, rowFreqs[y], model.phase1, 0.0);
        const double down = texture.DownSum(v, rowFreqs[y], model.phase2, 0.0);
        for (int x = 0; x < w; ++x)
            values[x] = texture.AcrossSum(x, phases) * down;
    };
    auto makeValues = [w] { return std::vector<double>(static_cast<size_t>(w)); };

    const ValueRange range = RowValueRange(h, progress, 10, 40, [&] {
        // Each worker made by the factory captures its own values buffer, so bands never share a
        // row.
        return [&, values = makeValues()](int y) mutable -> const std::vector<double>& {
            textureRow(y, values);
            return values;
        };
    });
    if (bAbort)
        return false;
    SetStatusText("clouds and sky and wind and ");

    // The colour of every sum is found by the shading bands; a threshold so
    // high that the densest band has no room gives its pixels the light
    // cloud colour.
    struct Shading {
        double smallest, largest, t0, t1, t2;
        COLORREF back, dark, lit;
    };
    // Below t0 is sky. t0..t1 moves from sky to the rim colour, t1..t2 from rim to dark cloud, and
    // above t2 from dark to lit cloud. With threshold 0.5, f = 0.47 is 0.4 of the way through the
    // first blend.
    const Shading shading{range.smallest, range.largest, model.threshold - kHalfBand, model.threshold,
                          model.threshold + kHalfBand, m_colBack, m_colCldDrk, m_colCldLit};
    const CBlockCanvas canvas(*start.filter, start.scale);
    const BYTE* map = field.get();
    PaintRowBands(h, progress, 40, 95, [&] {
        return [&, values = makeValues()](int y) mutable {
            textureRow(y, values);
            // Copied, so that the pixel loop keeps them in registers while
            // it writes canvas bytes.
            const Shading k = shading;
            const CBlockCanvas blocks = canvas;
            const double* sums = values.data();
            // The sky colour depends only on the row and moves from top to bottom down the
            // picture.
            const COLORREF sky = MixColors(1.0 - static_cast<double>(y) / h, m_colSkyTop, m_colSkyBot);
            BYTE* block = blocks.Block(0, y);
            const BYTE* intensities = map + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x, block += blocks.RightStep()) {
                // The sum is stretched by the range found in the first pass, so n runs over 0..1.
                const double n = StretchOntoUnit(sums[x], k.smallest, k.largest);
                const double f = kNoiseWeight * n + kImageWeight * (intensities[x] / 255.0);
                COLORREF colour;
                if (f <= k.t0)
                    colour = sky;
                else if (f <= k.t1)
                    colour = MixColors((f - k.t0) / kHalfBand, k.back, sky);
                else if (f <= k.t2)
                    colour = MixColors((f - k.t1) / kHalfBand, k.dark, k.back);
                else if (k.t2 < 1.0)
                    colour = MixColors((f - k.t2) / (1.0 - k.t2), k.lit, k.dark);
                else
                    colour = k.lit;
                // Only the top row of each scale block is written per pixel. RepeatTopRows then
                // fills the rest of the block rows for this row.
                blocks.PutTopRow(block, GetBValue(colour), GetGValue(colour), GetRValue(colour));
            }
            canvas.RepeatTopRows(y, 0, w);
        };
    });
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
