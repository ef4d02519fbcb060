// One-bit masks and the blits through them: a monochrome memory context
// (a cleared bit black, a set bit white), marked from a force-field range,
// and the copy of one canvas into another only where the mask is black.
// Posterising effects build their pictures band by band this way. Also the
// grey levels that split the intensities into such bands.
#pragma once

#include "platform/sys/WinTypes.h"

class CBitmap;
class CDADC;
class CDC;

// A new memory context holding a new monochrome bitmap of the size, all
// black; *previous receives the bitmap the context held before, which
// Delete1bppDC selects back. Null after a level-1 message when the bitmap
// cannot be made (nothing stays allocated).
CDC* Create1bppDC(CBitmap** previous, const SIZE* size);
// Selects previous back into the context, deletes the mask bitmap and the
// context. False when the bitmap could not be deleted (both are freed all
// the same).
bool Delete1bppDC(CDC* mask, CBitmap* previous);

// Paints the mask white over scale times the field's size, then black the
// scale x scale block of every field pixel whose value v has
// low <= v <= high (so low > high leaves it white). Stops after the column
// during which bAbort was raised. A missing mask or field is reported in a
// message box and nothing is drawn.
void SetMaskForRange(CDC* mask, unsigned low, unsigned high, const BYTE* field, const SIZE* size, int scale);

// The source copied into the destination (both whole, from the origin)
// where the mask is black; the destination kept where it is white. False
// after a level-1 message for a missing canvas or mask, or canvases of
// different sizes.
bool TransparentBlit(CDADC* destination, const CDADC* source, const CDC* mask);

// n grey levels in two linear runs around the centre (held within
// low..high first): entries 0 .. n/2 - 1 start at trunc(255 c / (n/2)) and
// grow by (c - c / (n/2)) 255 each, entries n/2 .. n - 1 start at
// trunc(255 b), b = c (1 / (n - n/2) + 1), and grow by (1 - b) 255 each;
// each entry truncated. For n = 4: about c/2, c, 1.5c and 1, times 255 (the
// third above 255 when c is above two thirds).
void MakeLevelTable(int* levels, unsigned n, double centre, double low, double high);
