/*
 * Builds Miss Registration. A background is drawn and the input is turned into a plain-intensity
 * field. ApplyWideEdgeFilter then fills a zeroed edge map from values the set width away on either
 * side. PaintEdges paints every map value above the threshold in the shading colour scaled by that
 * value, one column band at a time, checking for a stop between bands.
 */
#include "effects/MissReg.h"

#include <algorithm>
#include <cstring>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CMissReg> gRegistrar;

}  // namespace

// Values read from a file are kept to the design or image type and to the flat..tilted geometries.
void CMissReg::KeepBkgInRange(CMissReg& e)
{
    e.m_Bkg.m_eImageType =
        KeepWithinRange(e.m_Bkg.m_eImageType, static_cast<int>(CBkg::kDesign), static_cast<int>(CBkg::kImage));
    e.m_Bkg.m_Geom = KeepWithinRange(e.m_Bkg.m_Geom, static_cast<int>(CBkg::kFlat), static_cast<int>(CBkg::kTilted));
}

void CMissReg::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.m_eImageType = RandomInt(0, 100) > 80 ? CBkg::kImage : CBkg::kDesign;
    // The design's colours are drawn only when the image takes its place.
    if (m_Bkg.m_eImageType == CBkg::kImage) {
        RandomColorPair(&m_Bkg.m_Col1, &m_Bkg.m_Col2);
        // Half the time a flat design; otherwise a left-right or top-bottom ripple of random
        // frequency.
        if (RandomReal(0.0, 1.0) > 0.5) {
            m_Bkg.m_Geom = CBkg::kFlat;
        } else {
            m_Bkg.m_Geom = RandomBool() ? CBkg::kLeftRight : CBkg::kTopBottom;
            m_Bkg.SetRippleFreq(RandomReal(0.0, 2.0));
        }
    }
    m_Color = RandomColor();
    m_iThresholdPcent = RandomIntBetween(20, 50);
    // The width comes only from the lower half of its setting range.
    m_WidthPcent = RandomReal(kMinWidthPcent, kMaxWidthPcent / 2.0);
}

// Example: 50 percent gives 12750 / 100 = 127 by integer division.
int CMissReg::GetEdgeThreshold() const
{
    // Wide, so no setting overflows.
    return static_cast<int>(std::clamp(m_iThresholdPcent * 255LL / 100, -1LL, 255LL));
}

bool CMissReg::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    const CDADC& input = *start.input;
    SetPercent(progress, 5, 100, 100, "Sketching along...");
    DrawBackground(args->pdcFil, &input, m_Bkg);

    // Plain intensity, whatever the filter spec's block.
    CHsvColor plain;
    plain.SetSmooth(0);
    const PooledField field(CreateForceField(&input, &plain));
    // A failed field ends the effect with false, after the background is already drawn.
    if (!field)
        return false;
    const SIZE size = start.size;
    const PooledField edges(GetForceFieldPool().GetForceFieldRam(&size));
    // All differences equal leave the map as it is: then nothing is painted.
    if (edges)
        std::memset(edges.get(), 0, static_cast<size_t>(size.cx) * size.cy);
    // Beyond the width every compared value is 0 already.
    const int distance = std::clamp(TruncToInt(PercentOfDiagonal(m_WidthPcent, size)), 0, size.cx);
    ApplyWideEdgeFilter(edges.get(), field.get(), &size, distance);
    if (edges && !bAbort)
        PaintEdges(edges.get(), size, args);
    return !bAbort;
}

bool CMissReg::PaintEdges(const BYTE* edges, const SIZE& size, CFilterArgs* args) const
{
    const int scale = GetAALevel(args);
    const int threshold = GetEdgeThreshold();
    COLORREF shades[256];
    // Shade v is the colour scaled by v / 255, so the strongest edges get the colour itself.
    for (int v = 0; v < 256; ++v)
        shades[v] = ScaleColor(m_Color, v / 255.0);
    // Only the blocks above the threshold are painted, each on its own: the
    // background may differ within a block.
    auto paintBand = [&](int x0, int x1) {
        // Each band walks every row over its own columns only, so no two bands touch the same
        // pixel.
        for (int y = 0; y < size.cy; ++y) {
            const BYTE* row = edges + static_cast<size_t>(y) * size.cx;
            for (int x = x0; x < x1; ++x)
                if (row[x] > threshold)
                    PutScaledPixel(*args->pdcFil, x, y, scale, shades[row[x]]);
        }
    };
    bool stopped = false;
    // Called between bands: it reports the column reached and returns false once a stop is seen.
    ForEachColumnBand(size.cx, paintBand, [&](int x) {
        SetPercent(args->piPercent, 5, 100, x * 100 / size.cx, "dum dem dom...");
        stopped = bAbort != 0;
        return !stopped;
    });
    return !stopped;
}
