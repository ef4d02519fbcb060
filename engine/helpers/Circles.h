// Circles: random circles that do not overlap, and a canvas seen
// reflected in a circle.
//
// Random numbers come from the program's generator, one draw per statement
// in the order documented here: a seed reproduces a picture only then.
#pragma once

#include <vector>

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

class CDADC;

struct CCircleRecord {
    double radius = 0.0;
    CVec centre;
};
// Up to *count circles inside the area that do not overlap (they may
// touch), tried at radii from r0 shrinking by 0.95 down to r0 / 5, each
// radius varied by the fraction f; *count becomes the number placed.
std::vector<CCircleRecord> MakeRandomCircles(int* count, const SIZE* size, double r0, double f);

// The canvas's pixel at (x, y), or, beyond the radius from the centre, the
// pixel mirrored back across the circle along its ray (read clamped).
COLORREF GetPixelReflectedInCircle(int x, int y, const CVec& centre, const CDADC* canvas, double radius);
