/*
 * Fills the inside of a frame of width b in one colour as a rectangle, an oval or an octagon. The
 * oval and octagon are drawn through FrameFill, which sets the null pen and a solid brush for one
 * draw and restores both when it leaves scope. The rectangle is filled directly and needs no pen
 * or brush.
 */
#include "engine/helpers/Frames.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"

namespace {

// Selects the null pen and a solid brush of the colour for one shape and
// puts the previous pen and brush back afterwards.
class FrameFill {
public:
    FrameFill(CDC* dc, COLORREF colour) : m_pDC(dc), m_Brush(colour)
    {
        // With the null pen no outline is drawn, so the shape is only the brush fill.
        m_pOldPen = static_cast<CPen*>(dc->SelectStockObject(NULL_PEN));
        m_pOldBrush = dc->SelectObject(&m_Brush);
    }
    ~FrameFill()
    {
        m_pDC->SelectObject(m_pOldPen);
        m_pDC->SelectObject(m_pOldBrush);
    }
    FrameFill(const FrameFill&) = delete;
    FrameFill& operator=(const FrameFill&) = delete;

private:
    CDC* m_pDC;
    CBrush m_Brush;
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
};

}  // namespace

void FillFrameRectangle(CDC* dc, const SIZE* size, int b, COLORREF colour)
{
    if (!dc || !size)
        return;
    // FillSolidRect takes a width and height, so the frame is taken off both sides of each axis.
    dc->FillSolidRect(b, b, size->cx - 2 * b, size->cy - 2 * b, colour);
}

void FillFrameOval(CDC* dc, const SIZE* size, int b, COLORREF colour)
{
    if (!dc || !size)
        return;
    FrameFill fill(dc, colour);
    dc->Ellipse(b, b, size->cx - b, size->cy - b);
}

void FillFrameOctagon(CDC* dc, const SIZE* size, int b, COLORREF colour)
{
    if (!dc || !size)
        return;
    const int w = size->cx, h = size->cy;
    // Each corner is cut a quarter of the size in. For example, with w = 100, h = 80 and b = 5,
    // the top edge runs from (25, 5) to (75, 5).
    const int qw = w / 4, qh = h / 4;
    const POINT corners[8] = {{qw, b},         {w - qw, b}, {w - b, qh}, {w - b, h - qh},
                              {w - qw, h - b}, {qw, h - b}, {b, h - qh}, {b, qh}};
    FrameFill fill(dc, colour);
    dc->Polygon(corners, 8);
}
