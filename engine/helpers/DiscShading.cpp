#include "engine/helpers/DiscShading.h"

#include "imaging/ColorHelpers.h"
#include "imaging/DrawHelpers.h"
#include "platform/gdi/DC.h"

void DrawDiscShadedPolygon(CDC* dc, const POINT* corners, int count, POINT centre, int outerRadius, int step,
                           int stopRadius, COLORREF outer, COLORREF inner)
{
    if (!dc || !corners || count < 3 || outerRadius < 1 || step < 1)
        return;
    CRgn clip;
    if (!clip.CreatePolygonRgn(corners, count, ALTERNATE))
        return;
    dc->SelectClipRgn(&clip);
    {
        CPenAndBrush tools(dc);
        const double R = outerRadius;
        for (int r = outerRadius; r > stopRadius; r -= step) {
            const COLORREF colour = MixColors(r / R, outer, inner);
            tools.Set(PS_NULL, 1, colour, colour);
            dc->Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
        }
    }
    dc->SelectClipRgn(nullptr);
}
