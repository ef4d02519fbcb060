// Pure colour arithmetic that is neither drawing nor part of the linear
// mixing helpers: the sine-curve mix and colours written as hex text (the
// form dialogs show and users type).
#pragma once

#include <string>

#include "platform/sys/WinTypes.h"

// Mixes a and b with a weight that follows half a sine wave over t = 0..1:
// the weight of a is 0 at t = 0, 1/2 at t = 1/2 and 1 at t = 1.
COLORREF MixColorsSine(double t, COLORREF a, COLORREF b);

// Six upper-case hex digits, red first ("FF8000" for orange).
void ColorToHexText(std::string& out, COLORREF colour);
// Removes all white space from text itself, then reads it as six hex digits
// red first, with or without one leading '#'. Empty text and numbers above
// FFFFFF give white; reading stops at the first character that is not a hex
// digit, so text without digits gives black.
COLORREF HexTextToColor(std::string& text);
