/*
 * Lays plaster over a brick wall. m_Wall first draws the wall on the canvas; then the input's
 * intensity field and the wall's own field are blended per pixel and compared with a threshold
 * chosen from m_iAreaPcent. Pixels at or above it take the plaster colour, shaded by how v changed
 * from the plaster pixel above, and are sometimes speckled. The first pixel below a run gets a
 * darkened copy of the input, and the rest keep the wall.
 */
#include "effects/Plaster.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CPlaster> gRegistrar;

constexpr double kSpeckle = 0.1;
constexpr double kEdgeShade = 0.85;

}  // namespace

const COLORREF CPlaster::kPlasterColors[kNumPlasterColors] = {RGB(183, 173, 198), RGB(197, 196, 201),
                                                              RGB(187, 204, 168)};

void CPlaster::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int smooth = RandomInt(4, 8);
    // Roughly one run in five inverts the intensity field.
    const bool invert = RandomInt(0, 100) < 20;
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_Color = kPlasterColors[RandomInt(0, kNumPlasterColors - 1)];
    m_iAreaPcent = RandomInt(50, 85);
    m_iThickPcent = RandomInt(55, 100);
    m_Wall.AutoChooseParams();
}

bool CPlaster::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Bricks and mortar...");
    if (!m_Wall.Draw(args))
        return false;
    const PooledField image(CreateForceField(start.input, &args->m_HsvColor));
    if (!image)
        return false;
    SetPercent(progress, 0, 10, 100, "..");
    CDADC& filter = *start.filter;
    const CHsvColor plain;
    // Must follow m_Wall.Draw, since this field is read from the canvas the wall was drawn on.
    const PooledField wall(CreateForceField(&filter, &plain));
    if (!wall)
        return false;
    SetStatusText("Crumble...");
    const int threshold = GetAutoMidToneLevel(Accepted(&CPlaster::m_iAreaPcent), image.get(), &start.size);

    const int w = start.size.cx;
    const int h = start.size.cy;
    const int s = start.scale;
    const int wallWidth = filter.Width();
    const int thick = Accepted(&CPlaster::m_iThickPcent);
    for (int x = 0; x < w; ++x) {
        int prev = -1;
        for (int y = 0; y < h; ++y) {
            // Blend by thickness: image 200, wall 100 and thick 70 give (14000 + 3000) / 100 =
            // 170. The wall field is read at (x s, y s), with rows filter.Width() wide.
            const int v = (image.get()[static_cast<size_t>(y) * w + x] * thick +
                           wall.get()[static_cast<size_t>(y) * s * wallWidth + static_cast<size_t>(x) * s] *
                               (100 - thick)) /
                          100;
            if (v >= threshold) {
                // A plain colour starts each run; after that a rise brightens and a fall darkens.
                // v 170 after 150 scales by 20 / 255 + 1, about 1.08.
                COLORREF colour = prev == -1 || v == prev ? m_Color : ScaleColor(m_Color, (v - prev) / 255.0 + 1.0);
                // About a fifth of the plaster pixels get a small random colour shift.
                if (RandomInt(0, 100) > 80)
                    colour = RandomColorVariation(colour, kSpeckle);
                PutScaledPixel(filter, x, y, s, colour);
                prev = v;
            } else {
                // The pixel just below a stretch of plaster: its shadow.
                if (prev != -1)
                    PutScaledPixel(filter, x, y, s, ScaleColor(start.input->GetPixelClamped(x, y), kEdgeShade));
                prev = -1;
            }
        }
        SetPercent(progress, 15, 100, x * 100 / w);
        if (bAbort)
            break;
    }
    return !bAbort;
}
