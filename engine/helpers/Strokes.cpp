/*
 * Derives a stroke's end points from its centre, angle and length and draws that one line on a DC
 * and a vector writer alike, so both outputs get the same ends; also gives a point's angle around
 * a centre.
 */
#include "engine/helpers/Strokes.h"

#include <cmath>

#include "imaging/PsOp.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

void GetStrokeEnds(const CStroke& stroke, POINT* from, POINT* to)
{
    // Example: angle 0, length 10 gives dx 0 and dy 5, widened to the ends (x-1, y-5) and (x+1,
    // y+5).
    int dx = TruncToInt(std::sin(stroke.angle) * stroke.length) / 2;
    const int dy = TruncToInt(std::cos(stroke.angle) * stroke.length) / 2;
    // Never a single point: a stroke too short in either direction widens.
    if (dx == 0 || dy == 0)
        ++dx;
    *from = POINT(stroke.x - dx, stroke.y - dy);
    *to = POINT(stroke.x + dx, stroke.y + dy);
}

void DrawStroke(const CStroke* stroke, CDC* dc, CPsOp* ps)
{
    if (!stroke)
        return;
    POINT from, to;
    GetStrokeEnds(*stroke, &from, &to);
    if (dc) {
        dc->MoveTo(from);
        dc->LineTo(to);
    }
    if (ps)
        ps->WriteLine(from.x, from.y, to.x, to.y);
}

double GetAngleToPoint(POINT p, POINT c)
{
    return std::atan2(static_cast<double>(c.y) - p.y, static_cast<double>(p.x) - c.x);
}
