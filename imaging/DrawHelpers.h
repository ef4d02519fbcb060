// Pen and brush helpers that effects draw with.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;
class CPen;
class CBrush;

// Makes a pen of the style, width and colour and a solid brush of the brush
// colour, stores them in *pen and *brush, selects both, then deletes the
// pen and brush the holders held before. When *brush holds the stock null
// brush, that brush is selected instead and stays in the holder. Callers
// start with null holders and delete the last pair themselves after
// selecting their previous objects back.
void SetPenAndBrush(CPen** pen, int style, int width, COLORREF penColour, CBrush** brush, COLORREF brushColour,
                    CDC* dc);

// The one-pixel line from a to b with the selected pen, drawn as `count`
// such lines side by side across it (along x for steep lines, else along
// y): a 1x line drawn on a canvas count times as large keeps the weight it
// has at 1x, where a pen that wide would round differently.
void LineSideBySide(CDC* dc, POINT a, POINT b, int count);

// A drawing routine's pens and brushes: each Set makes a pair with
// SetPenAndBrush and selects it; when the holder ends, the pen and brush the
// context held at its start are selected again and the last pair is deleted.
class CPenAndBrush {
public:
    explicit CPenAndBrush(CDC* dc);
    ~CPenAndBrush();
    CPenAndBrush(const CPenAndBrush&) = delete;
    CPenAndBrush& operator=(const CPenAndBrush&) = delete;

    void Set(int style, int width, COLORREF penColour, COLORREF brushColour);

private:
    CDC* m_pDC;
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
    CPen* m_pPen = nullptr;
    CBrush* m_pBrush = nullptr;
};
