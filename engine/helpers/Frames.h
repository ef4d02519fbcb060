// Frames: the inside of a frame of width b around an image, in one
// colour (the frame-type table's rectangle, oval and octagon). The DC's pen
// and brush are left as they were.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;

void FillFrameRectangle(CDC* dc, const SIZE* size, int b, COLORREF colour);
void FillFrameOval(CDC* dc, const SIZE* size, int b, COLORREF colour);
void FillFrameOctagon(CDC* dc, const SIZE* size, int b, COLORREF colour);
