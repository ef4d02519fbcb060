/*
 * Stateless helpers on points and sizes. JitterPoint and JitterPointWithin each make two random
 * draws per call and VaryByFraction one. The null-pointer early returns make no draws.
 */
#include "engine/helpers/Points.h"

#include "imaging/Random.h"

void ScalePoints(POINT* out, const POINT* in, unsigned count, int factor)
{
    if (!out || !in)
        return;
    for (unsigned i = 0; i < count; ++i) {
        out[i].x = in[i].x * factor;
        out[i].y = in[i].y * factor;
    }
}

POINT GetMeanPoint(const POINT* points, unsigned count)
{
    POINT mean(0, 0);
    if (!points || count == 0)
        return mean;
    // The sums are kept in 64 bits so that many large coordinates cannot overflow before the
    // division. The division truncates towards zero: x values -1 and -2 give -3 / 2 = -1.
    long long sx = 0, sy = 0;
    for (unsigned i = 0; i < count; ++i) {
        sx += points[i].x;
        sy += points[i].y;
    }
    mean.x = static_cast<LONG>(sx / count);
    mean.y = static_cast<LONG>(sy / count);
    return mean;
}

void JitterPoint(POINT* point, int n)
{
    if (!point)
        return;
    point->x += RandomInt(-n, n);
    point->y += RandomInt(-n, n);
}

void JitterPointWithin(POINT* point, int n, const SIZE* size)
{
    if (!point || !size)
        return;
    JitterPoint(point, n);
    // The clamp comes after the jitter: with width 100, x 98 moved by +5 becomes 103 and is then
    // kept at 99.
    if (point->x >= size->cx)
        point->x = size->cx - 1;
    if (point->x < 0)
        point->x = 0;
    if (point->y >= size->cy)
        point->y = size->cy - 1;
    if (point->y < 0)
        point->y = 0;
}

double VaryByFraction(double a, double f) { return a + RandomReal(-f, f) * a; }

CVec NormToImagePoint(double u, double v, const SIZE* size)
{
    const double halfW = size->cx / 2.0;
    const double halfH = size->cy / 2.0;
    return CVec(halfW + halfW * u, halfH - halfH * v, 0.0);
}

SIZE GetReducedSize(const SIZE* size, int factor)
{
    // A factor below 1 cannot reduce anything.
    if (factor < 1)
        return *size;
    const SIZE reduced(size->cx / factor, size->cy / factor);
    // Both quotients must exceed 20: 300 x 200 at factor 10 gives 30 x 20, so the full size comes
    // back.
    if (reduced.cx > 20 && reduced.cy > 20)
        return reduced;
    return *size;
}
