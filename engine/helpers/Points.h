// Points and sizes: scaling, means, random jitter, the image point of
// normalised coordinates and reduced working sizes.
//
// Random numbers come from the program's generator, one draw per statement
// in the order documented here: a seed reproduces a picture only then.
#pragma once

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

// out[i] = in[i] * factor.
void ScalePoints(POINT* out, const POINT* in, unsigned count, int factor);
// The integer means of x and of y; (0, 0) for no points.
POINT GetMeanPoint(const POINT* points, unsigned count);
// x += RandomInt(-n, n), then y += RandomInt(-n, n).
void JitterPoint(POINT* point, int n);
// JitterPoint, then x kept within 0..width-1 and y within 0..height-1.
void JitterPointWithin(POINT* point, int n, const SIZE* size);
// a + RandomReal(-f, f) * a.
double VaryByFraction(double a, double f);
// The image point of u, v in -1..1 (u rightwards, v upwards):
// (w/2 + w/2 u, h/2 - h/2 v, 0).
CVec NormToImagePoint(double u, double v, const SIZE* size);

// The size divided by factor when both quotients exceed 20, else as it is.
SIZE GetReducedSize(const SIZE* size, int factor);
