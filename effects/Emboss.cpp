/*
 * Draws the Emboss filter. The intensity field feeds up to two light maps, each being the field
 * run through a one-dimensional ramp mask along its light's axis. Each canvas block already holds
 * the background, and it is mixed toward each light's colour by that light's map value. A light
 * set to kNone gets no map, and with neither map Apply returns true after the background alone.
 */
#include "effects/Emboss.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/Pooled.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CEmboss> gRegistrar;

// The light's map: the intensity filtered by a ramp of 2 width + 1 values
// along the light's axis, rising towards "Down" and "Right"; null for no
// light or no buffer.
BYTE* MakeLightMap(const BYTE* field, const SIZE& size, int direction, int width)
{
    if (direction == CEmboss::kNone)
        return nullptr;
    // Width 2 gives the mask -2,-1,0,1,2 for Down or Right and 2,1,0,-1,-2 for Up or Left.
    const int n = 2 * width + 1;
    std::vector<signed char> mask(static_cast<size_t>(n));
    const bool rising = direction == CEmboss::kDown || direction == CEmboss::kRight;
    for (int i = 0; i < n; ++i)
        mask[i] = static_cast<signed char>(rising ? i - width : width - i);
    // Up and Down run the mask down a column (1 by n); Left and Right run it along a row (n by 1).
    const bool upright = direction == CEmboss::kUp || direction == CEmboss::kDown;
    // When the blank field can't be had, the null result makes Apply treat this light as switched
    // off.
    BYTE* map = CreateBlankForceField(&size);
    if (map)
        ApplyFFFilter(map, field, &size, mask.data(), upright ? SIZE(1, n) : SIZE(n, 1));
    return map;
}

}  // namespace

void CEmboss::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.m_eImageType = CBkg::kDesign;
    m_Bkg.m_Col1 = RGB(0, 0, 0);
    m_colEmboss1 = RandomColor();
    m_colEmboss2 = RandomColor();
    m_colEmboss1 = ScaleColor(m_colEmboss1, 4.0);
    m_colEmboss2 = ScaleColor(m_colEmboss2, 4.0);
    m_iEmbossWidth1 = RandomIntBetween(1, 5);
    m_iEmbossWidth2 = RandomIntBetween(1, 5);
    // Both directions are redrawn until neither is kNone, so random settings always light the
    // picture from two directions.
    do {
        m_eLightDir1 = GetRandomLightDir();
        m_eLightDir2 = GetRandomLightDir();
    } while (m_eLightDir1 == kNone || m_eLightDir2 == kNone);
}

bool CEmboss::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 2, 100, "Embossing...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(progress, 2, 10, 100);
    DrawBackground(start.filter, start.input, m_Bkg);
    SetPercent(progress, 10, 20, 100);

    // Wider ramps than the dialog's would overrun the filter's mask.
    const SIZE size = start.size;
    // Accepted holds each direction to kNone..kRight.
    const int dir1 = Accepted(&CEmboss::m_eLightDir1);
    const int dir2 = Accepted(&CEmboss::m_eLightDir2);
    const PooledField map1(MakeLightMap(field.get(), size, dir1, Accepted(&CEmboss::m_iEmbossWidth1)));
    SetPercent(progress, 20, 30, 100);
    const PooledField map2(MakeLightMap(field.get(), size, dir2, Accepted(&CEmboss::m_iEmbossWidth2)));
    SetPercent(progress, 30, 40, 100);
    if (bAbort)
        return false;
    // There is nothing to lay over the background, so it stays as drawn and this counts as
    // success.
    if (!map1 && !map2)
        return true;

    const CBlockCanvas canvas(*start.filter, start.scale);
    // The blocks hold the background, which each pixel mixes with.
    PaintPixelRows(
        *start.input, canvas, progress, 40, 100, nullptr, [&](int x0, int y, const BYTE*, BYTE* block, int count) {
                const size_t rowStart = static_cast<size_t>(y) * size.cx;
                for (int x = x0; x < x0 + count; ++x, block += canvas.RightStep()) {
                    // Block bytes are blue, green, red, and are read back into a COLORREF to be
                    // mixed.
                    const COLORREF b = RGB(block[2], block[1], block[0]);
                    const int p = map1 ? map1.get()[rowStart + x] : 0;
                    const int q = map2 ? map2.get()[rowStart + x] : 0;
                    // With the weight p/255, p of 255 gives the pure light colour and 0 leaves the
                    // background.
                    const COLORREF c1 = MixColors(p / 255.0, m_colEmboss1, b);
                    const COLORREF c2 = MixColors(q / 255.0, m_colEmboss2, b);
                    COLORREF colour;
                    // Where both maps respond, the weight of c1 is its share. For example, p 60
                    // and q 20 give 0.75. If both are 0, c1 is used, which then equals the
                    // background.
                    if (map1 && map2 && p + q > 0)
                        colour = MixColors(static_cast<double>(p) / (p + q), c1, c2);
                    else
                        colour = map1 ? c1 : c2;
                    canvas.PutTopRow(block, GetBValue(colour), GetGValue(colour), GetRValue(colour));
                }
        });
    SetStatusText("");
    return !bAbort;
}
