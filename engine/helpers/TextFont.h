// Fonts for the effects that write text: a font made for one drawing and
// selected into a device context while it lives. A face that is not
// installed falls back to the nearest installed one.
#pragma once

#include "platform/gdi/DC.h"

// A font description: height in pixels, weight, character set, face name
// (cut to fit) and escapement in tenths of a degree; every other field 0.
LOGFONT TextFontDescription(int height, int weight, int charset, const char* face, int escapement = 0);

// Makes the font and selects it; the font selected before comes back when
// the holder ends. False (after the level-1 log entry "Could not create
// font indirect") when the font cannot be made.
class CSelectedFont {
public:
    CSelectedFont(CDC* dc, const LOGFONT& description);
    ~CSelectedFont();
    CSelectedFont(const CSelectedFont&) = delete;
    CSelectedFont& operator=(const CSelectedFont&) = delete;

    explicit operator bool() const { return m_bMade; }
    // The font as the context holds it while selected.
    const LOGFONT& Description() const { return m_Font.GetData(); }

private:
    CDC* m_pDC;
    CFont m_Font;
    CFont* m_pPrevious = nullptr;
    bool m_bMade = false;
};
