/*
 * Lays a glow colour over the picture through a mask built from its brightness edges. Apply draws
 * the input onto a pooled base and turns its plain brightness into a difference map. It smooths
 * that map over a window set by m_EdgeSizePcent and writes it, inverted for GLOW_FLAT, into a
 * mask. A canvas filled with m_colEdges is then blended onto the base through the mask, and the
 * base is stretched onto the output canvas.
 */
#include "effects/GlowingEdges.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CGlowingEdges> gRegistrar;

constexpr const char* kGlowing = "glowing the edges...";

}  // namespace

void CGlowingEdges::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_colEdges = ScaleColor(RandomColor(), 5.0);
    m_EdgeSizePcent = RandomReal(0.2, 1.1);
    // GLOW_FLAT only for draws of 95 to 100, six of the 101.
    m_eEdgeFlatType = RandomInt(0, 100) >= 95 ? GLOW_FLAT : GLOW_EDGES;
}

bool CGlowingEdges::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const SIZE size = start.size;
    SetPercent(start.progress, 0, 100, 0, kGlowing);
    PooledCanvas base(GetDadcPool().GetDADC(size));
    if (!base)
        return false;
    DrawImageBackground(base.get(), start.input);
    SetPercent(start.progress, 0, 100, 3, kGlowing);
    if (bAbort)
        return false;
    // Plain brightness, whatever block the filter spec holds.
    const CHsvColor plain;
    BYTE* edges = CreateForceField(start.input, &plain);
    if (!edges)
        return false;
    DiffForceField(&edges, &size);
    // DiffForceField may replace or clear the buffer; wrapping what is left in a pooled field
    // hands it back on this early return.
    if (!edges || bAbort) {
        PooledField given(edges);
        return false;
    }
    SetPercent(start.progress, 0, 100, 5, "finding the edges...");
    if (!bAbort)
        SmoothForceField(&edges, &size, PercentOfDiagonalInt(Accepted(&CGlowingEdges::m_EdgeSizePcent), size));
    PooledField map(edges);
    SetPercent(start.progress, 0, 100, 10, "...the edges...");
    PooledCanvas colour(GetDadcPool().GetDADC(size));
    PooledCanvas mask(colour ? GetDadcPool().GetDADC(size) : nullptr);
    if (!colour || !mask)
        return false;
    colour->m_pDC->FillSolidRect(0, 0, size.cx, size.cy, m_colEdges);
    const bool flat = m_eEdgeFlatType == GLOW_FLAT;
    if (map) {
        for (int y = 0; y < size.cy && !bAbort; ++y) {
            const BYTE* values = map.get() + static_cast<size_t>(y) * size.cx;
            BYTE* p = mask->Row(y);
            for (int x = 0; x < size.cx; ++x, p += 3) {
                p[0] = 0;
                p[1] = 0;
                // Two bytes zero and the third the edge strength, inverted for GLOW_FLAT so that
                // areas of small difference take the most glow.
                p[2] = flat ? static_cast<BYTE>(255 - values[x]) : values[x];
            }
            SetPercent(start.progress, 10, 20, y * 100 / size.cy, "...mystical...");
        }
    }
    map.Reset();
    if (!bAbort) {
        SetStatusText("...alpha and omega...");
        if (DoAlphaTransparentBlitAtOrigin(base.get(), colour.get(), mask.get(), start.progress, 20, 100)) {
            const SIZE canvas = start.filter->GetSize();
            // The work is done at input size; the result is stretched to the canvas, whose size
            // may differ by the scale.
            start.filter->m_pDC->StretchBlt(0, 0, canvas.cx, canvas.cy, base->m_pDC, 0, 0, size.cx, size.cy, SRCCOPY);
        }
    }
    base.Reset();
    mask.Reset();
    colour.Reset();
    SetStatusText("");
    SetPercent(start.progress, 0, 100, 101);
    return !bAbort;
}
