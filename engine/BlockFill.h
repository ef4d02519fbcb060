// Pixel effects compute one colour per input pixel and draw it as an A x A
// block of the filter canvas (A = GetAALevel). These write a whole row or
// column of such colours at once, straight into canvas memory.
#pragma once

#include "platform/sys/WinTypes.h"

class CDADC;

// Input row y of width colours (blue, green, red bytes) as blocks: filter
// rows scale*y .. scale*y + scale - 1. The filter canvas is scale times the
// input in both directions.
void PutBlockRow(CDADC& filter, int y, const BYTE* bgr, int width, int scale);
// Input column x of height colours as blocks: filter columns scale*x ..
// scale*x + scale - 1.
void PutBlockColumn(CDADC& filter, int x, const BYTE* bgr, int height, int scale);
