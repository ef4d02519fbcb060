/*
 * Paints liquid drops. The picture is copied to the filter canvas and drawn into a pooled colour
 * canvas, and MakeRandomCircles places the drops. For each drop, the colour canvas gets a shadow,
 * the liquid disc and a highlight, while a pooled mask canvas gets concentric grey rings that set
 * the drop's opacity. The colour canvas is finally blended over the filter canvas through the
 * mask.
 */
#include "effects/LiquidDrops.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Circles.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CLiquidDrops> gRegistrar;

// The ellipse of the box with the selected pen and brush, in one colour.
void FillDisc(CDC* dc, int left, int top, int right, int bottom, COLORREF colour)
{
    CBrush brush(colour);
    CBrush* old = dc->SelectObject(&brush);
    dc->Ellipse(left, top, right, bottom);
    dc->SelectObject(old);
}

}  // namespace

void CLiquidDrops::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Transparency = RandomReal(0.495, 0.99);
    m_ShadowHardness = RandomReal(0.5, 1.0);
    m_ShadowOffset = RandomReal(1.0, 2.0);
    m_RadiusPcent = RandomReal(2.25, 4.0);
    m_Variability = RandomReal(0.0, 0.5);
    m_iNumDrops = RandomIntBetween(75, 150);
    m_colLiquid = RandomColor();
    m_colHighlight = ScaleColor(m_colLiquid, 3.0);
    m_colShadow = ScaleColor(m_colLiquid, 0.333);
}

bool CLiquidDrops::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetStatusText("Drip drip drip...");
    CopyInputToFilter(args);
    const SIZE size = start.filter->GetSize();
    const int s = start.scale;
    // n is passed by pointer and read after the call, so the loop draws as many drops as n then
    // holds.
    int n = Accepted(&CLiquidDrops::m_iNumDrops);
    const std::vector<CCircleRecord> drops =
        MakeRandomCircles(&n, &size, PercentOfDiagonal(Accepted(&CLiquidDrops::m_RadiusPcent), size),
                          Accepted(&CLiquidDrops::m_Variability));
    SetPercent(start.progress, 0, 10, 100);
    PooledCanvas colour(GetDadcPool().GetDADC(size));
    PooledCanvas mask(colour ? GetDadcPool().GetDADC(size) : nullptr);
    if (!colour || !mask)
        return false;
    DrawImageBackground(colour.get(), start.input);
    CDC* a = colour->m_pDC;
    CDC* b = mask->m_pDC;
    CGdiObject* oldPen = a->SelectStockObject(NULL_PEN);
    CGdiObject* oldBrush = b->SelectStockObject(NULL_BRUSH);
    const double transparency = Accepted(&CLiquidDrops::m_Transparency);
    const double hardness = Accepted(&CLiquidDrops::m_ShadowHardness);
    // This is the shadow's grey in the mask; hardness 0.5 gives 127.
    const int shadowGrey = TruncToInt(hardness * 255.0);
    for (int index = 0; index < n && !bAbort; ++index) {
        const CCircleRecord& drop = drops[static_cast<size_t>(index)];
        const int r = TruncToInt(drop.radius);
        const double cx = drop.centre.x;
        const double cy = drop.centre.y;
        // With r 30 and offset 1.5, o is 15 pixels down and right; o 0 turns the shadow off.
        const int o = TruncToInt(r / 3.0 * Accepted(&CLiquidDrops::m_ShadowOffset));
        const bool shadow = hardness > 0.0 && o > 0;
        for (int d = r; d >= 1; --d) {
            const int left = TruncToInt(cx - d);
            const int top = TruncToInt(cy - d);
            const int right = TruncToInt(cx + d);
            const int bottom = TruncToInt(cy + d);
            // The shadow disc goes into the mask first and without an outline, so the drop's rings
            // drawn after it cover the part under the drop.
            if (d == r && shadow) {
                CGdiObject* ringPen = b->SelectStockObject(NULL_PEN);
                FillDisc(b, left + o, top + o, right + o - s, bottom + o - s, RGB(shadowGrey, shadowGrey, shadowGrey));
                b->SelectObject(ringPen);
            }
            const double v = std::fabs(std::sin(-kQuarterTurn * d / r));
            // Opacity is 255 at the rim, where v is 1, and 255 times (1 - transparency) near the
            // centre. With transparency 0.5 at half radius, v is 0.707, v cubed is 0.354, k is
            // 0.677 and the grey is 172.
            const double k = transparency * v * v * v + (1.0 - transparency);
            const int g = TruncToInt(255.0 * k);
            // The pen is 2s wide while consecutive rings differ by one pixel of radius, so
            // neighbouring rings overlap.
            CPen pen(PS_SOLID, 2 * s, RGB(g, g, g));
            CPen* old = b->SelectObject(&pen);
            b->Ellipse(left, top, right, bottom);
            b->SelectObject(old);
        }
        const int left = TruncToInt(cx - r);
        const int top = TruncToInt(cy - r);
        const int right = TruncToInt(cx + r);
        const int bottom = TruncToInt(cy + r);
        if (shadow)
            FillDisc(a, left + o, top + o, right + o - s, bottom + o - s, m_colShadow);
        FillDisc(a, left, top, right, bottom, m_colLiquid);
        // The highlight is a disc of radius q = r/4 centred 2q up and left; r 40 gives a disc 20
        // pixels across centred at (cx - 20, cy - 20).
        const int q = r / 4;
        const int hx = TruncToInt(cx - 2 * q);
        const int hy = TruncToInt(cy - 2 * q);
        FillDisc(a, hx - q, hy - q, hx + q, hy + q, m_colHighlight);
        SetPercent(start.progress, 10, 40, index * 100 / n);
    }
    a->SelectObject(oldPen);
    b->SelectObject(oldBrush);
    DoAlphaTransparentBlitAtOrigin(start.filter, colour.get(), mask.get(), start.progress, 40, 100);
    return !bAbort;
}
