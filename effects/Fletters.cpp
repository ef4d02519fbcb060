/*
 * Scatters single characters over a background. Apply draws the background and builds the
 * intensity field. It then picks random points, keeping each one by an intensity test when that is
 * on, and writes one rotated letter there. It goes on until the requested count is written or a
 * stop is raised. The text colour and background mode of the canvas are changed for the run and
 * restored at the end. AutoChooseFilterParams and ChooseRandomLetters fill the settings with
 * random values.
 */
#include "effects/Fletters.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/TextFont.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CFletters> gRegistrar;

// The character turned by the angle (degrees) at (x, y). Its offset comes
// from the width of the character in the font the canvas holds before the
// letter's own is selected. False when the font cannot be made.
bool DrawRotatedLetter(CDC* dc, char letter, int x, int y, int degrees, LOGFONT description)
{
    // LOGFONT escapement is in tenths of a degree.
    description.lfEscapement = degrees * 10;
    const int width = dc->GetTextExtent(&letter, 1).cx;
    // Shifts the letter left by the width times cos(angle + 45°); at 0° a width of 20 gives -14.
    const int dx = TruncToInt(-(width * std::cos(DegToRad(degrees + 45.0))));
    CFont font;
    if (!font.CreateFontIndirect(&description)) {
        gLogger.Log(1, "Could not create font %s\n", description.lfFaceName);
        return false;
    }
    // The previous font is put back before the local CFont is destroyed at the end of the scope,
    // so the context never holds a deleted font.
    CFont* previous = dc->SelectObject(&font);
    dc->TextOut(x + dx, y, &letter, 1);
    dc->SelectObject(previous);
    return true;
}

}  // namespace

CFletters::CFletters()
{
    ResetLetters();
    // Bounded copy that always leaves the name terminated.
    std::snprintf(m_szFontname, sizeof m_szFontname, "%s", "Arial");
}

void CFletters::ResetLetters()
{
    for (int i = 0; i < 26; ++i)
        m_szLetters[i] = static_cast<char>('A' + i);
    m_szLetters[26] = '\0';
}

void CFletters::ChooseRandomLetters()
{
    const int length = RandomInt(1, 10);
    for (int i = 0; i < length; ++i)
        m_szLetters[i] = static_cast<char>(RandomInt(65, 122));
    m_szLetters[length] = '\0';
}

void CFletters::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 15, 0);
    // An image background always gets image-coloured letters. Otherwise 75 of the 101 draws from 0
    // to 100 choose the image colour, and the rest pick any mode from 0 to 2.
    if (m_Bkg.m_eImageType == CBkg::kImage)
        m_iLetCol = kBasedOnImage;
    else
        m_iLetCol = RandomInt(0, 100) < 75 ? kBasedOnImage : RandomInt(0, 2);
    const BYTE invert = RandomBool() ? 1 : 0;
    if (hsv)
        hsv->m_bInvert = invert;
    // At least one of the intensity test and intensity sizing is kept on.
    do {
        m_bIntensity = RandomBool() ? 1 : 0;
        m_bSize = RandomBool() ? 1 : 0;
    } while (!m_bIntensity && !m_bSize);
    RandomColorPair(&m_colFore, &m_Bkg.m_Col1);
    m_iNumLetters = RandomInt(1050, 2000);
    m_AvgSizePcent = RandomReal(2.5, 7.5);
    ChooseRandomLetters();
}

bool CFletters::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    CDADC* filter = start.filter;
    const SIZE size = start.size;
    const int scale = filter->Width() / size.cx;
    SetPercent(start.progress, 0, 5, 100, "Background...");
    DrawBackground(filter, start.input, m_Bkg);

    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetStatusText(m_szLetters);

    // The character set is cut to one byte. Height and angle are filled in per letter.
    const LOGFONT description = TextFontDescription(0, 0, Accepted(&CFletters::m_iCharSet) & 0xFF, m_szFontname);
    CDC* dc = filter->m_pDC;
    const COLORREF oldColour = dc->SetTextColor(m_colFore);
    const int oldMode = dc->SetBkMode(TRANSPARENT);

    // A preset's count below the dialog's range would never be reached.
    const int letters = Accepted(&CFletters::m_iNumLetters);
    const int length = static_cast<int>(std::strlen(m_szLetters));
    const double letterSize = PercentOfDiagonal(Accepted(&CFletters::m_AvgSizePcent), filter->GetSize());
    int count = 0;
    while (!bAbort) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = field.get()[static_cast<size_t>(y) * size.cx + x];
        // A point passes when its intensity reaches a draw in 0..253. At 0 it passes one time in
        // 254; at 253 or more it always passes.
        if (!m_bIntensity || v >= RandomInt(0, 253)) {
            int height = TruncToInt(letterSize);
            if (m_bSize) {
                // Intensity 127 gives the average size, and 255 about twice it; zero is raised to
                // one pixel.
                height = TruncToInt(v * letterSize / 127.0);
                if (height == 0)
                    height = 1;
            }
            const int angle = RandomInt(0, 359);
            const char letter = length >= 2 ? m_szLetters[RandomInt(0, length - 1)] : m_szLetters[0];
            // Single-colour mode leaves m_colFore set. The other two modes set a new colour for
            // each letter, from the pixel under it varied by 0.2 or fully at random.
            if (Accepted(&CFletters::m_iLetCol) == kBasedOnImage)
                dc->SetTextColor(RandomColorVariation(start.input->m_pDC->GetPixel(x, y), 0.2));
            else if (Accepted(&CFletters::m_iLetCol) == kRandomColor)
                dc->SetTextColor(RandomColor());
            LOGFONT letterFont = description;
            letterFont.lfHeight = height;
            // An empty text (from a preset) has no letter to write.
            if (letter != '\0' && !DrawRotatedLetter(dc, letter, scale * x, scale * y, angle, letterFont))
                bAbort = 1;
            // Counted even when nothing is written, so an empty text still ends.
            ++count;
            SetPercent(start.progress, 20, 100, count * 100 / letters);
            if (count >= letters)
                break;
        }
    }
    SetPercent(start.progress, 0, 100, 101, "");
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    return !bAbort;
}
