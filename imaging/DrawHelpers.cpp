#include "imaging/DrawHelpers.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"

void SetPenAndBrush(CPen** pen, int style, int width, COLORREF penColour, CBrush** brush, COLORREF brushColour,
                    CDC* dc)
{
    if (!pen || !brush || !dc)
        return;
    CPen* oldPen = *pen;
    *pen = new CPen(style, width, penColour);
    dc->SelectObject(*pen);

    CBrush* oldBrush = nullptr;
    CGdiObject* nullBrush = GetStockObject(NULL_BRUSH);
    if (*brush && *brush == nullBrush) {
        dc->SelectObject(*brush);
    } else {
        oldBrush = *brush;
        *brush = new CBrush(brushColour);
        dc->SelectObject(*brush);
    }
    // Stock objects are never deleted; the others are no longer selected.
    if (oldPen && !oldPen->IsStock())
        delete oldPen;
    if (oldBrush && !oldBrush->IsStock())
        delete oldBrush;
}
