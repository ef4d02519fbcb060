#include "effects/ColorTV.h"

#include <algorithm>
#include <cstring>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "imaging/DADC.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

// Makes the class known to the factory under its type id.
const CFilterRegistrar<CColorTV> gRegistrar;

// The stripe as the canvas shows it: the vector file holds the same
// picture, not the parts of edge tiles beyond the canvas (which would run
// off the page).
RECT CutToCanvas(const RECT& r, const CDADC& canvas)
{
    return RECT(std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, canvas.Width()),
                std::min<LONG>(r.bottom, canvas.Height()));
}

// One tile's three stripes, each stripeWidth wide side by side from left,
// reaching one scaled pixel beyond the tile above and below, on the canvas
// and into the vector file. The colour is the tile's centre pixel.
void PaintTile(CDADC& filter, CPsOp& ps, COLORREF colour, int left, int top, int bottom, int stripeWidth)
{
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    COLORREF stripes[CColorTV::kStripes] = {RGB(r, 0, 0), RGB(0, g, 0), RGB(r / 4, g / 4, b)};
    const CGamma gamma;
    for (int i = 0; i < CColorTV::kStripes; ++i) {
        gamma.CorrectColor(&stripes[i]);
        const RECT stripe = CutToCanvas(RECT(left + i * stripeWidth, top, left + (i + 1) * stripeWidth, bottom), filter);
        if (stripe.left >= stripe.right || stripe.top >= stripe.bottom)
            continue;
        filter.m_pDC->FillSolidRect(stripe, stripes[i]);
        ps.FillRect(&stripe, stripes[i]);
    }
}

}  // namespace

void CColorTV::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iTileWidth = kStripes * RandomInt(1, kMaxTileWidth / kStripes);
}

bool CColorTV::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Tuning in...");
    CDADC& filter = *start.filter;
    const CDADC& input = *start.input;
    std::memset(filter.pBits, 0, filter.m_iImageSize);

    const int s = start.scale;
    const int w = input.Width();
    const int h = input.Height();
    // Below 1 the tile loops would never move on; beyond the largest width
    // the dialog offers, tile ends could overflow. Widths below 3 draw black.
    const int tile = KeepWithinRange(m_iTileWidth, 1, kMaxTileWidth);
    const int stripeWidth = tile / kStripes * s;
    for (int y = 0; y < h; y += tile) {
        const int cy = std::min(y + tile / 2, h - 1);
        for (int x = 0; x < w; x += tile) {
            const COLORREF centre = input.GetPixelClamped(std::min(x + tile / 2, w - 1), cy);
            PaintTile(filter, args->psOp, centre, x * s, y * s - s, (y + tile) * s + s, stripeWidth);
        }
        if (bAbort)
            break;
        SetPercent(progress, 5, 100, y * 100 / h);
    }
    SetStatusText("");
    return !bAbort;
}
