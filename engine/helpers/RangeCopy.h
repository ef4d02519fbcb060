// Copies one canvas into another where a force field lies in a range: what
// posterising effects lay their patterns through, in place of a one-bit
// mask and a transparent blit.
#pragma once

#include "platform/sys/WinTypes.h"

class CDADC;

// For every field pixel (x, y) with low <= v <= high, the scale x scale
// block at (x scale, y scale) of source replaces that of dest. Both
// canvases are scale times the field's size. Stops after the row during
// which bAbort was raised.
void CopyWhereInRange(CDADC& dest, const CDADC& source, const BYTE* field, const SIZE& size, int scale, int low,
                      int high);
