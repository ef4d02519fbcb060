/*
 * Makes, selects and frees the pens and brushes that effects draw with: SetPenAndBrush swaps in a
 * new pair, and CPenAndBrush records the context's selection when built, passes each Set to
 * SetPenAndBrush, and restores that selection before deleting the last pair.
 */
#include "imaging/DrawHelpers.h"

#include <cstdlib>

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
    // A stock null brush in the holder is selected again and kept, and brushColour then goes
    // unused.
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

CPenAndBrush::CPenAndBrush(CDC* dc) : m_pDC(dc)
{
    if (!dc)
        return;
    // Selecting answers what was selected; the old objects go straight back.
    m_pOldPen = dc->SelectObject(static_cast<CPen*>(GetStockObject(BLACK_PEN)));
    dc->SelectObject(m_pOldPen);
    m_pOldBrush = dc->SelectObject(static_cast<CBrush*>(GetStockObject(BLACK_BRUSH)));
    dc->SelectObject(m_pOldBrush);
}

CPenAndBrush::~CPenAndBrush()
{
    if (!m_pDC)
        return;
    m_pDC->SelectObject(m_pOldPen);
    m_pDC->SelectObject(m_pOldBrush);
    // These are deleted only after the old pen and brush are selected again, so neither is still
    // selected when it goes.
    delete m_pPen;
    delete m_pBrush;
}

void LineSideBySide(CDC* dc, POINT a, POINT b, int count)
{
    // The copies step across the line, along x for steep lines and along y for others; a count of
    // 0 or less draws nothing.
    const bool steep = std::abs(b.y - a.y) >= std::abs(b.x - a.x);
    for (int k = 0; k < count; ++k) {
        const int dx = steep ? k : 0;
        const int dy = steep ? 0 : k;
        dc->MoveTo(a.x + dx, a.y + dy);
        dc->LineTo(b.x + dx, b.y + dy);
    }
}

void CPenAndBrush::Set(int style, int width, COLORREF penColour, COLORREF brushColour)
{
    SetPenAndBrush(&m_pPen, style, width, penColour, &m_pBrush, brushColour, m_pDC);
}
