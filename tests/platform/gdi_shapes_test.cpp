// Shapes: polygons, ellipses, rectangles and rounded rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "imaging/Random.h"
#include "support/TestCanvas.h"

namespace {

// White and red differ, so a pixel's colour tells whether the pen or the brush set it.
constexpr COLORREF kPenColour = RGB(255, 255, 255);
constexpr COLORREF kBrushColour = RGB(255, 0, 0);

// Point in polygon by counting the edges that cross row y at or left of x,
// each edge taken over the rows top <= y < bottom: odd (ALTERNATE) or a
// non-zero sum of directions (WINDING).
bool ReferenceInside(const std::vector<POINT>& polygon, int x, int y, int mode)
{
    // count serves ALTERNATE and winding serves WINDING; both are kept so one pass answers either
    // mode.
    int count = 0, winding = 0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const POINT a = polygon[i], b = polygon[(i + 1) % n];
        // A horizontal edge crosses no row in a half-open span and would give dy = 0 below, so it
        // is skipped.
        if (a.y == b.y)
            continue;
        const POINT top = a.y < b.y ? a : b, bottom = a.y < b.y ? b : a;
        // Each edge spans its top row but not its bottom row, so a vertex shared by two edges is
        // counted once, and the last row of a shape is left out.
        if (y < top.y || y >= bottom.y)
            continue;
        // dy is always positive here, because the edge was ordered top to bottom.
        const long long dy = bottom.y - top.y, dx = bottom.x - top.x;
        // The crossing at row y is top.x + (y - top.y) * dx / dy, so both sides are multiplied by
        // dy to stay in integers. For the square 2..12 at row 7, pixel 11 sees only the left edge
        // (2 <= 11) and is inside, while pixel 12 also sees the right edge (12 <= 12), giving an
        // even count that puts it outside.
        if (static_cast<long long>(top.x) * dy + (y - top.y) * dx <= static_cast<long long>(x) * dy) {
            ++count;
            // A downward edge (b below a) adds one and an upward edge subtracts one.
            winding += b.y > a.y ? 1 : -1;
        }
    }
    return mode == WINDING ? winding != 0 : (count & 1) != 0;
}

// A canvas with a white one-pixel pen and a red brush, or the stock null pen.
struct ShapeCanvas : TestCanvas {
    // The TestCanvas base is built first and the pen and brush members next, so both exist by the
    // time the body selects them. Passing outline = false selects the stock null pen, so only the
    // brush paints.
    explicit ShapeCanvas(int size, bool outline = true) : TestCanvas(size, size)
    {
        if (outline)
            dc.SelectObject(&pen);
        else
            dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(&brush);
    }
    CPen pen{PS_SOLID, 1, kPenColour};
    CBrush brush{kBrushColour};
};

// Each pixel is compared with its mirror about both centre lines of box. For box 3..20, x = 3
// pairs with 3 + 20 - 1 - 3 = 19.
bool MirrorSymmetric(const TestCanvas& c, const RECT& box)
{
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const int mx = box.left + box.right - 1 - x, my = box.top + box.bottom - 1 - y;
            if (c.At(x, y) != c.At(mx, y) || c.At(x, y) != c.At(x, my))
                return false;
        }
    return true;
}

}  // namespace

TEST(GdiShapes, APolygonFillTakesTheTopAndLeftEdgesAndLeavesTheOthers)
{
    ShapeCanvas c(16, false);
    const POINT square[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    ASSERT_TRUE(c.dc.Polygon(square, 4));
    // With no pen the fill covers pixels 2..11 on both axes, which is 10 x 10 = 100, and leaves
    // out the right and bottom edges at 12.
    EXPECT_EQ(c.Extent(), RECT(2, 2, 12, 12));
    EXPECT_EQ(c.Count(kBrushColour), 100);

    // With a pen the outline runs through the corner pixels themselves.
    ShapeCanvas outlined(16);
    outlined.dc.Polygon(square, 4);
    EXPECT_EQ(outlined.Extent(), RECT(2, 2, 13, 13));
    EXPECT_EQ(outlined.At(12, 7), kPenColour);
    EXPECT_EQ(outlined.At(2, 7), kPenColour);
    EXPECT_EQ(outlined.At(7, 7), kBrushColour);
    // The pen draws the ring of an 11 x 11 square from 2 to 12: 4 * 11 - 4 = 40 pixels.
    EXPECT_EQ(outlined.Count(kPenColour), 40);
}

TEST(GdiShapes, APolygonFillCoversExactlyThePixelsWhoseCentresLieInside)
{
    // A fixed seed makes every trial the same on each run.
    SeedRandom(11);
    for (int trial = 0; trial < 40; ++trial) {
        const int n = RandomInt(3, 9);
        std::vector<POINT> polygon;
        for (int i = 0; i < n; ++i) {
            // The vertices range past the 40-pixel canvas on all sides, so the fill is also tested
            // against the canvas edge and on edges that cross one another.
            const int x = RandomInt(-8, 47);
            const int y = RandomInt(-8, 47);
            polygon.push_back(POINT(x, y));
        }
        for (int mode : {ALTERNATE, WINDING}) {
            ShapeCanvas c(40, false);
            // SetPolyFillMode hands back the previous mode, and a fresh canvas starts in
            // ALTERNATE.
            EXPECT_EQ(c.dc.SetPolyFillMode(mode), ALTERNATE);
            c.dc.Polygon(polygon.data(), n);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(c.IsSet(x, y), ReferenceInside(polygon, x, y, mode))
                        << "trial " << trial << " mode " << mode << " at " << x << ',' << y << c.Picture();
        }
    }
}

TEST(GdiShapes, AnAlternateStarHasAHoleAndAWindingStarHasNone)
{
    const std::vector<POINT> star = StarPoints(20, 20, 18);
    ShapeCanvas alternate(40, false), winding(40, false);
    alternate.dc.Polygon(star.data(), 5);
    winding.dc.SetPolyFillMode(WINDING);
    winding.dc.Polygon(star.data(), 5);
    // The centre of the five-point star lies in the middle region: ALTERNATE leaves it empty and
    // WINDING fills it.
    EXPECT_FALSE(alternate.IsSet(20, 20));
    EXPECT_TRUE(winding.IsSet(20, 20));
    EXPECT_TRUE(alternate.IsSet(20, 6));  // near the top tip
    EXPECT_TRUE(winding.IsSet(20, 6));
    EXPECT_GT(winding.CountSet(), alternate.CountSet());
    // An unknown mode is refused with 0, and the mode stays as it was.
    EXPECT_EQ(winding.dc.SetPolyFillMode(7), 0);
    EXPECT_EQ(winding.dc.GetPolyFillMode(), WINDING);
}

TEST(GdiShapes, EllipsesStayInTheirBoxReachEachEdgeAndAreSymmetric)
{
    // The boxes include a single pixel, a 2 x 1 box, a circle and thin boxes in both directions.
    const RECT boxes[] = {{3, 4, 20, 15}, {2, 2, 3, 3},  {5, 5, 7, 6},   {1, 1, 40, 40},
                          {1, 1, 41, 41}, {0, 5, 41, 9}, {10, 0, 12, 40}, {0, 0, 44, 30}};
    for (const RECT& box : boxes) {
        SCOPED_TRACE(::testing::Message() << box.left << ',' << box.top << ',' << box.right << ',' << box.bottom);
        ShapeCanvas c(48), inverted(48), unoutlined(48, false);
        c.dc.Ellipse(&box);
        // The corners are passed in reverse order; the pixels must match, so the corners are put
        // back in order before drawing.
        inverted.dc.Ellipse(box.right, box.bottom, box.left, box.top);
        unoutlined.dc.Ellipse(&box);
        EXPECT_EQ(c.Extent(), box) << c.Picture();
        EXPECT_TRUE(MirrorSymmetric(c, box)) << c.Picture();
        EXPECT_EQ(c.Snapshot(), inverted.Snapshot());
        // The pen takes exactly the pixels at the shape's border.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                // The pen changes the colour of the edge pixels but does not add or remove
                // coverage.
                EXPECT_EQ(unoutlined.IsSet(x, y), c.IsSet(x, y));
                if (!c.IsSet(x, y))
                    continue;
                const bool border =
                    !c.IsSet(x - 1, y) || !c.IsSet(x + 1, y) || !c.IsSet(x, y - 1) || !c.IsSet(x, y + 1);
                EXPECT_EQ(c.At(x, y), border ? kPenColour : kBrushColour) << x << ',' << y;
            }
    }
    // A circle is also symmetric about its diagonal and has the area of one.
    ShapeCanvas circle(48, false);
    circle.dc.Ellipse(4, 4, 44, 44);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            EXPECT_EQ(circle.IsSet(x, y), circle.IsSet(y, x));
    // A radius-20 circle has an area of about 1256.6 pixels, and the test allows 20 pixels of
    // difference.
    EXPECT_NEAR(circle.CountSet(), 3.14159265359 * 20 * 20, 20);
}

TEST(GdiShapes, RingsOfATwoPixelPenOneRadiusApartLeaveNoGaps)
{
    // Circles, as the soft masks draw them.
    TestCanvas circles(80, 80);
    CPen pen(PS_SOLID, 2, kPenColour);
    circles.dc.SelectObject(&pen);
    circles.dc.SelectStockObject(NULL_BRUSH);
    // Concentric circles, one pixel of radius apart, drawn with a pen two pixels wide and no fill.
    for (int r = 4; r <= 30; ++r)
        circles.dc.Ellipse(40 - r, 40 - r, 40 + r, 40 + r);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            // The box 40-r..40+r covers pixels 40-r to 39+r, whose middle is at 39.5.
            const double d = std::hypot(x - 39.5, y - 39.5);
            // Between the innermost ring (r = 4) and the outermost (r = 30) every pixel must be
            // covered, and nothing may lie beyond the outer ring plus the pen.
            if (d > 3.5 && d < 30.5) {
                EXPECT_TRUE(circles.IsSet(x, y)) << x << ',' << y;
            }
            if (d > 31.5) {
                EXPECT_FALSE(circles.IsSet(x, y)) << x << ',' << y;
            }
        }

    // Ellipses growing by two pixels a side in x and one in y.
    TestCanvas rings(80, 80);
    rings.dc.SelectObject(&pen);
    rings.dc.SelectStockObject(NULL_BRUSH);
    ShapeCanvas inner(80, false), outer(80, false);
    for (int k = 0; k <= 12; ++k) {
        // At k = 0 the box is 34..46 by 37..43, and at k = 12 it is 10..70 by 25..55.
        const RECT box(34 - 2 * k, 37 - k, 46 + 2 * k, 43 + k);
        rings.dc.Ellipse(&box);
        if (k == 0)
            inner.dc.Ellipse(&box);
        if (k == 12)
            outer.dc.Ellipse(&box);
    }
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (outer.IsSet(x, y) && !inner.IsSet(x, y)) {
                EXPECT_TRUE(rings.IsSet(x, y)) << x << ',' << y;
            }

    // One ring is as thick as the pen across each axis, on both sides.
    TestCanvas one(40, 40);
    one.dc.SelectObject(&pen);
    one.dc.SelectStockObject(NULL_BRUSH);
    one.dc.Ellipse(5, 5, 35, 35);
    // The middle of box 5..35 is 19.5, so row 19 meets the ring once in each half of the canvas.
    int left = 0, right = 0;
    for (int x = 0; x < 20; ++x)
        left += one.IsSet(x, 19);
    for (int x = 20; x < 40; ++x)
        right += one.IsSet(x, 19);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);
}

TEST(GdiShapes, RectanglesLeaveOutTheirRightAndBottomEdges)
{
    // inverted is drawn with its corners swapped and must produce the same pixels.
    ShapeCanvas c(20), inverted(20);
    c.dc.Rectangle(3, 4, 15, 12);
    inverted.dc.Rectangle(15, 12, 3, 4);
    EXPECT_EQ(c.Extent(), RECT(3, 4, 15, 12));
    EXPECT_EQ(c.Snapshot(), inverted.Snapshot());
    EXPECT_EQ(c.At(3, 8), kPenColour);
    EXPECT_EQ(c.At(14, 8), kPenColour);
    EXPECT_EQ(c.At(8, 4), kPenColour);
    EXPECT_EQ(c.At(8, 11), kPenColour);
    EXPECT_EQ(c.At(4, 5), kBrushColour);
    // The brush fills the inside of the pen's ring: x 4..13 and y 5..10, which is 10 x 6.
    EXPECT_EQ(c.Count(kBrushColour), 10 * 6);

    // A wide pen is centred on the outer pixel edges, with round corners.
    ShapeCanvas wide(20);
    CPen pen(PS_SOLID, 4, kPenColour);
    wide.dc.SelectObject(&pen);
    wide.dc.Rectangle(3, 4, 15, 12);
    for (int x = 0; x < 20; ++x) {
        // The outer edges lie at x = 3 and x = 15. A pen 4 wide centred on them covers 1..4 and
        // 13..16, the brush fills 5..12, and the black background shows outside.
        const COLORREF expected = x >= 1 && x <= 4   ? kPenColour
                                  : x >= 13 && x <= 16 ? kPenColour
                                  : x > 4 && x < 13    ? kBrushColour
                                                       : RGB(0, 0, 0);
        EXPECT_EQ(wide.At(x, 8), expected) << x;
    }
    EXPECT_TRUE(MirrorSymmetric(wide, RECT(1, 2, 17, 14)));
    // The corner pixel stays clear because the wide pen's corners are round.
    EXPECT_FALSE(wide.IsSet(1, 2));
    EXPECT_TRUE(wide.IsSet(2, 2));
    EXPECT_EQ(wide.Extent(), RECT(1, 2, 17, 14));
}

TEST(GdiShapes, RoundedRectanglesLieBetweenTheirRectangleAndTheirEllipse)
{
    ShapeCanvas rounded(40), square(40), zero(40), ellipse(40), full(40);
    rounded.dc.RoundRect(2, 3, 36, 25, 12, 8);
    square.dc.Rectangle(2, 3, 36, 25);
    zero.dc.RoundRect(2, 3, 36, 25, 0, 0);
    ellipse.dc.Ellipse(2, 3, 36, 25);
    const RECT box(2, 3, 36, 25);
    // The corner size 34 x 22 equals the box's width (36 - 2) and height (25 - 3), so the corners
    // form a whole ellipse.
    full.dc.RoundRect(&box, POINT(34, 22));
    EXPECT_EQ(zero.Snapshot(), square.Snapshot());
    EXPECT_EQ(full.Snapshot(), ellipse.Snapshot());
    EXPECT_EQ(rounded.Extent(), box);
    EXPECT_TRUE(MirrorSymmetric(rounded, box));
    // The corner pixel is cut away by the rounding, while the middles of the left and top edges
    // keep the pen.
    EXPECT_FALSE(rounded.IsSet(2, 3));
    EXPECT_EQ(rounded.At(2, 14), kPenColour);
    EXPECT_EQ(rounded.At(18, 3), kPenColour);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (ellipse.IsSet(x, y)) {
                EXPECT_TRUE(rounded.IsSet(x, y));
            }
            if (rounded.IsSet(x, y)) {
                EXPECT_TRUE(square.IsSet(x, y));
            }
        }
}

TEST(GdiShapes, EmptyBoxesDrawNothingEvenWithAWidePen)
{
    ShapeCanvas c(20);
    CPen pen(PS_SOLID, 6, kPenColour);
    c.dc.SelectObject(&pen);
    // Each box has zero width or zero height.
    c.dc.Ellipse(5, 5, 5, 10);
    c.dc.Rectangle(3, 3, 9, 3);
    c.dc.RoundRect(4, 4, 4, 4, 2, 2);
    EXPECT_EQ(c.CountSet(), 0);
    // A null point array and a single point are both refused.
    EXPECT_FALSE(c.dc.Polygon(nullptr, 3));
    const POINT one[] = {{3, 3}};
    EXPECT_FALSE(c.dc.Polygon(one, 1));
}
