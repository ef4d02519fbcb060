/*
 * Fills discs with no outline by putting the null pen and a solid brush round one Ellipse call,
 * and stacks them largest first so each smaller, lighter disc lands on top.
 */
#include "engine/helpers/HighlightDiscs.h"

#include "imaging/ColorHelpers.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

void FillDisc(CDC* dc, POINT centre, int r, COLORREF colour)
{
    CBrush brush(colour);
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void DrawHighlightDiscs(CDC* dc, double x, double y, double radius, const CVec& direction, COLORREF base,
                        COLORREF highlight)
{
    const int n = TruncToInt(radius / 2.0 + 2.0);
    const POINT centre(TruncToInt(x + direction.x * radius), TruncToInt(y + direction.y * radius));
    // Example: radius 10 gives n = 7 and radii 10, 8, 7, 5, 4, 2, 1.
    for (int k = n; k >= 1; --k) {
        const double t = static_cast<double>(k) / n;
        const int r = TruncToInt(radius * t);
        if (r > 0)
            FillDisc(dc, centre, r, MixColors(t, base, highlight));
    }
}
