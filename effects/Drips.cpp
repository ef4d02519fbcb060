/*
 * Rains kite-shaped drops over the background. Each drop has a random top, a fixed length and a
 * fixed diamond width, all taken from the settings as percentages of the diagonal. Its outline and
 * fill are sampled from the input at its two ends. Drops are drawn in turn straight onto the
 * filter canvas, and an abort stops the loop after the current drop.
 */
#include "effects/Drips.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CDrips> gRegistrar;

}  // namespace

void CDrips::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 50, 75);
    // The random width keeps to about the lower half of the dialog's 0.05 to 15 range.
    m_DripWidthPcent = RandomReal(0.05, 7.525);
    m_LineWidthPcent = RandomReal(0.0, 2.0 / 3.0);
    m_DripLengthPcent = RandomReal(1.0, 30.0);
    m_iNumDrips = RandomIntBetween(1, 1250);
}

bool CDrips::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const int W = start.size.cx;
    const int H = start.size.cy;
    SetPercent(start.progress, 0, 5, 100, "Diamond Dropping");
    DrawBackground(start.filter, start.input, m_Bkg);

    CPenAndBrush tools(start.filter->m_pDC);
    const int L = PercentOfDiagonalInt(Accepted(&CDrips::m_DripLengthPcent), start.size);
    const int D = PercentOfDiagonalInt(Accepted(&CDrips::m_DripWidthPcent), start.size);
    // A line width of 0 gives P = 0, which selects a null pen below, so drops are drawn without
    // outlines.
    const int P = Accepted(&CDrips::m_LineWidthPcent) > 0.0 ? PercentOfDiagonalInt(Accepted(&CDrips::m_LineWidthPcent), start.size) : 0;
    const int numDrips = Accepted(&CDrips::m_iNumDrips);
    for (int i = 0; i < numDrips; ++i) {
        const int x = RandomInt(0, W - 1);
        // Tops may lie up to half the height above the picture, so drops can hang in from the top
        // edge.
        const int t = RandomInt(-(H / 2), H - 1);
        const int b = t + L;
        // The sample rows are clamped to the picture, since the top may be negative and the bottom
        // may pass the last row.
        const COLORREF outline = start.input->GetPixelClamped(x, std::max(t, 0));
        const COLORREF fill = start.input->GetPixelClamped(x, std::min(b, H - 1));
        const int X = x * s;
        const int T = t * s;
        const int B = b * s;
        const int d = D * s / 2;
        // Apex at the top, side corners d above the bottom; with s = 2, D = 20, L = 100 and t =
        // 10, the apex is at 20, the bottom at 220, and the side corners at 200, 20 pixels to each
        // side.
        const POINT kite[4] = {{X, T}, {X - d, B - d}, {X, B}, {X + d, B - d}};
        // The outline is as wide at every quality.
        tools.Set(P > 0 ? PS_SOLID : PS_NULL, P, outline, fill);
        start.filter->m_pDC->Polygon(kite, 4);
        if (bAbort)
            break;
        SetPercent(start.progress, 5, 100, i * 100 / numDrips);
    }
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
