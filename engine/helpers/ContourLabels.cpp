/*
 * Lends a drawing context a font for one labelling pass. The constructor makes the font, selects
 * it, sets baseline-centred alignment and a transparent background, and keeps what each replaced.
 * Write draws text with it, and the destructor puts the saved font, alignment and mode back before
 * deleting the font.
 */
#include "engine/helpers/ContourLabels.h"

#include <algorithm>
#include <cstring>

#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

// The height is 2.5% of the canvas height, truncated, and never below 8. A 200-pixel canvas gives
// 5, which is raised to 8; a 1000-pixel canvas gives 25.
int CContourLabelFont::FontHeight(int canvasHeight) { return std::max(8, TruncToInt(canvasHeight * 2.5 / 100)); }

CContourLabelFont::CContourLabelFont(CDC* dc, int canvasHeight) : m_pDC(dc)
{
    if (!dc)
        return;
    LOGFONT description;
    description.lfHeight = FontHeight(canvasHeight);
    description.lfWeight = FW_NORMAL;
    std::strcpy(description.lfFaceName, "Arial");
    m_pFont = new CFont;
    if (!m_pFont->CreateFontIndirect(&description)) {
        delete m_pFont;
        m_pFont = nullptr;
        MsgBox("Could not create font");
        bAbort = 1;
        return;
    }
    m_pOldFont = dc->SelectObject(m_pFont);
    m_uOldAlign = dc->SetTextAlign(TA_BASELINE | TA_CENTER);
    m_iOldBkMode = dc->SetBkMode(TRANSPARENT);
}

CContourLabelFont::~CContourLabelFont()
{
    // With no context or a failed font, m_pFont stays null, so there is nothing to restore and
    // Write does nothing.
    if (!m_pFont)
        return;
    m_pDC->SelectObject(m_pOldFont);
    m_pDC->SetTextAlign(m_uOldAlign);
    m_pDC->SetBkMode(m_iOldBkMode);
    delete m_pFont;
}

void CContourLabelFont::Write(int x, int y, const char* text, COLORREF colour)
{
    if (!m_pFont || !text)
        return;
    m_pDC->SetTextColor(colour);
    m_pDC->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

