/*
 * Colours each input pixel with the nearest palette crayon, shades it by a tiled texture and lays
 * the result on white paper. Apply fills the canvas white, then builds the texture canvas and a
 * same-sized opacity canvas. In row bands it writes an s by s block of each for every input pixel:
 * the shaded crayon into the texture canvas itself, and the darkness into the opacity canvas. A
 * final alpha blit puts the texture over the paper through the opacity.
 */
#include "effects/Textured.h"

#include <cstring>
#include <memory>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/BlockFill.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/helpers/NearestColorCache.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/helpers/TextureNames.h"
#include "engine/helpers/Textures.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CTextured> gRegistrar;

}  // namespace

CTextured::CTextured()
{
    std::snprintf(m_szTexture, sizeof m_szTexture, "%s", kDefaultTexture);
    SetDefaultPalette(m_Palette, kPaletteSize);
}

void CTextured::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iWhiteThreshPcent = RandomIntBetween(0, 50);
    std::snprintf(m_szTexture, sizeof m_szTexture, "%s", kDefaultTexture);
    // The first two crayons are white and black; the rest are random.
    m_Palette[0] = RGB(255, 255, 255);
    m_Palette[1] = RGB(0, 0, 0);
    for (int i = 2; i < kPaletteSize; ++i)
        m_Palette[i] = RandomColor();
}

bool CTextured::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    gLogger.Log(2, "CTextured::Apply starting, texture=%s....\n", m_szTexture);
    SetStatusText("Textured...");
    CDADC* filter = start.filter;
    const SIZE canvas = filter->GetSize();
    // White paper, which shows through wherever the opacity is zero.
    filter->m_pDC->FillSolidRect(0, 0, canvas.cx, canvas.cy, RGB(255, 255, 255));

    const int s = start.scale;
    // A name that is not a plain texture name is never loaded and takes the failure path below.
    PooledCanvas texture(IsPlainTextureName(m_szTexture) ? MakeTiledTexture(m_szTexture, &canvas, s) : nullptr);
    if (!texture) {
        // The user is told: without it the render would fail unexplained.
        gLogger.Log(1, "Textured: the texture \"%s\" could not be loaded from the texture folder.", m_szTexture);
        return false;
    }
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    char status[kParamStringCapacity + 32];
    std::snprintf(status, sizeof status, "Texturing using %s...", m_szTexture);
    PooledCanvas opacity(GetDadcPool().GetDADC(canvas));
    if (!opacity) {
        gLogger.Log(1, "CTextured::Apply could not get the opacity canvas");
        return false;
    }

    // shade[r][v]: channel v scaled by the texture's red r / 255, as
    // ScaleColor does it.
    auto shade = std::make_unique<BYTE[][256]>(256);
    for (int r = 0; r < 256; ++r) {
        const double f = r / 255.0;
        for (int v = 0; v < 256; ++v) {
            // Truncated: r = 128 and v = 200 give 200 * 0.502 = 100.4, which is stored as 100.
            const int scaled = TruncToInt(v * f);
            shade[r][v] = static_cast<BYTE>(scaled > 255 ? 255 : scaled);
        }
    }
    // Converts the percent to a 0..255 level: 25 gives 63.
    const int threshold = Accepted(&CTextured::m_iWhiteThreshPcent) * 255 / 100;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const std::ptrdiff_t textureStride = texture->GetStride();
    const std::ptrdiff_t opacityStride = opacity->GetStride();
    if (start.progress)
        SetStatusText(status);
    // Each band has its own cache of nearest crayons.
    PaintRowBands(h, start.progress, 0, 40, [&] {
        return [&, nearest = std::make_unique<CNearestColorCache>(m_Palette, kPaletteSize)](int y) {
            const BYTE* in = start.input->Row(y);
            // The force field holds one byte per input pixel, row-major with width w.
            const BYTE* levels = field.get() + static_cast<size_t>(y) * w;
            // Canvas rows are s times the input's. Each input pixel owns an s by s block starting
            // here, hence the 3 * s step across.
            BYTE* tex = texture->Row(y * s);
            BYTE* opa = opacity->Row(y * s);
            for (int x = 0; x < w; ++x, in += 3, tex += 3 * s, opa += 3 * s) {
                // Darkness becomes opacity, so dark input is laid on thickly. Below the threshold
                // the block is made fully transparent, and the paper stays white.
                int v = 255 - levels[x];
                if (v < threshold)
                    v = 0;
                FillBlock(opa, opacityStride, s, static_cast<BYTE>(v), static_cast<BYTE>(v), static_cast<BYTE>(v));
                // Input rows hold blue, green and red in that order, so the bytes are reversed to
                // build the COLORREF.
                const COLORREF crayon = nearest->Nearest(RGB(in[2], in[1], in[0]));
                // The texture's red at the block's first pixel picks the shade row. The block is
                // then overwritten, in blue, green, red order, by the crayon darkened by that red.
                const BYTE* row = shade[tex[2]];
                FillBlock(tex, textureStride, s, row[GetBValue(crayon)], row[GetGValue(crayon)],
                          row[GetRValue(crayon)]);
            }
        };
    });
    // The blit runs only after a completed pass, and it fills the progress from 40 to 100.
    if (!bAbort)
        DoAlphaTransparentBlitAtOrigin(filter, texture.get(), opacity.get(), start.progress, 40, 100);
    gLogger.Log(2, "CTextured::Apply finishing\n");
    return !bAbort;
}
