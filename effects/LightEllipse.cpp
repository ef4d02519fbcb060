/*
 * Overlays an elliptical ring of light. The input is stretched onto the filter canvas,
 * DrawLightRings draws a grey mask of concentric ellipses, and a second canvas is filled from the
 * background design m_Bkg. That light is then blended over the picture through the mask. Both work
 * canvases come from the pool and are reset before the final progress update.
 */
#include "effects/LightEllipse.h"

#include <cstdlib>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CLightEllipse> gRegistrar;

}  // namespace

void CLightEllipse::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    const double y = RandomReal(-0.5, 0.5);
    const double x = RandomReal(-0.5, 0.5);
    m_Center = CVec(x, y, 0.0);
    m_HRadiusPcent = RandomReal(2.0, 26.0);
    m_VRadiusPcent = RandomReal(2.0, 26.0);
    m_WidthPcent = RandomReal(0.5, 12.75);
    m_Bkg.Randomize(3.0, 0, 95);
}

bool CLightEllipse::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 100, 0);
    SetStatusText("elliptical...");
    const SIZE size = start.filter->GetSize();
    start.filter->m_pDC->StretchBlt(0, 0, size.cx, size.cy, start.input->m_pDC, 0, 0, start.size.cx, start.size.cy,
                                    SRCCOPY);
    PooledCanvas mask(GetDadcPool().GetDADC(size));
    // The light canvas is requested only once the mask has been obtained.
    PooledCanvas light(mask ? GetDadcPool().GetDADC(size) : nullptr);
    if (!mask || !light) {
        SetStatusText("");
        return false;
    }
    DrawLightRings(mask.get());
    DrawBackground(light.get(), start.input, m_Bkg);
    DoAlphaTransparentBlitAtOrigin(start.filter, light.get(), mask.get(), start.progress, 5, 50);
    mask.Reset();
    light.Reset();
    SetStatusText("");
    SetPercent(start.progress, 0, 10, 100);
    return !bAbort;
}

void CLightEllipse::DrawLightRings(CDADC* mask) const
{
    const SIZE size = mask->GetSize();
    // Maps the centre from -1..1 to pixels; x 0.5 on a 400 wide canvas gives 300.
    const double cx = (m_Center.x + 1.0) / 2.0 * size.cx;
    const double cy = (m_Center.y + 1.0) / 2.0 * size.cy;
    const int rx = PercentOfDiagonalInt(Accepted(&CLightEllipse::m_HRadiusPcent), size);
    const int ry = PercentOfDiagonalInt(Accepted(&CLightEllipse::m_VRadiusPcent), size);
    const int c = PercentOfDiagonalInt(Accepted(&CLightEllipse::m_WidthPcent), size);
    // A ring of no width (a small preview) has no grey to fade through.
    if (rx <= 1 || ry <= 1 || c <= 0)
        return;
    CDC* dc = mask->m_pDC;
    // The null brush keeps each Ellipse call to its outline, so a smaller ring does not fill over
    // what is inside it.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    for (int i = -c; i <= c; ++i) {
        const int a = rx + i;
        const int b = ry + i;
        // The grey falls linearly with distance from the middle ring; with c 10 it is 255 at i 0,
        // 127 at i ±5 and 0 at i ±10.
        const int g = (c - std::abs(i)) * 255 / c;
        CPen pen(PS_SOLID, 2, RGB(g, g, g));
        CPen* oldPen = dc->SelectObject(&pen);
        dc->Ellipse(TruncToInt(cx - a), TruncToInt(cy - b), TruncToInt(cx + a), TruncToInt(cy + b));
        dc->SelectObject(oldPen);
        if (bAbort)
            break;
    }
    dc->SelectObject(oldBrush);
}
