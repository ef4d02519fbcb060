// Regions, clipping, and drawing far outside the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/TestCanvas.h"

namespace {

constexpr COLORREF kInk = RGB(255, 255, 255);

// Which pixels of a size x size canvas the region holds, by PtInRegion.
std::vector<bool> Members(const CRgn& region, int size)
{
    // Pixels are pushed row by row, at index y * size + x, the same order Painted uses, so the two
    // vectors compare directly.
    std::vector<bool> in;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            in.push_back(region.PtInRegion(x, y));
    return in;
}

std::vector<bool> Painted(const TestCanvas& c)
{
    std::vector<bool> in;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            in.push_back(c.IsSet(x, y));
    return in;
}

}  // namespace

TEST(GdiRegions, RegionsHoldTheSamePixelsAsTheFillsOfTheirShapes)
{
    CRgn rect, ellipse, alternate, winding;
    // Reversed corners normalise to x 3 to 12 and y 2 to 9, with the right and bottom edges left
    // out. So (3, 2) and (11, 8) are inside, while x = 12 and y = 9 are outside.
    ASSERT_TRUE(rect.CreateRectRgn(12, 9, 3, 2));  // normalised
    EXPECT_TRUE(rect.PtInRegion(3, 2));
    EXPECT_TRUE(rect.PtInRegion(POINT(11, 8)));
    EXPECT_FALSE(rect.PtInRegion(12, 5));
    EXPECT_FALSE(rect.PtInRegion(5, 9));

    const RECT box(3, 5, 35, 27);
    ASSERT_TRUE(ellipse.CreateEllipticRgnIndirect(&box));
    TestCanvas drawn(40, 40);
    drawn.dc.SelectStockObject(NULL_PEN);
    drawn.dc.Ellipse(&box);
    // The region must hold exactly the pixels an Ellipse with a null pen fills over the same box.
    EXPECT_EQ(Members(ellipse, 40), Painted(drawn));

    const std::vector<POINT> star = StarPoints(20, 20, 19);
    ASSERT_TRUE(alternate.CreatePolygonRgn(star.data(), 5, ALTERNATE));
    ASSERT_TRUE(winding.CreatePolygonRgn(star.data(), 5, WINDING));
    for (int mode : {ALTERNATE, WINDING}) {
        TestCanvas c(40, 40);
        c.dc.SelectStockObject(NULL_PEN);
        c.dc.SetPolyFillMode(mode);
        c.dc.Polygon(star.data(), 5);
        EXPECT_EQ(Members(mode == ALTERNATE ? alternate : winding, 40), Painted(c)) << mode;
    }
    EXPECT_FALSE(alternate.PtInRegion(20, 20));
    EXPECT_TRUE(winding.PtInRegion(20, 20));

    CRgn none, line;
    EXPECT_FALSE(none.PtInRegion(0, 0));
    // Two points make no area, so the region is refused and stays uncreated.
    EXPECT_FALSE(line.CreatePolygonRgn(star.data(), 2, ALTERNATE));
    EXPECT_FALSE(line.IsCreated());
}

TEST(GdiRegions, CombineRgnAppliesEachOperationPixelByPixel)
{
    CRgn a, b;
    a.CreateEllipticRgn(2, 2, 24, 20);
    b.CreateRectRgn(12, 8, 30, 28);
    const std::vector<bool> inA = Members(a, 32), inB = Members(b, 32);
    struct Case {
        int mode;
        bool (*rule)(bool, bool);
    };
    const Case cases[] = {
        {RGN_AND, [](bool p, bool q) { return p && q; }},  {RGN_OR, [](bool p, bool q) { return p || q; }},
        {RGN_XOR, [](bool p, bool q) { return p != q; }},  {RGN_DIFF, [](bool p, bool q) { return p && !q; }},
        {RGN_COPY, [](bool p, bool) { return p; }},
    };
    for (const Case& k : cases) {
        CRgn result;
        // With this ellipse and rectangle, all five modes must answer COMPLEXREGION. Each result
        // pixel must then follow the boolean rule applied to the two inputs' pixels.
        EXPECT_EQ(result.CombineRgn(&a, &b, k.mode), COMPLEXREGION) << k.mode;
        const std::vector<bool> in = Members(result, 32);
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_EQ(in[i], k.rule(inA[i], inB[i])) << k.mode << " at " << i % 32 << ',' << i / 32;
    }
    // A region may be combined into itself, and keeps what it was made of.
    CRgn c;
    c.CreateRectRgn(0, 0, 10, 10);
    CRgn d;
    d.CreateRectRgn(5, 5, 20, 20);
    // The AND of 0..10 and 5..20 is the square from 5 to 9, which is one rectangle. The result may
    // overwrite an operand.
    EXPECT_EQ(c.CombineRgn(&c, &d, RGN_AND), SIMPLEREGION);
    EXPECT_TRUE(c.PtInRegion(5, 5));
    EXPECT_FALSE(c.PtInRegion(4, 4));
    EXPECT_FALSE(c.PtInRegion(10, 10));
    d.DeleteObject();
    // Deleting d does not change c, so the combined region holds its own pixels.
    EXPECT_TRUE(c.PtInRegion(9, 9));
}

TEST(GdiRegions, CombineRgnAnswersTheTypeOfTheResult)
{
    CRgn left, right, overlap, unmade, result;
    left.CreateRectRgn(0, 0, 10, 10);
    right.CreateRectRgn(20, 0, 30, 10);
    overlap.CreateRectRgn(5, 0, 15, 10);
    EXPECT_EQ(result.CombineRgn(&left, &right, RGN_AND), NULLREGION);
    EXPECT_EQ(result.CombineRgn(&left, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(result.CombineRgn(&left, &overlap, RGN_OR), SIMPLEREGION);  // 0..15: one rectangle
    EXPECT_EQ(result.CombineRgn(&left, &right, RGN_OR), COMPLEXREGION);
    // A rectangle minus itself is empty. An uncreated operand or an unknown mode answers
    // RGN_ERROR.
    EXPECT_EQ(result.CombineRgn(&left, &left, RGN_DIFF), NULLREGION);
    EXPECT_EQ(result.CombineRgn(&left, &unmade, RGN_OR), RGN_ERROR);
    EXPECT_EQ(result.CombineRgn(&left, &right, 42), RGN_ERROR);
    EXPECT_FALSE(result.PtInRegion(0, 0));  // the last good result: empty
    // The planet shadow: a half cell with an ellipse taken out of it.
    CRgn half, ellipse, shadow;
    half.CreateRectRgn(10, 0, 24, 20);
    ellipse.CreateEllipticRgn(-30, -30, 60, 60);
    // The ellipse is centred at (15, 15) with radius 45. Even the far corner (24, 0) lies well
    // inside it, so nothing of the half cell is left.
    EXPECT_EQ(shadow.CombineRgn(&half, &ellipse, RGN_DIFF), NULLREGION);
}

TEST(GdiClip, EveryDrawingCallChangesNothingOutsideTheClip)
{
    using Draw = std::function<void(CDC&)>;
    const POINT zigzag[] = {{-5, 30}, {20, -4}, {33, 40}, {45, 2}};
    const POINT bezier[] = {{0, 40}, {0, -20}, {44, -20}, {44, 40}};
    // The calls reach off the canvas on purpose: negative coordinates, fills out to 100, and pixel
    // writes over the whole area.
    const std::vector<std::pair<std::string, Draw>> calls = {
        {"thin line", [](CDC& dc) { dc.MoveTo(-3, 14); dc.LineTo(44, 15); }},
        {"wide polyline", [&](CDC& dc) { CPen p(PS_SOLID, 7, kInk); CPen* o = dc.SelectObject(&p); dc.Polyline(zigzag, 4); dc.SelectObject(o); }},
        {"polygon", [&](CDC& dc) { dc.Polygon(zigzag, 4); }},
        {"ellipse", [](CDC& dc) { dc.Ellipse(-4, 3, 40, 44); }},
        {"rectangle", [](CDC& dc) { dc.Rectangle(1, 1, 39, 39); }},
        {"round rectangle", [](CDC& dc) { dc.RoundRect(0, 0, 40, 40, 9, 9); }},
        {"arc", [](CDC& dc) { CPen p(PS_SOLID, 4, kInk); CPen* o = dc.SelectObject(&p); dc.Arc(2, 2, 38, 38, 0, 0, 1, 0); dc.SelectObject(o); }},
        {"bezier", [&](CDC& dc) { dc.PolyBezier(bezier, 4); }},
        {"fill rect", [](CDC& dc) { CBrush b(kInk); const RECT r(-10, -10, 60, 60); dc.FillRect(&r, &b); }},
        {"solid rect", [](CDC& dc) { dc.FillSolidRect(-10, -10, 100, 100, kInk); }},
        {"pixels", [](CDC& dc) { for (int y = 0; y < 40; ++y) for (int x = 0; x < 40; ++x) dc.SetPixel(x, y, kInk); }},
    };
    const std::vector<POINT> star = StarPoints(20, 21, 19);
    CRgn clip;
    clip.CreatePolygonRgn(star.data(), 5, ALTERNATE);
    CPen pen(PS_SOLID, 1, RGB(0, 255, 0));
    CBrush brush(RGB(255, 0, 0));
    // Each call is drawn twice: once under the star clip alone, and once narrowed to rows 15 and
    // below. The narrowed clip must still be complex.
    for (bool narrowed : {false, true}) {
        for (const auto& [name, draw] : calls) {
            TestCanvas c(41, 40, RGB(20, 20, 20));
            // The pen and brush are selected afresh on each canvas. Lambdas that take their own
            // pen select the old one back before the local pen is destroyed.
            c.dc.SelectObject(&pen);
            c.dc.SelectObject(&brush);
            ASSERT_EQ(c.dc.SelectClipRgn(&clip), COMPLEXREGION);
            if (narrowed) {
                EXPECT_EQ(c.dc.IntersectClipRect(0, 15, 41, 40), COMPLEXREGION);
            }
            draw(c.dc);
            int changedInside = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 41; ++x) {
                    const bool visible = clip.PtInRegion(x, y) && (!narrowed || y >= 15);
                    if (!visible) {
                        ASSERT_FALSE(c.IsSet(x, y)) << name << " at " << x << ',' << y << c.Picture();
                    }
                    changedInside += visible && c.IsSet(x, y);
                }
            // Some visible pixel must change, so a call that draws nothing fails rather than
            // passes.
            EXPECT_GT(changedInside, 0) << name;
            EXPECT_TRUE(c.GuardsIntact()) << name;
        }
    }
}

TEST(GdiClip, PixelsOutsideTheClipReadAsInvalidAndTheClipCanBeRemoved)
{
    TestCanvas c(10, 10, RGB(1, 2, 3));
    EXPECT_EQ(c.dc.IntersectClipRect(2, 2, 6, 6), SIMPLEREGION);
    EXPECT_EQ(c.dc.GetPixel(3, 3), RGB(1, 2, 3));
    EXPECT_EQ(c.dc.GetPixel(7, 3), CLR_INVALID);
    EXPECT_EQ(c.dc.SetPixel(7, 3, kInk), CLR_INVALID);
    EXPECT_FALSE(c.dc.SetPixelV(1, 1, kInk));
    // The clip rectangle 2..6 and the rectangle 8..9 are disjoint, so the clip becomes empty:
    // every read is invalid and the fill changes nothing.
    EXPECT_EQ(c.dc.IntersectClipRect(8, 8, 9, 9), NULLREGION);
    EXPECT_EQ(c.dc.GetPixel(3, 3), CLR_INVALID);
    c.dc.FillSolidRect(0, 0, 10, 10, kInk);
    EXPECT_EQ(c.CountSet(), 0);
    // Passing nullptr removes the clip, which leaves the whole canvas, one rectangle.
    EXPECT_EQ(c.dc.SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_EQ(c.dc.GetPixel(7, 3), RGB(1, 2, 3));
    CRgn unmade;
    EXPECT_EQ(c.dc.SelectClipRgn(&unmade), RGN_ERROR);
    // A region that is one rectangle clips as a rectangle.
    CRgn square;
    square.CreateEllipticRgn(-1000, -1000, 1000, 1000);
    // Selecting a region object sets the clip. Cut to the canvas, the huge ellipse is the canvas
    // rectangle, hence SIMPLEREGION and a clip box of 0, 0, 10, 10.
    EXPECT_EQ(c.dc.SelectObject(&square), SIMPLEREGION);
    RECT box;
    c.dc.GetClipBox(&box);
    EXPECT_EQ(box, RECT(0, 0, 10, 10));
}

TEST(GdiClip, ShapesReachingFarOffTheCanvasAreCutToIt)
{
    TestCanvas c(31, 23, RGB(10, 10, 10));
    CBrush brush(kInk);
    c.dc.SelectObject(&brush);
    c.dc.SelectStockObject(NULL_PEN);
    // A huge ellipse around the canvas covers all of it.
    c.dc.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
    EXPECT_EQ(c.Count(kInk), 31 * 23);
    c.Clear(c.Background());
    // These corners are the int extremes.
    c.dc.Ellipse(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647);
    EXPECT_EQ(c.Count(kInk), 31 * 23);

    // A circle a million pixels wide whose right edge crosses the canvas.
    c.Clear(c.Background());
    // The radius is 1,000,000, centred at (15 - 1000000, 11), so the right edge lies at x = 15,
    // which is excluded. Eleven rows up, the edge moves in by only about 11² / 2,000,000 of a
    // pixel, so (0, 0) is still inside.
    c.dc.Ellipse(-2000000 + 15, 11 - 1000000, 15, 11 + 1000000);
    EXPECT_TRUE(c.IsSet(13, 11));
    EXPECT_FALSE(c.IsSet(15, 11));
    EXPECT_TRUE(c.IsSet(0, 0));

    // A triangle with corners a billion pixels away: half the canvas.
    c.Clear(c.Background());
    const POINT wedge[] = {{-1000000000, -1000000000}, {1000000000, 1000000000}, {-1000000000, 1000000000}};
    c.dc.Polygon(wedge, 3);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 31; ++x)
            ASSERT_EQ(c.IsSet(x, y), x < y) << x << ',' << y;  // the diagonal is a right edge

    // Pens and arcs through far points, and regions made of them.
    CPen wide(PS_SOLID, 9, kInk);
    c.dc.SelectObject(&wide);
    c.dc.MoveTo(1000000, -1000000000);
    c.dc.LineTo(-1000000000, 1000000);
    c.dc.Rectangle(-1000000000, -5, 1000000, 1000000000);
    c.dc.RoundRect(-1000000000, -1000000000, 1000000000, 1000000000, 1000000, 1000000);
    c.dc.Arc(-1000000000, -1000000000, 1000000000, 1000000000, 0, 0, 5, -1000000000);
    const POINT far[] = {{-1000000000, 5}, {1000000, -1000000000}, {2147483647, 2147483647}, {5, 1000000}};
    c.dc.PolyBezier(far, 4);
    c.dc.Polyline(far, 4);
    CRgn region;
    // Built from the same wedge, the region holds (3, 4) below the diagonal but not (3, 3) on it,
    // even at points near a billion.
    ASSERT_TRUE(region.CreatePolygonRgn(wedge, 3, WINDING));
    EXPECT_TRUE(region.PtInRegion(-999999999, 999999999));
    EXPECT_FALSE(region.PtInRegion(999999999, -999999999));
    EXPECT_TRUE(region.PtInRegion(3, 4));
    EXPECT_FALSE(region.PtInRegion(3, 3));
    EXPECT_EQ(c.dc.SelectClipRgn(&region), COMPLEXREGION);
    // Under the wedge clip, only pixels with x < y take the fill. So (3, 4) turns blue, and (4, 4)
    // on the diagonal reads invalid.
    c.dc.FillSolidRect(0, 0, 31, 23, RGB(0, 0, 255));
    EXPECT_EQ(c.dc.GetPixel(3, 4), RGB(0, 0, 255));
    EXPECT_EQ(c.dc.GetPixel(4, 4), CLR_INVALID);
    EXPECT_TRUE(c.GuardsIntact());
}

TEST(GdiClip, FilledSpansKeepToTheClipAndTheRasterOperation)
{
    TestCanvas c(10, 10, RGB(0, 0, 128));
    c.dc.IntersectClipRect(2, 2, 8, 8);
    // Going by the checks below, each entry is a row, then a start column, then an end column that
    // is excluded. Row 4 is cut to columns 2 to 7 by the clip.
    const gdi::SpanList spans = {
        {-1000000, -5, 50},  // a row far above the canvas
        {1, 0, 10},          // a row above the clip
        {4, -1000000, 1000000},
        {5, 3, 5},
        {5, 4, 6},  // overlapping the run before it
    };
    // R2_MERGEPEN ORs the colour into the pixel: (200, 0, 0) | (0, 0, 128) = (200, 0, 128). Column
    // 4 of row 5 is filled twice and gives the same value.
    c.dc.SetROP2(R2_MERGEPEN);
    c.dc.FillSpans(spans, RGB(200, 0, 0));
    EXPECT_TRUE(c.GuardsIntact());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inRow4 = y == 4 && x >= 2 && x < 8;
            const bool inRow5 = y == 5 && x >= 3 && x < 6;
            EXPECT_EQ(c.At(x, y), inRow4 || inRow5 ? RGB(200, 0, 128) : RGB(0, 0, 128));
        }
}
