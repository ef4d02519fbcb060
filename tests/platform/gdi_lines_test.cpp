// Lines and curves: cosmetic and geometric pens, polylines, Bezier curves
// and arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/TestCanvas.h"

namespace {

constexpr COLORREF kInk = RGB(255, 255, 255);

struct Segment {
    int x0, y0, x1, y1;
};

// Distance from (px, py) to the segment a-b.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

double DistanceToPolyline(double px, double py, const std::vector<POINT>& points)
{
    double best = 1e300;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        best = std::fmin(best, DistanceToSegment(px, py, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y));
    return best;
}

void UsePen(TestCanvas& c, CPen& pen) { c.dc.SelectObject(&pen); }

}  // namespace

TEST(GdiLines, ACosmeticLineCoversOnePixelPerStepAndLeavesOutItsLastPixel)
{
    const Segment cases[] = {
        {2, 5, 17, 5},  {17, 5, 2, 5},  {5, 2, 5, 17},   {5, 17, 5, 2},  {2, 2, 17, 17},
        {17, 2, 2, 17}, {1, 3, 18, 9},  {18, 9, 1, 3},   {3, 1, 9, 18},  {9, 18, 3, 1},
        {1, 16, 18, 12}, {4, 4, 5, 5},  {10, 10, 11, 10},
    };
    for (int width : {0, 1}) {
        for (const Segment& s : cases) {
            TestCanvas c(20, 20);
            CPen pen(PS_SOLID, width, kInk);
            UsePen(c, pen);
            EXPECT_EQ(c.dc.MoveTo(s.x0, s.y0), POINT(0, 0));
            ASSERT_TRUE(c.dc.LineTo(s.x1, s.y1));
            EXPECT_EQ(c.dc.GetCurrentPosition(), POINT(s.x1, s.y1));
            const int dx = std::abs(s.x1 - s.x0), dy = std::abs(s.y1 - s.y0);
            const bool xMajor = dx >= dy;
            SCOPED_TRACE(::testing::Message() << s.x0 << ',' << s.y0 << " -> " << s.x1 << ',' << s.y1 << c.Picture());
            EXPECT_EQ(c.CountSet(), std::max(dx, dy));
            EXPECT_TRUE(c.IsSet(s.x0, s.y0));
            EXPECT_FALSE(c.IsSet(s.x1, s.y1));
            // One pixel per step of the major axis, each within half a
            // pixel of the exact line.
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    if (c.IsSet(x, y)) {
                        const double along = xMajor ? (x - s.x0) / double(s.x1 - s.x0) : (y - s.y0) / double(s.y1 - s.y0);
                        const double exact = xMajor ? s.y0 + along * (s.y1 - s.y0) : s.x0 + along * (s.x1 - s.x0);
                        EXPECT_LE(std::fabs((xMajor ? y : x) - exact), 0.5) << x << ',' << y;
                    }
        }
    }
}

TEST(GdiLines, LinesFromFarOffTheCanvasAreClippedWithoutLosingTheirPath)
{
    TestCanvas c(40, 30);
    CPen pen(PS_SOLID, 1, kInk);
    UsePen(c, pen);
    c.dc.MoveTo(-1000000000, -1000000000);
    c.dc.LineTo(1000000000, 1000000000);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(c.IsSet(i, i)) << i;
    EXPECT_EQ(c.CountSet(), 30);

    // A shallow line crossing the canvas from a billion pixels away: one
    // pixel per column, on the nearest row.
    c.Clear(c.Background());
    const double x0 = -900000000, y0 = -300000000 + 15, x1 = 1200000000, y1 = 400000000 + 15;
    c.dc.MoveTo(-900000000, -300000000 + 15);
    c.dc.LineTo(1200000000, 400000000 + 15);
    for (int x = 0; x < 40; ++x) {
        const double exact = y0 + (x - x0) * (y1 - y0) / (x1 - x0);
        int found = 0;
        for (int y = 0; y < 30; ++y)
            if (c.IsSet(x, y)) {
                ++found;
                EXPECT_LE(std::fabs(y - exact), 0.5) << x;
            }
        EXPECT_EQ(found, 1) << x;
    }
    // Entirely outside, or touching only far away: nothing.
    c.Clear(c.Background());
    c.dc.MoveTo(-5, -5);
    c.dc.LineTo(-5, 1000000);
    c.dc.MoveTo(2147483647, -2147483647 - 1);
    c.dc.LineTo(-2147483647 - 1, 2147483647);
    EXPECT_TRUE(c.GuardsIntact());
}

TEST(GdiLines, AWidePenIsCentredOnItsPathWithRoundCaps)
{
    // Horizontal and vertical lines are exactly as thick as the pen.
    for (int width : {2, 3, 4, 7}) {
        TestCanvas c(60, 60);
        CPen pen(PS_SOLID, width, kInk);
        UsePen(c, pen);
        c.dc.MoveTo(10, 20);
        c.dc.LineTo(40, 20);
        c.dc.MoveTo(30, 30);
        c.dc.LineTo(30, 55);
        int rows = 0, columns = 0;
        for (int i = 0; i < 60; ++i) {
            rows += c.IsSet(25, i);
            columns += c.IsSet(i, 45);
        }
        EXPECT_EQ(rows, width) << width;
        EXPECT_EQ(columns, width) << width;
    }
    // Round caps: the end of a thick line is a half disc around its end
    // point, not a square.
    TestCanvas c(60, 60);
    CPen pen(PS_SOLID, 12, kInk);
    UsePen(c, pen);
    c.dc.MoveTo(15, 30);
    c.dc.LineTo(40, 30);
    EXPECT_TRUE(c.IsSet(45, 30));          // 5 beyond the end on the axis
    EXPECT_FALSE(c.IsSet(45, 25));         // 5 beyond and 5 aside: outside the disc
    EXPECT_TRUE(c.IsSet(40, 25));          // at the end, 5 aside
    EXPECT_FALSE(c.IsSet(47, 30));         // beyond the half width
    EXPECT_TRUE(c.IsSet(9, 30));
    EXPECT_FALSE(c.IsSet(10, 25));
    EXPECT_EQ(c.dc.GetCurrentPosition(), POINT(40, 30));
}

TEST(GdiLines, AWidePolylineCoversExactlyThePixelsWithinHalfItsWidth)
{
    // A sharp corner and a shallow one: the joins are round.
    const std::vector<POINT> path = {{5, 50}, {30, 8}, {36, 52}, {58, 40}, {20, 30}};
    for (int width : {2, 5, 9}) {
        TestCanvas c(64, 64);
        CPen pen(PS_SOLID, width, kInk);
        UsePen(c, pen);
        ASSERT_TRUE(c.dc.Polyline(path.data(), static_cast<int>(path.size())));
        const double h = width / 2.0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const double d = DistanceToPolyline(x, y, path);
                if (d < h - 1e-9) {
                    EXPECT_TRUE(c.IsSet(x, y)) << width << " at " << x << ',' << y;
                } else if (d > h + 1e-9) {
                    EXPECT_FALSE(c.IsSet(x, y)) << width << " at " << x << ',' << y;
                }
            }
    }
    TestCanvas c(8, 8);
    EXPECT_FALSE(c.dc.Polyline(nullptr, 3));
    EXPECT_FALSE(c.dc.Polyline(path.data(), 1));
    EXPECT_EQ(c.dc.GetCurrentPosition(), POINT(0, 0));
}

TEST(GdiLines, ACosmeticPolylineJoinsItsSegmentsAndLeavesOutTheLastPoint)
{
    TestCanvas c(20, 20);
    CPen pen(PS_SOLID, 0, kInk);
    UsePen(c, pen);
    const POINT path[] = {{2, 2}, {12, 2}, {12, 12}};
    c.dc.Polyline(path, 3);
    EXPECT_EQ(c.CountSet(), 20);
    EXPECT_TRUE(c.IsSet(12, 2));
    EXPECT_FALSE(c.IsSet(12, 12));
}

TEST(GdiLines, BezierCurvesPassThroughTheirEndsAndStayOnTheCurve)
{
    TestCanvas c(40, 40);
    CPen pen(PS_SOLID, 1, kInk);
    UsePen(c, pen);
    const POINT straight[] = {{2, 10}, {12, 10}, {22, 10}, {32, 10}};
    ASSERT_TRUE(c.dc.PolyBezier(straight, 4));
    EXPECT_EQ(c.CountSet(), 30);
    EXPECT_EQ(c.Extent(), RECT(2, 10, 32, 11));

    c.Clear(c.Background());
    const POINT curve[] = {{2, 35}, {2, 2}, {37, 2}, {37, 35}, {30, 38}, {10, 38}, {5, 36}};
    ASSERT_TRUE(c.dc.PolyBezier(curve, 7));
    EXPECT_TRUE(c.IsSet(2, 35));
    auto onCurve = [&](int x, int y) {
        double best = 1e300;
        for (int k = 0; k + 3 < 7; k += 3)
            for (int i = 0; i <= 2000; ++i) {
                const double t = i / 2000.0, u = 1 - t;
                const double bx = u * u * u * curve[k].x + 3 * u * u * t * curve[k + 1].x +
                                  3 * u * t * t * curve[k + 2].x + t * t * t * curve[k + 3].x;
                const double by = u * u * u * curve[k].y + 3 * u * u * t * curve[k + 1].y +
                                  3 * u * t * t * curve[k + 2].y + t * t * t * curve[k + 3].y;
                best = std::fmin(best, std::hypot(x - bx, y - by));
            }
        return best;
    };
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (c.IsSet(x, y)) {
                EXPECT_LE(onCurve(x, y), 1.5) << x << ',' << y;
            }
    EXPECT_TRUE(c.IsSet(20, 11) || c.IsSet(20, 10) || c.IsSet(20, 12));  // the top of the first arch

    EXPECT_FALSE(c.dc.PolyBezier(curve, 5));
    EXPECT_FALSE(c.dc.PolyBezier(curve, 1));
    EXPECT_EQ(c.dc.GetCurrentPosition(), POINT(0, 0));
}

TEST(GdiLines, AnArcRunsCounterClockwiseOnTheScreenAlongTheEllipseOutline)
{
    // The whole outline, for comparison.
    TestCanvas whole(44, 44);
    whole.dc.SelectStockObject(WHITE_PEN);
    whole.dc.SelectStockObject(NULL_BRUSH);
    whole.dc.Ellipse(2, 2, 43, 43);  // centre (22, 22)

    TestCanvas quarter(44, 44), rest(44, 44), full(44, 44);
    for (TestCanvas* c : {&quarter, &rest, &full})
        c->dc.SelectStockObject(WHITE_PEN);
    quarter.dc.MoveTo(7, 9);
    // From the ray to the right to the ray upwards: the upper right quarter.
    ASSERT_TRUE(quarter.dc.Arc(2, 2, 43, 43, 40, 22, 22, 3));
    EXPECT_EQ(quarter.dc.GetCurrentPosition(), POINT(7, 9));
    // From upwards round to the right again: the other three quarters.
    rest.dc.Arc(2, 2, 43, 43, 22, 3, 40, 22);
    // The same ray at both ends: the whole ellipse.
    full.dc.Arc(2, 2, 43, 43, 30, 10, 38, -2);
    EXPECT_EQ(full.Snapshot(), whole.Snapshot());

    int inQuarter = 0;
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 44; ++x) {
            if (quarter.IsSet(x, y)) {
                ++inQuarter;
                EXPECT_TRUE(x >= 22 && y <= 22) << x << ',' << y;
                EXPECT_TRUE(whole.IsSet(x, y));
            }
            if (whole.IsSet(x, y)) {
                EXPECT_TRUE(quarter.IsSet(x, y) || rest.IsSet(x, y)) << x << ',' << y;
            }
            if (quarter.IsSet(x, y) && rest.IsSet(x, y)) {
                EXPECT_TRUE(x == 22 || y == 22) << x << ',' << y;  // only on the shared rays
            }
        }
    EXPECT_NEAR(inQuarter * 4.0, whole.CountSet(), 8.0);
}

TEST(GdiLines, AWideArcIsPartOfTheWideRingWithRoundEnds)
{
    TestCanvas ring(60, 60), arc(60, 60);
    CPen pen(PS_SOLID, 6, kInk);
    ring.dc.SelectObject(&pen);
    ring.dc.SelectStockObject(NULL_BRUSH);
    ring.dc.Ellipse(10, 10, 50, 50);
    arc.dc.SelectObject(&pen);
    arc.dc.Arc(10, 10, 50, 50, 49, 29, 29, 49);  // right, then down: three quarters
    const double cx = 29.5, cy = 29.5;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            if (!arc.IsSet(x, y))
                continue;
            // Beyond the ring only within the caps: discs of radius 3
            // about the path's ends (49.5, 29.5) and (29.5, 49.5).
            const bool nearEnd = std::hypot(x - 49.5, y - cy) <= 3 || std::hypot(x - cx, y - 49.5) <= 3;
            EXPECT_TRUE(ring.IsSet(x, y) || nearEnd) << x << ',' << y;
        }
    // Counter-clockwise from the right: up, left, down; the lower right
    // quarter stays empty.
    EXPECT_FALSE(arc.IsSet(44, 39));
    EXPECT_TRUE(arc.IsSet(44, 20));
    EXPECT_TRUE(arc.IsSet(10, 29));
    EXPECT_TRUE(arc.IsSet(20, 45));
}

// The arc is the outline of its pen cut by the sector of its two rays, to
// the pixel: the sector rule of the platform, tested here point by point
// (doubled offsets from the centre; both rays belong to the sector), against
// the arc's row-by-row cut. Narrow sectors, wide ones, half turns, rays on
// the axes, rays through the centre and a box of odd and even sides.
TEST(GdiLines, AnArcKeepsExactlyTheOutlinePixelsInItsSector)
{
    struct Case {
        RECT box;
        POINT start, end;
        int penWidth;
    };
    const Case cases[] = {
        {{4, 6, 57, 51}, {56, 40}, {56, 20}, 1},     // a narrow piece about the right
        {{4, 6, 57, 51}, {56, 20}, {56, 40}, 1},     // all but that piece
        {{4, 6, 57, 51}, {0, 28}, {60, 28}, 1},      // a half turn through the centre row
        {{4, 6, 57, 51}, {30, 0}, {30, 60}, 1},      // a half turn down the centre column
        {{4, 6, 57, 51}, {30, 28}, {40, 2}, 1},      // a start on the centre: the ray to the right
        {{4, 6, 57, 51}, {11, 13}, {11, 13}, 1},     // one ray: the whole outline
        {{5, 5, 55, 55}, {54, 31}, {54, 25}, 1},     // even sides, a piece across the row axis
        {{5, 5, 55, 55}, {7, 6}, {53, 7}, 1},        // over a half turn, rays towards the corners
        {{3, 8, 58, 50}, {57, 42}, {57, 16}, 5},     // wide pens: the ring with round ends
        {{3, 8, 58, 50}, {2, 29}, {59, 30}, 6},
        {{3, 8, 58, 50}, {57, 16}, {57, 42}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "start " << k.start.x << ',' << k.start.y << " end " << k.end.x << ','
                                        << k.end.y << " pen " << k.penWidth);
        TestCanvas outline(62, 60), arc(62, 60);
        CPen pen(PS_SOLID, k.penWidth, kInk);
        outline.dc.SelectObject(&pen);
        outline.dc.SelectStockObject(NULL_BRUSH);
        outline.dc.Ellipse(&k.box);
        arc.dc.SelectObject(&pen);
        arc.dc.Arc(&k.box, k.start, k.end);

        using Wide = long long;
        const Wide cx = k.box.left + k.box.right - 1, cy = k.box.top + k.box.bottom - 1;
        Wide sx = 2 * Wide{k.start.x} - cx, sy = 2 * Wide{k.start.y} - cy;
        Wide ex = 2 * Wide{k.end.x} - cx, ey = 2 * Wide{k.end.y} - cy;
        if (sx == 0 && sy == 0)
            sx = 1;
        if (ex == 0 && ey == 0)
            ex = 1;
        auto ccw = [](Wide ax, Wide ay, Wide bx, Wide by) { return ay * bx - ax * by; };
        const Wide turn = ccw(sx, sy, ex, ey);
        auto inSector = [&](Wide px, Wide py) {
            if (turn > 0)
                return ccw(sx, sy, px, py) >= 0 && ccw(px, py, ex, ey) >= 0;
            if (turn < 0)
                return !(ccw(ex, ey, px, py) > 0 && ccw(px, py, sx, sy) > 0);
            return sx * ex + sy * ey > 0 || ccw(sx, sy, px, py) >= 0;
        };
        // The round ends of a wide pen reach beyond the outline near the
        // rays' ends; elsewhere the two must agree.
        auto nearRay = [&](int x, int y) {
            const double half = k.penWidth / 2.0 + 1;
            for (POINT r : {k.start, k.end}) {
                const double dx = 2.0 * r.x - cx, dy = 2.0 * r.y - cy;
                const double a = (k.box.right - k.box.left) / 2.0, b = (k.box.bottom - k.box.top) / 2.0;
                const double t = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
                if (std::hypot(x - (cx / 2.0 + t * dx), y - (cy / 2.0 + t * dy)) <= half)
                    return true;
            }
            return false;
        };
        int cut = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 62; ++x) {
                const bool expected = outline.IsSet(x, y) && inSector(2 * x - cx, 2 * y - cy);
                cut += expected;
                if (k.penWidth <= 1 || !nearRay(x, y)) {
                    EXPECT_EQ(arc.IsSet(x, y), expected) << x << ',' << y;
                } else if (expected) {
                    EXPECT_TRUE(arc.IsSet(x, y)) << x << ',' << y;
                }
            }
        EXPECT_GT(cut, 0);
    }
}
