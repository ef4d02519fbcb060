/*
 * Builds LOGFONT descriptions and keeps a made font selected into a DC for one holder's lifetime,
 * putting the earlier font back when the holder ends.
 */
#include "engine/helpers/TextFont.h"

#include <cstdio>

#include "imaging/Logger.h"

LOGFONT TextFontDescription(int height, int weight, int charset, const char* face, int escapement)
{
    LOGFONT description;
    description.lfHeight = height;
    description.lfWeight = weight;
    description.lfEscapement = escapement;
    description.lfCharSet = static_cast<BYTE>(charset);
    std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "%s", face ? face : "");
    return description;
}

CSelectedFont::CSelectedFont(CDC* dc, const LOGFONT& description) : m_pDC(dc)
{
    // A null DC or a failed creation leaves m_bMade false, so the holder tests false and the
    // destructor selects nothing.
    if (!dc || !m_Font.CreateFontIndirect(&description)) {
        gLogger.Log(1, "Could not create font indirect");
        return;
    }
    m_bMade = true;
    m_pPrevious = dc->SelectObject(&m_Font);
}

CSelectedFont::~CSelectedFont()
{
    if (m_bMade && m_pPrevious)
        m_pDC->SelectObject(m_pPrevious);
}
