/*
 * Tests CPolygon's vertex storage, geometry queries and transforms, and the gamma correction
 * helpers. MakePolygon adds vertices in order, and Square builds a square with a fixed winding.
 * MessageRecorder captures the boxes that vertex overflow and bad indexes raise.
 */
#include "imaging/Polygon.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "imaging/Utils.h"
#include "support/TestSupport.h"

namespace {

// Order matters, since edges join consecutive vertices and, because polygons start closed, the
// last vertex joins the first.
CPolygon MakePolygon(std::initializer_list<CVec> points)
{
    CPolygon p;
    for (const CVec& v : points)
        p.AddVertex(v);
    return p;
}

// (x, y) is the lower-left corner; the corners go up, right, then down.
CPolygon Square(double x, double y, double side)
{
    // Listed so that the outside lies to the left of each edge in x-right,
    // y-up terms, the order in which a shared corner meets both side tests.
    return MakePolygon({CVec(x, y, 0), CVec(x, y + side, 0), CVec(x + side, y + side, 0), CVec(x + side, y, 0)});
}

}  // namespace

TEST(Polygon, CapacityIsFourHundredVertices)
{
    MessageRecorder boxes;
    CPolygon p;
    // A new polygon is closed, on layer "0", and holds no vertices.
    EXPECT_TRUE(p.IsClosed());
    EXPECT_STREQ(p.GetLayer(), "0");
    for (unsigned i = 0; i < kMaxPolygonVertices; ++i)
        p.AddVertexXYZ(i, 0, 0);
    EXPECT_TRUE(boxes.messages.empty());
    // The 401st vertex is refused with a box, and the count stays at 400.
    p.AddVertexXYZ(999, 0, 0);
    EXPECT_EQ(p.GetNumVertices(), kMaxPolygonVertices);
    EXPECT_TRUE(boxes.Saw("AddVertex overflow error"));
    EXPECT_EQ(p.GetVertex(399).x, 399.0);
    // Index 400 is past the last vertex, so reading it shows a box and yields a zero vertex.
    EXPECT_EQ(p.GetVertex(400).x, 0.0);
    EXPECT_TRUE(boxes.Saw("AddVertex out of range error"));
    EXPECT_EQ(boxes.messages.back().caption, kProductCaption);
}

TEST(Polygon, OverlapCountsInsidePointsCrossingsAndTouching)
{
    struct Case {
        CPolygon a;
        CPolygon b;
        bool overlap;
        const char* what;
    };
    // Each pair is checked in both orders, so overlap must not depend on which polygon is asked.
    // Touching corners count, and an empty polygon never overlaps.
    const Case cases[] = {
        {Square(0, 0, 10), Square(10, 10, 10), true, "shared corner"},
        {Square(0, 0, 10), Square(20, 20, 10), false, "apart"},
        {Square(0, 0, 10), Square(2, 2, 3), true, "nested"},
        {Square(0, 0, 10), MakePolygon({CVec(-5, 5, 0), CVec(15, 5, 0), CVec(15, 6, 0), CVec(-5, 6, 0)}), true,
         "crossing bar, no vertex inside"},
        {CPolygon(), Square(0, 0, 10), false, "empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.what;
    }
}

TEST(Polygon, SelfIntersectionIgnoresTheClosingEdge)
{
    // These four points make a bow tie: edges 0-1 and 2-3 cross at (5,5).
    EXPECT_TRUE(MakePolygon({CVec(0, 0, 0), CVec(10, 10, 0), CVec(10, 0, 0), CVec(0, 10, 0)}).IsSelfIntersecting());
    EXPECT_FALSE(Square(0, 0, 10).IsSelfIntersecting());
    EXPECT_FALSE(MakePolygon({CVec(0, 0, 0)}).IsSelfIntersecting());
    // Only the closing edge crosses another one.
    EXPECT_FALSE(MakePolygon({CVec(0, 0, 0), CVec(10, 0, 0), CVec(10, 10, 0), CVec(20, 5, 0)}).IsSelfIntersecting());
}

TEST(Polygon, ExtentsCentreAndInsideTests)
{
    const CPolygon empty;
    // An empty polygon reports 1e20 minima and -1e20 maxima, and contains no point.
    EXPECT_EQ(empty.GetMin(0), 1e20);
    EXPECT_EQ(empty.GetMax(1), -1e20);
    EXPECT_FALSE(empty.IsPointInsideXY(0, 0));

    CPolygon p = MakePolygon({CVec(2, 1, 5), CVec(8, 1, 0), CVec(8, 4, 0), CVec(2, 4, -1)});
    // x 2..8 and y 1..4 give size (6,3) and centre (5,2.5). Although z spans -1..5, both report z
    // as 0.
    EXPECT_EQ(p.GetSize(), CVec(6, 3, 0));
    EXPECT_EQ(p.GetCenter(), CVec(5, 2.5, 0));
    EXPECT_EQ(p.GetMin(2), -1.0);
    EXPECT_TRUE(p.IsPointInsideXY(5, 2));
    // x = 9 lies beyond the maximum x of 8.
    EXPECT_FALSE(p.IsPointInside(CVec(9, 2, 0)));
    p.Offset(CVec(1, 1, 1));
    // Offset adds to every vertex, z included, so (2,1,5) becomes (3,2,6).
    EXPECT_EQ(p.GetVertex(0), CVec(3, 2, 6));
}

TEST(Polygon, ShrinkMovesVerticesTowardTheCentre)
{
    CPolygon p = MakePolygon({CVec(0, 0, 0), CVec(10, 0, 0), CVec(10, 10, 0), CVec(0, 10, 0)});
    // Each vertex moves the given distance toward the centre (5,5). For (0,0) that line is
    // diagonal, so x and y each grow by sqrt(0.5).
    p.Shrink(1);
    const double step = std::sqrt(0.5);
    EXPECT_NEAR(p.GetVertex(0).x, step, 1e-12);
    EXPECT_NEAR(p.GetVertex(0).y, step, 1e-12);
    EXPECT_NEAR(p.GetVertex(2).x, 10 - step, 1e-12);
    // A negative distance moves vertices outward and undoes the shrink.
    p.Shrink(-1);
    EXPECT_NEAR(p.GetVertex(2).y, 10, 1e-12);

    // A vertex at the centre has no direction and stays put.
    CPolygon withCentre = MakePolygon({CVec(0, 0, 0), CVec(10, 0, 0), CVec(5, 5, 0), CVec(10, 10, 0), CVec(0, 10, 0)});
    // The extents still span 0..10 on both axes, so the centre is (5,5), exactly the third vertex.
    withCentre.Shrink(2);
    EXPECT_EQ(withCentre.GetVertex(2), CVec(5, 5, 0));
}

TEST(Polygon, RotateAboutCenterKeepsTheCentre)
{
    CPolygon p = MakePolygon({CVec(0, 0, 0), CVec(4, 0, 0), CVec(4, 2, 0), CVec(0, 2, 0)});
    // The turn is about the extents' centre (2,1), so the 4 by 2 box becomes 2 by 4 around the
    // same point.
    p.RotateAboutCenter(kQuarterTurn);
    EXPECT_NEAR(p.GetCenter().x, 2.0, 1e-9);
    EXPECT_NEAR(p.GetCenter().y, 1.0, 1e-9);
    EXPECT_NEAR(p.GetSize().x, 2.0, 1e-9);
    EXPECT_NEAR(p.GetSize().y, 4.0, 1e-9);
    // (0, 0) is 2 left and 1 up of the centre; a quarter turn takes it to
    // 1 right and 2 up of it.
    EXPECT_NEAR(p.GetVertex(0).x, 3.0, 1e-9);
    EXPECT_NEAR(p.GetVertex(0).y, -1.0, 1e-9);
}

TEST(Gamma, TableFollowsTheCurveAndKeepsTheEnds)
{
    for (unsigned i = 0; i < 256; ++i) {
        // For 128 this is 256 * 0.5^(1/2.2), about 186.8, truncated to 186.
        const int expected = std::min(255, static_cast<int>(256.0 * std::pow(i / 256.0, 1.0 / 2.2)));
        ASSERT_EQ(GammaCorrect(i), expected) << i;
    }
    EXPECT_EQ(GammaCorrect(128), 186);
    EXPECT_EQ(GammaCorrect(0x1FF), 255);  // the low byte

    const CGamma gamma;
    EXPECT_EQ(gamma.m_Gamma, 2.2);
    COLORREF white = 0xFFFFFFFF;
    // All-ones input comes out as plain white, so bits above the three components are dropped.
    gamma.CorrectColor(&white);
    EXPECT_EQ(white, RGB(255, 255, 255));
    COLORREF black = RGB(0, 0, 0);
    gamma.CorrectColor(&black);
    EXPECT_EQ(black, 0u);
    COLORREF mixed = RGB(1, 128, 255);
    gamma.CorrectColor(&mixed);
    // Each component goes through the table alone: 1 maps to 20, 128 to 186 and 255 stays 255.
    EXPECT_EQ(mixed, RGB(20, 186, 255));
}
