// Straight strokes: their end points, drawing them on a canvas and into a
// vector file, and the angle of a point around a centre.
#pragma once

#include "platform/sys/WinTypes.h"

class CDC;
class CPsOp;

// A straight stroke centred on (x, y); angle 0 is vertical.
struct CStroke {
    int x = 0;
    int y = 0;
    double angle = 0.0;  // radians
    double length = 0.0; // pixels
};
// The stroke's two end points: half extents trunc(sin a * length) / 2 and
// trunc(cos a * length) / 2, the horizontal one grown by 1 when either is 0.
void GetStrokeEnds(const CStroke& stroke, POINT* from, POINT* to);
// The stroke with the DC's pen (move-to, line-to) and as a line of the
// writer; either may be null.
void DrawStroke(const CStroke* stroke, CDC* dc, CPsOp* ps);
// The angle of point p around centre c, y counted upwards:
// atan2(c.y - p.y, p.x - c.x).
double GetAngleToPoint(POINT p, POINT c);
