/*
 * Renders the picture as charcoal on white paper. Apply fills the canvas white, loads a tiled
 * texture and builds a byte map of the input at image size. From the map it writes a grey darkness
 * mask, at filter scale, into a separate sketch canvas. When mixing is on, it also blends the
 * picture's grey into the texture through a lookup table. The final blit then lays the texture
 * onto the white canvas, using the sketch as its mask.
 */
#include "effects/CharcoalSketch.h"

#include <cstdio>
#include <memory>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/BlockFill.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/helpers/Textures.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CCharcoalSketch> gRegistrar;

}  // namespace

CCharcoalSketch::CCharcoalSketch() { std::snprintf(m_szTexture, sizeof m_szTexture, "%s", kDefaultTexture); }

void CCharcoalSketch::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iWhiteThreshPcent = RandomInt(0, 50);
    m_iBlackThreshPcent = RandomInt(50, 100);
    m_iBkgForcePcent = RandomInt(0, 50);
    std::snprintf(m_szTexture, sizeof m_szTexture, "%s", kDefaultTexture);
}

bool CCharcoalSketch::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetStatusText("Charcoal sketching...");
    CDADC* filter = start.filter;
    const SIZE canvas = filter->GetSize();
    filter->m_pDC->FillSolidRect(0, 0, canvas.cx, canvas.cy, RGB(255, 255, 255));

    const int a = start.scale;
    // Only a plain texture name is loaded. Any other name gives no canvas, and the failure is
    // logged.
    PooledCanvas texture(IsPlainTextureName(m_szTexture) ? MakeTiledTexture(m_szTexture, &canvas, a) : nullptr);
    if (!texture) {
        // The user is told: without it the render would fail unexplained.
        gLogger.Log(1, "Charcoal Sketch: the texture \"%s\" could not be loaded from the texture folder.",
                    m_szTexture);
        return false;
    }
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    char status[kParamStringCapacity + 32];
    std::snprintf(status, sizeof status, "Sketching using %s...", m_szTexture);
    PooledCanvas sketch(GetDadcPool().GetDADC(canvas));
    if (!sketch) {
        gLogger.Log(1, "CCharcoalSketch::Apply could not get the sketch canvas");
        return false;
    }

    // The percents become 0..255 levels: 25 gives 63 and 75 gives 191.
    const int lo = Accepted(&CCharcoalSketch::m_iWhiteThreshPcent) * 255 / 100;
    const int hi = Accepted(&CCharcoalSketch::m_iBlackThreshPcent) * 255 / 100;
    const bool mix = Accepted(&CCharcoalSketch::m_iBkgForcePcent) > 0;
    // mixed[v][p]: MixColors(t, grey v, p) for one channel p of the texture.
    std::unique_ptr<BYTE[][256]> mixed;
    if (mix) {
        // A 256 by 256 table is built once, so each pixel's mix costs three lookups instead of
        // three colour mixes.
        mixed = std::make_unique<BYTE[][256]>(256);
        const double t = Accepted(&CCharcoalSketch::m_iBkgForcePcent) / 100.0;
        for (int v = 0; v < 256; ++v)
            for (int p = 0; p < 256; ++p)
                mixed[v][p] = GetRValue(MixColors(t, RGB(v, 0, 0), RGB(p, 0, 0)));
    }
    const int w = start.size.cx;
    const int h = start.size.cy;
    const std::ptrdiff_t textureStride = texture->GetStride();
    const std::ptrdiff_t sketchStride = sketch->GetStride();
    for (int y = 0; y < h && !bAbort; ++y) {
        const BYTE* levels = field.get() + static_cast<size_t>(y) * w;
        // Each map pixel covers an a by a block of both canvases, so the row is y*a and x advances
        // 3*a bytes.
        BYTE* tex = texture->Row(y * a);
        BYTE* ske = sketch->Row(y * a);
        for (int x = 0; x < w; ++x, tex += 3 * a, ske += 3 * a) {
            const int v = levels[x];
            // Darkness is the inverse of the map value. For v = 200, d = 55, below 63, so the
            // paper stays white. For v = 40, d = 215, above 191, so the full texture shows. Values
            // in between pass through.
            int d = 255 - v;
            if (d < lo)
                d = 0;
            else if (d > hi)
                d = 255;
            FillBlock(ske, sketchStride, a, static_cast<BYTE>(d), static_cast<BYTE>(d), static_cast<BYTE>(d));
            if (mix) {
                const BYTE* row = mixed[v];
                // The table row of this pixel's grey is indexed by the texture's top-left pixel,
                // and the result fills the whole block.
                FillBlock(tex, textureStride, a, row[tex[0]], row[tex[1]], row[tex[2]]);
            }
        }
        // This loop reports 0..40 percent, and the blit reports 40..100.
        SetPercent(start.progress, 0, 40, y * 100 / h, status);
    }
    DoAlphaTransparentBlitAtOrigin(filter, texture.get(), sketch.get(), start.progress, 40, 100);
    return !bAbort;
}
