// Bands of colour drawn from a force field's values.
#pragma once

#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CDC;

// Fills the scale x scale block of every field value with
// MixColors(t^2, colourA, colourB), t rising from 0 at multiples of the
// period to 1 half-way between them. Shows the status text, reports progress
// after each row and stops when bAbort is raised. A null field is logged.
void DrawLevelsFromForceField(CDC* dc, int scale, int period, COLORREF colourA, COLORREF colourB,
                              const BYTE* field, const SIZE* size, ProgressValue* progress, int low, int high,
                              const char* status);
