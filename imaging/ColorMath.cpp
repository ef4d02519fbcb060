/*
 * Colour arithmetic kept apart from the linear mixers: a mix whose weight follows a sine curve,
 * and conversion between colours and six-digit hex text. The mixer works channel by channel and
 * truncates each result toward zero. The hex reader edits the caller's string in place, because
 * white space is removed from it before any digit is read.
 */
#include "imaging/ColorMath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "imaging/Utils.h"

namespace {

BYTE MixChannel(double w, int a, int b)
{
    return static_cast<BYTE>(TruncToInt(w * a + (1.0 - w) * b));
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

COLORREF MixColorsSine(double t, COLORREF a, COLORREF b)
{
    // t is moved onto an angle d centred on zero. Beyond a quarter turn either side of zero the
    // weight is fixed at 0 or 1, and inside that range it rises as (sin d + 1) / 2, so t outside
    // 0..1 cannot overshoot.
    const double d = t * kHalfTurn - kQuarterTurn;
    double w;
    if (d < -kQuarterTurn)
        w = 0.0;
    else if (d > kQuarterTurn)
        w = 1.0;
    else
        w = (std::sin(d) + 1.0) / 2.0;
    // NaN fails both tests above and the clamp; treat it as no weight.
    w = std::isnan(w) ? 0.0 : std::clamp(w, 0.0, 1.0);
    return RGB(MixChannel(w, GetRValue(a), GetRValue(b)), MixChannel(w, GetGValue(a), GetGValue(b)),
               MixChannel(w, GetBValue(a), GetBValue(b)));
}

void ColorToHexText(std::string& out, COLORREF colour)
{
    // Red goes into the top byte of the number, so %06X prints red first: pure red gives "FF0000".
    const unsigned rgb = (static_cast<unsigned>(GetRValue(colour)) << 16) |
                         (static_cast<unsigned>(GetGValue(colour)) << 8) | GetBValue(colour);
    char text[16];
    std::snprintf(text, sizeof text, "%06X", rgb);
    out = text;
}

COLORREF HexTextToColor(std::string& text)
{
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    // Text that was empty, or held only white space, gives white.
    if (text.empty())
        return kWhite;
    size_t i = text[0] == '#' ? 1 : 0;
    // Digits build up until the first character that is not hex. Fewer than six digits fill from
    // blue upward: "#12G4" stops after "12" and gives blue 0x12 with red and green 0.
    unsigned long number = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            break;
        number = number * 16 + static_cast<unsigned>(digit);
        // The check runs after each digit, so a seventh significant digit returns white at once:
        // "1000000" goes past FFFFFF on its last digit.
        if (number > 0xFFFFFF)
            return kWhite;  // already too big; more digits only make it bigger
    }
    return RGB(static_cast<int>((number >> 16) & 0xFF), static_cast<int>((number >> 8) & 0xFF),
               static_cast<int>(number & 0xFF));
}
