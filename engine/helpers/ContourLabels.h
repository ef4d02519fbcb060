// The label font of the contour tracer: selected into the canvas for one
// DrawContours call (baseline-centred, transparent background) and taken out
// again when it goes out of scope.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;
class CFont;

class CContourLabelFont {
public:
    // "Arial", weight 400, height canvasHeight * 2.5 / 100 and at least 8.
    // A font that cannot be made is reported in a message box and raises
    // bAbort.
    CContourLabelFont(CDC* dc, int canvasHeight);
    ~CContourLabelFont();
    CContourLabelFont(const CContourLabelFont&) = delete;
    CContourLabelFont& operator=(const CContourLabelFont&) = delete;

    // The text centred on its baseline at (x, y), in the colour.
    void Write(int x, int y, const char* text, COLORREF colour);

    static int FontHeight(int canvasHeight);

private:
    CDC* m_pDC = nullptr;
    CFont* m_pFont = nullptr;
    CFont* m_pOldFont = nullptr;
    UINT m_uOldAlign = 0;
    int m_iOldBkMode = 0;
};
