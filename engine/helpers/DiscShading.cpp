#include "engine/helpers/DiscShading.h"

#include <algorithm>
#include <cmath>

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
        // A disc reaching three pixels past every corner covers the whole
        // polygon, so the larger discs before it cannot show: start there.
        double farthest = 0.0;
        for (int i = 0; i < count; ++i)
            farthest = std::max(farthest, std::hypot(static_cast<double>(corners[i].x - centre.x),
                                                     static_cast<double>(corners[i].y - centre.y)));
        int first = outerRadius;
        while (first - step > stopRadius && first - step >= farthest + 3)
            first -= step;
        for (int r = first; r > stopRadius; r -= step) {
            const COLORREF colour = MixColors(r / R, outer, inner);
            tools.Set(PS_NULL, 1, colour, colour);
            dc->Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
        }
    }
    dc->SelectClipRgn(nullptr);
}
