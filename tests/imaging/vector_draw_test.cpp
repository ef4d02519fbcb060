// Drawing of polygons, background designs and DXF entities on a canvas.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "imaging/Bkg.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/DxfEntity.h"
#include "imaging/DxfFile.h"
#include "imaging/PackedDib.h"
#include "imaging/Polygon.h"
#include "imaging/Progress.h"
#include "imaging/PsOp.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "support/TestSupport.h"

namespace {

// Tests treat kBlack as the colour of a CDADC built from a SIZE alone, so untouched pixels are
// checked against it; the other colours are the pens, brushes and backgrounds whose pixels are
// then looked for.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Vertices are added in the order given and the polygon is closed unless false is passed, as the
// open hook test does.
CPolygon Outline(std::initializer_list<CVec> points, bool closed = true)
{
    CPolygon p;
    for (const CVec& v : points)
        p.AddVertex(v);
    p.SetClosed(closed);
    return p;
}

// Only the red channel is read, so this stands for a grey level only where a design runs between
// black and white; half way gives about 127.
int Grey(COLORREF c) { return GetRValue(c); }

// Only pixels outside r are compared, and the scan stops at the first one that differs from
// outside. The tests pass an empty RECT() to ask whether the whole canvas is still that colour.
bool OnlyInside(const CDADC& canvas, const RECT& r, COLORREF outside)
{
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            // Half-open bounds: RECT(10, 10, 50, 50) covers x and y from 10 to 49, so column 50
            // must keep the outside colour.
            const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (!in && canvas.m_pDC->GetPixel(x, y) != outside)
                return false;
        }
    return true;
}

// Selects a pen and a brush of the test's own and tells whether they are
// still selected afterwards.
class SelectionGuard {
public:
    // Selects the guard's own pen and brush before any drawing, so a call that swaps them and does
    // not put them back is caught by StillSelected.
    explicit SelectionGuard(CDC* dc) : m_pDC(dc)
    {
        m_pDC->SelectObject(&m_Pen);
        m_pDC->SelectObject(&m_Brush);
    }
    // Selecting a throwaway pen and brush returns whatever was selected, which is compared with
    // the guard's pair. The pair is selected again so the check can be repeated and the
    // temporaries are no longer selected when they are destroyed at the end of the call.
    bool StillSelected()
    {
        CPen otherPen(PS_SOLID, 1, kBlack);
        CBrush otherBrush(kBlack);
        const bool pen = m_pDC->SelectObject(&otherPen) == &m_Pen;
        const bool brush = m_pDC->SelectObject(&otherBrush) == &m_Brush;
        m_pDC->SelectObject(&m_Pen);
        m_pDC->SelectObject(&m_Brush);
        return pen && brush;
    }

private:
    // The guard owns the pen and brush it selects, so it must outlive every drawing call whose
    // selection it checks.
    CDC* m_pDC;
    CPen m_Pen{PS_SOLID, 1, RGB(1, 2, 3)};
    CBrush m_Brush{RGB(4, 5, 6)};
};

}  // namespace

// ---------------------------------------------------------------- polygons

TEST(DrawPolygon, ClosedShapesAreFilledOutlinedAndMirroredIntoTheWriter)
{
    TempDir dir;
    CDADC canvas(SIZE(40, 40));
    CDC* dc = canvas.m_pDC;
    SelectionGuard guard(dc);
    // The PostScript writer needs WriteHeader before drawing and WriteEndAndClose before the file
    // is read back below.
    CPsOp ps(dir.file("poly.ps").c_str(), SIZE(40, 40), 0);
    ps.WriteHeader();
    const CPolygon square = Outline({CVec(10, 10, 0), CVec(30, 10, 0), CVec(30, 30, 0), CVec(10, 30, 0)});
    // The asserts read this style as red outline, blue fill, line width 1, filled.
    DrawPolygon(dc, &ps, square, CPolyDrawStyle(kRed, kBlue, 1.0, true), CMatrix());
    ps.WriteEndAndClose();

    // The centre takes the fill, the left edge at x = 10 takes the outline, and (5, 5) outside the
    // square stays black.
    EXPECT_EQ(dc->GetPixel(20, 20), kBlue);
    EXPECT_EQ(dc->GetPixel(10, 20), kRed);
    EXPECT_EQ(dc->GetPixel(5, 5), kBlack);
    EXPECT_TRUE(guard.StillSelected());
    const std::string text = ReadWholeFile(dir.file("poly.ps"));
    // The fill is written first, in the brush colour blue as 0 0 1, and its path starts at the
    // first vertex (10, 10).
    const std::string fill = "0.000000 0.000000 1.000000 setrgbcolor\nnewpath\n10.000000 10.000000 moveto\n";
    EXPECT_NE(text.find("1.000000 setlinewidth\n" + fill), std::string::npos) << text;
    // The outline comes only after fill, in red, so it lies on top of the filled area.
    EXPECT_NE(text.find("    fill\n1.000000 0.000000 0.000000 setrgbcolor\nnewpath\n"), std::string::npos);
    EXPECT_NE(text.find("    stroke\n"), std::string::npos);
}

TEST(DrawPolygon, OpenShapesAreLinesEvenWhenAFillIsAsked)
{
    MessageRecorder boxes;
    CDADC canvas(SIZE(40, 40));
    CDC* dc = canvas.m_pDC;
    // Three vertices, left open: the segment from (30, 30) back to (10, 10) is not part of the
    // shape.
    const CPolygon hook = Outline({CVec(10, 10, 0), CVec(30, 10, 0), CVec(30, 30, 0)}, false);
    DrawPolygon(dc, nullptr, hook, CPolyDrawStyle(kRed, kBlue, 1.0, true), CMatrix());
    // Asking to fill an open shape is reported as a pending error, and the shape is still drawn as
    // lines.
    EXPECT_NE(gLogger.GetPendingError().find("Warning, trying to fill open polyline"), std::string::npos);
    EXPECT_EQ(dc->GetPixel(20, 10), kRed);
    // (25, 15) lies inside the triangle that closing and filling the hook would make.
    EXPECT_EQ(dc->GetPixel(25, 15), kBlack);  // hollow
    // (20, 20) lies on the missing diagonal from (30, 30) to (10, 10).
    EXPECT_EQ(dc->GetPixel(20, 20), kBlack);  // no closing edge

    CDADC untouched(SIZE(10, 10));
    // An empty polygon with a default style leaves every pixel of the canvas black.
    DrawPolygon(untouched.m_pDC, nullptr, CPolygon(), CPolyDrawStyle(), CMatrix());
    EXPECT_TRUE(OnlyInside(untouched, RECT(), kBlack));
}

TEST(DrawPolygon, TransformScalesTurnsAndMoves)
{
    CDADC canvas(SIZE(100, 100));
    const CPolygon unit = Outline({CVec(-0.5, -0.5, 0), CVec(0.5, -0.5, 0), CVec(0.5, 0.5, 0), CVec(-0.5, 0.5, 0)});
    // The unit square is scaled to 20 by 10, turned by kQuarterTurn and moved to (50, 50), so it
    // covers about x 45 to 55 and y 40 to 60.
    DrawPolygonTransformed(canvas.m_pDC, nullptr, unit, CPolyDrawStyle(kWhite, kWhite, 1.0, true), CVec(20, 10, 1),
                           kQuarterTurn, CVec(50, 50, 0));
    // Turned a quarter: 10 wide and 20 high about (50, 50).
    EXPECT_EQ(canvas.m_pDC->GetPixel(50, 42), kWhite);
    // x = 42 is left of the turned square; had the turn been skipped, the 20-wide square would
    // span x 40 to 60 and cover it.
    EXPECT_EQ(canvas.m_pDC->GetPixel(42, 50), kBlack);
    // One pixel of slack on each side allows for rounding at the edges.
    EXPECT_TRUE(OnlyInside(canvas, RECT(44, 39, 56, 61), kBlack));
}

TEST(SetPenAndBrush, ReplacesTheHeldPairAndHonoursTheStockNullBrush)
{
    CDADC canvas(SIZE(40, 40));
    CDC* dc = canvas.m_pDC;
    // Both pointers start null, so the first call has nothing to delete and must create a new pen
    // and brush.
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    SetPenAndBrush(&pen, PS_SOLID, 1, kRed, &brush, kBlue, dc);
    ASSERT_NE(pen, nullptr);
    ASSERT_NE(brush, nullptr);
    SetPenAndBrush(&pen, PS_SOLID, 1, kWhite, &brush, kRed, dc);  // the first pair is deleted
    // The ellipse uses the second pair: red brush inside, white pen on the edge at its top (10,
    // 0).
    dc->Ellipse(0, 0, 20, 20);
    EXPECT_EQ(dc->GetPixel(10, 10), kRed);
    EXPECT_EQ(dc->GetPixel(10, 0), kWhite);

    // The test owns what SetPenAndBrush leaves behind, so it deletes the brush itself before
    // putting the stock null brush in its slot.
    delete brush;
    brush = static_cast<CBrush*>(GetStockObject(NULL_BRUSH));
    SetPenAndBrush(&pen, PS_SOLID, 1, kBlue, &brush, kRed, dc);
    // A stock NULL_BRUSH in the slot is kept as it is rather than replaced by a new brush of kRed.
    EXPECT_EQ(brush, GetStockObject(NULL_BRUSH));
    dc->Ellipse(20, 20, 40, 40);
    EXPECT_EQ(dc->GetPixel(30, 30), kBlack);  // hollow
    EXPECT_EQ(dc->GetPixel(30, 20), kBlue);
    // The stock black pen is selected first so that the pen being deleted is no longer selected in
    // the context.
    dc->SelectStockObject(BLACK_PEN);
    delete pen;
}

TEST(PenAndBrush, TheContextsPenAndBrushComeBackWhenTheHolderEnds)
{
    CDADC canvas(SIZE(40, 20));
    CDC* dc = canvas.m_pDC;
    CPen red(PS_SOLID, 1, kRed);
    CBrush blue(kBlue);
    // These are the context's own pen and brush, which the holder must hand back when it ends.
    dc->SelectObject(&red);
    dc->SelectObject(&blue);
    {
        CPenAndBrush tools(dc);
        tools.Set(PS_SOLID, 1, kWhite, kWhite);
        tools.Set(PS_SOLID, 3, kBlue, kRed);  // the first pair is deleted
        dc->Ellipse(0, 0, 20, 20);
        // Only the second Set shows: red fill inside, blue three-pixel pen on the edge.
        EXPECT_EQ(dc->GetPixel(10, 10), kRed);
        EXPECT_EQ(dc->GetPixel(10, 0), kBlue);
    }
    // After the holder's scope ends, the red pen and blue brush are selected again.
    dc->Ellipse(20, 0, 40, 20);
    EXPECT_EQ(dc->GetPixel(30, 10), kBlue);
    EXPECT_EQ(dc->GetPixel(30, 0), kRed);
    {
        CPenAndBrush unused(dc);  // nothing made: nothing changes
    }
    // Selecting the stock black pen returns the pen that was selected, which must still be red,
    // and leaves red no longer selected when it is destroyed.
    EXPECT_EQ(dc->SelectObject(static_cast<CPen*>(GetStockObject(BLACK_PEN))), &red);
}

// ---------------------------------------------------------------- background designs

TEST(BkgDraw, FlatDesignFillsItsRectangleOnly)
{
    // A white background shows any pixel the design touches outside its rectangle.
    CDADC canvas(60, 60, kWhite);
    CBkg bkg;
    const RECT r(10, 10, 50, 50);
    bkg.DrawIntoDC(canvas.m_pDC, &r);
    // The default design is flat black; (49, 49) is the last pixel inside the rectangle.
    EXPECT_EQ(canvas.m_pDC->GetPixel(10, 10), kBlack);
    EXPECT_EQ(canvas.m_pDC->GetPixel(49, 49), kBlack);
    EXPECT_TRUE(OnlyInside(canvas, r, kWhite));
}

TEST(BkgDraw, LeftRightShadingRunsFromTheSecondColour)
{
    CDADC canvas(SIZE(100, 20));
    CBkg bkg;
    bkg.m_Geom = CBkg::kLeftRight;
    bkg.DrawIntoDADC(&canvas);
    EXPECT_EQ(canvas.m_pDC->GetPixel(0, 5), kWhite);
    // The expected weights are x / 101: x = 0 is fully the second colour, white, and x = 99 is 99
    // / 101 of the way to black. Row 19 shows the shade does not change with y.
    EXPECT_EQ(canvas.m_pDC->GetPixel(99, 19), MixColors(99.0 / 101.0, kBlack, kWhite));

    // A ripple below 0.5 is linear; from 0.5 on the weight follows a cosine.
    bkg.m_RippleFreq = 0.4;
    bkg.DrawIntoDADC(&canvas);
    // At 0.4 the weight is still linear: 50 / 101.
    EXPECT_EQ(canvas.m_pDC->GetPixel(50, 5), MixColors(50.0 / 101.0, kBlack, kWhite));
    bkg.m_RippleFreq = 0.5;
    bkg.DrawIntoDADC(&canvas);
    const double t = 50.0 / 101.0;
    // t is about 0.495; cos(0.5 × 0.495 × 2π) is about 0.016, so the weight is about 0.492 instead
    // of 0.495.
    EXPECT_EQ(canvas.m_pDC->GetPixel(50, 5), MixColors((1 - std::cos(0.5 * t * 6.28318530718)) / 2, kBlack, kWhite));
}

TEST(BkgDraw, UnknownGeometryIsReportedAndDrawnLeftRight)
{
    MessageRecorder boxes;
    CDADC expected(SIZE(30, 10)), got(SIZE(30, 10));
    CBkg bkg;
    bkg.m_Col1 = kRed;
    bkg.m_Geom = CBkg::kLeftRight;
    bkg.DrawIntoDADC(&expected);
    // 7 is none of the named geometries.
    bkg.m_Geom = 7;
    bkg.DrawIntoDADC(&got);
    // The message names the bad value, and the picture then matches the left-right drawing column
    // by column along row 3.
    EXPECT_TRUE(boxes.Saw("CBkg::DrawIntoDC, unrecognised bkg geom: 7"));
    for (int x = 0; x < 30; ++x)
        ASSERT_EQ(got.m_pDC->GetPixel(x, 3), expected.m_pDC->GetPixel(x, 3)) << x;
}

TEST(BkgDraw, TopBottomCirclesAndEllipsesShadeFromTheFirstColourInward)
{
    CDADC canvas(SIZE(101, 101));
    CDC* dc = canvas.m_pDC;
    CBkg bkg;
    bkg.m_Geom = CBkg::kTopBottom;
    bkg.DrawIntoDADC(&canvas);
    // The top row is the first colour, black, and the bottom row is nearly the second colour,
    // white.
    EXPECT_EQ(dc->GetPixel(40, 0), kBlack);
    EXPECT_GT(Grey(dc->GetPixel(40, 100)), 245);

    // Circles: the centre tends to the first colour, the corners of a
    // centred design lie half way.
    bkg.m_Geom = CBkg::kCircular;
    bkg.DrawIntoDADC(&canvas);
    EXPECT_LT(Grey(dc->GetPixel(50, 50)), 8);
    // Both corners of the square canvas lie at the same distance from the centre, so they shade
    // alike.
    EXPECT_NEAR(Grey(dc->GetPixel(0, 0)), 127, 6);
    EXPECT_NEAR(Grey(dc->GetPixel(100, 100)), 127, 6);

    // Ellipses: everything outside the ring through the corners is the
    // second colour.
    bkg.m_Geom = CBkg::kElliptical;
    bkg.DrawIntoDADC(&canvas);
    EXPECT_LT(Grey(dc->GetPixel(50, 50)), 8);
    EXPECT_GT(Grey(dc->GetPixel(0, 0)), 240);
    // The middle of the top edge lies inside the corner ring, so it is lighter than the centre but
    // not yet fully white.
    EXPECT_GT(Grey(dc->GetPixel(50, 0)), 150);
}

TEST(BkgDraw, TiltedBandsFollowTheAngle)
{
    CDADC canvas(SIZE(60, 60));
    CDC* dc = canvas.m_pDC;
    CBkg bkg;
    bkg.m_Geom = CBkg::kTilted;
    bkg.DrawIntoDADC(&canvas);
    // Angle 0: bands across, the second colour at the top, darker downward.
    EXPECT_GT(Grey(dc->GetPixel(30, 0)), 245);
    // Brightness falls from row 10 to row 50.
    EXPECT_GT(Grey(dc->GetPixel(30, 10)), Grey(dc->GetPixel(30, 50)));
    // Pixels on the same row share a colour because the bands run across.
    EXPECT_EQ(dc->GetPixel(5, 30), dc->GetPixel(55, 30));
    // A quarter turn makes them run down the picture.
    bkg.m_DegsAngle = 90;
    bkg.DrawIntoDADC(&canvas);
    EXPECT_EQ(dc->GetPixel(30, 5), dc->GetPixel(30, 55));
    // After the turn, a column keeps one colour and rows change across it.
    EXPECT_NE(dc->GetPixel(5, 30), dc->GetPixel(55, 30));
}

TEST(BkgDraw, EveryGeometryStaysInsideItsRectangleAndRestoresTheContext)
{
    // The loop assumes the geometry values from kFlat to kTilted are consecutive integers.
    for (int geom = CBkg::kFlat; geom <= CBkg::kTilted; ++geom) {
        // Magenta is in none of the designs, so any pixel the design changes outside r shows up.
        CDADC canvas(100, 100, kMagenta);
        CDC* dc = canvas.m_pDC;
        SelectionGuard guard(dc);
        CBkg bkg;
        bkg.m_Geom = geom;
        bkg.m_Col1 = RGB(10, 200, 30);
        bkg.m_Center = CVec(0.9, 0.2, 0);
        bkg.m_DegsAngle = 33;
        bkg.m_RippleFreq = 3;
        const RECT r(20, 25, 61, 70);
        bkg.DrawIntoDC(dc, &r);
        EXPECT_TRUE(OnlyInside(canvas, r, kMagenta)) << geom;
        // The design must also reach inside: (40, 40) lies within r(20, 25, 61, 70).
        EXPECT_NE(dc->GetPixel(40, 40), kMagenta) << geom;
        EXPECT_TRUE(guard.StillSelected()) << geom;
        RECT clip;
        dc->GetClipBox(&clip);
        // The clip box must be the full canvas again, so any clipping DrawIntoDC sets is undone
        // before it returns.
        EXPECT_EQ(clip, RECT(0, 0, 100, 100)) << geom;
    }
}

TEST(BkgDraw, CentresFarOutsideTheRectangleDrawWithoutOverflow)
{
    CDADC canvas(SIZE(40, 30));
    CBkg bkg;
    // A centre this far out tests the ring sizes, not a place on the canvas.
    bkg.m_Center = CVec(1e12, -1e12, 0);
    for (int geom : {int(CBkg::kCircular), int(CBkg::kElliptical)}) {
        bkg.m_Geom = geom;
        bkg.DrawIntoDADC(&canvas);
        // Only rings far larger than the canvas can reach it: all one colour.
        EXPECT_EQ(canvas.m_pDC->GetPixel(0, 0), canvas.m_pDC->GetPixel(39, 29)) << geom;
    }
}

TEST(BkgDraw, EveryGeometryShowsOnlyThroughAClipRegion)
{
    CRgn oval;
    ASSERT_TRUE(oval.CreateEllipticRgn(5, 8, 70, 52));
    // kFlat is left out; the loop begins at kLeftRight.
    for (int geom = CBkg::kLeftRight; geom <= CBkg::kTilted; ++geom) {
        CBkg bkg;
        bkg.m_Geom = geom;
        bkg.m_Col1 = RGB(10, 200, 30);
        bkg.m_Center = CVec(1.3, 0.2, 0);  // the circles leave the far corner as it was
        bkg.m_DegsAngle = 57;
        bkg.m_RippleFreq = 4;
        CDADC whole(80, 60, kMagenta), through(80, 60, kMagenta);
        bkg.DrawIntoDADC(&whole);
        through.m_pDC->SelectClipRgn(&oval);
        bkg.DrawIntoDADC(&through);
        through.m_pDC->SelectClipRgn(nullptr);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(through.m_pDC->GetPixel(x, y), oval.PtInRegion(x, y) ? whole.m_pDC->GetPixel(x, y) : kMagenta)
                    << geom << " at " << x << ", " << y;
    }
}

TEST(BkgDraw, RingsStopWhenTheWorkIsStopped)
{
    CDADC canvas(SIZE(50, 50));
    CBkg bkg;
    // With both colours white, any ring that gets drawn shows as white on the black canvas.
    bkg.m_Col1 = kWhite;
    bkg.m_Col2 = kWhite;
    for (int geom : {int(CBkg::kCircular), int(CBkg::kElliptical)}) {
        bkg.m_Geom = geom;
        // bAbort is a global stop flag. It is cleared right after the call so later drawing in
        // this and other tests runs in full.
        bAbort = 1;
        bkg.DrawIntoDADC(&canvas);
        bAbort = 0;
        EXPECT_TRUE(OnlyInside(canvas, RECT(), kBlack)) << geom;
    }
}

TEST(BkgDraw, MakeImageFromBkgGivesAPackedBitmapOfTheDesign)
{
    MessageRecorder boxes;
    CBkg bkg;
    bkg.m_Geom = CBkg::kTopBottom;
    bkg.m_Col1 = kRed;
    // The design is made at 8 by 6 and painted back onto a canvas of the same size to be checked.
    const auto dib = MakeImageFromBkg(bkg, 8, 6);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(dib->Width(), 8);
    EXPECT_EQ(dib->Height(), 6);
    CDADC canvas(SIZE(8, 6));
    ASSERT_TRUE(PaintPackedDib(canvas, RECT(0, 0, 8, 6), *dib, RECT(0, 0, 8, 6)));
    // The top row of a top-to-bottom design is the first colour, red.
    EXPECT_EQ(canvas.m_pDC->GetPixel(3, 0), kRed);

    // A zero size yields null and a message box.
    EXPECT_EQ(MakeImageFromBkg(bkg, 0, 0), nullptr);
    EXPECT_TRUE(boxes.Saw("MakeImageFromBkg, imagetodib failed"));
}

// ---------------------------------------------------------------- DXF entities

namespace {

// A black 100 by 100 canvas with a white one-pixel pen and a hollow brush: outlines light pixels
// white and closed shapes keep black interiors.
class EntityCanvas {
public:
    EntityCanvas() : canvas(SIZE(100, 100))
    {
        dc = canvas.m_pDC;
        dc->SelectObject(&pen);
        dc->SelectStockObject(HOLLOW_BRUSH);
    }
    bool Lit(int x, int y) const { return dc->GetPixel(x, y) == kWhite; }
    // Looks in the (2d + 1)-pixel square around (x, y), so a line rounded a pixel off still
    // counts.
    bool LitNear(int x, int y, int d = 1) const
    {
        for (int j = -d; j <= d; ++j)
            for (int i = -d; i <= d; ++i)
                if (Lit(x + i, y + j))
                    return true;
        return false;
    }
    bool Blank() const { return OnlyInside(canvas, RECT(), kBlack); }

    CDADC canvas;
    CDC* dc;
    CPen pen{PS_SOLID, 1, kWhite};
};

}  // namespace

TEST(DxfDraw, PolylinesNeedTwoVerticesAndCloseWhenClosed)
{
    EntityCanvas c;
    CDxfPline single;
    single.AddVertexXYZ(10, 10, 0);
    // A polyline with one vertex draws nothing.
    single.DrawIntoDC(c.dc, CMatrix());
    EXPECT_TRUE(c.Blank());

    CDxfPline triangle;
    triangle.AddVertexXYZ(10, 10, 0);
    triangle.AddVertexXYZ(50, 10, 0);
    triangle.AddVertexXYZ(30, 50, 0);
    triangle.DrawIntoDC(c.dc, CMatrix());
    EXPECT_TRUE(c.Lit(30, 10));
    EXPECT_FALSE(c.LitNear(20, 30));  // the closing edge is not drawn yet
    triangle.SetClosed(true);
    triangle.DrawIntoDC(c.dc, CMatrix());
    // The closing edge from (30, 50) to (10, 10) passes through its midpoint (20, 30).
    EXPECT_TRUE(c.LitNear(20, 30));
}

TEST(DxfDraw, BulgesDrawArcsOnTheRightSide)
{
    struct Case {
        double bulge;
        POINT lit;  // on the arc
        const char* what;
    };
    // Bulge 1: a half circle, counter-clockwise in drawing terms, so toward
    // smaller y. Bulge 2: more than a half turn about a centre on the other
    // side of the chord, still ending at the second vertex.
    for (const Case& k : {Case{1.0, POINT(40, 30), "half"}, Case{2.0, POINT(40, 10), "large"},
                          Case{2.0, POINT(59, 50), "large end"}}) {
        EntityCanvas c;
        CDxfPline arc;
        // The chord from (20, 50) to (60, 50) has half length 20, so the arc's height is bulge ×
        // 20. Bulge 1 gives a half circle with apex (40, 30). Bulge 2 gives apex (40, 10) on a
        // circle of radius (20² + 40²) / (2 × 40) = 25 centred at (40, 35), which passes near (59,
        // 50).
        arc.AddVertex(CVec(20, 50, 0), k.bulge, 0, 0);
        arc.AddVertexXYZ(60, 50, 0);
        arc.DrawIntoDC(c.dc, CMatrix());
        EXPECT_TRUE(c.LitNear(k.lit.x, k.lit.y)) << k.what;
        // (40, 70) is where the half circle of bulge 1 would pass if it were drawn on the wrong
        // side of the chord.
        EXPECT_FALSE(c.LitNear(40, 70, 3)) << k.what;
    }

    // A zero chord has no arc; a bulge too small to matter is a straight piece.
    EntityCanvas none;
    CDxfPline dot;
    // Two vertices at the same point make a zero chord. Its bulge of 1 and the next vertex's tiny
    // bulge must both leave straight drawing.
    dot.AddVertex(CVec(20, 50, 0), 1.0, 0, 0);
    dot.AddVertex(CVec(20, 50, 0), 1e-320, 0, 0);
    dot.AddVertexXYZ(30, 50, 0);
    dot.DrawIntoDC(none.dc, CMatrix());
    // The straight piece from (20, 50) to (30, 50) is drawn, and nothing rises toward y = 40.
    EXPECT_TRUE(none.Lit(25, 50));
    EXPECT_FALSE(none.LitNear(25, 40, 5));
}

TEST(DxfDraw, EntitiesAtTheEdgeOfTheNumberRangeDrawNothingAndNoHarm)
{
    EntityCanvas c;
    CDxfPoint point;
    point.m_Pos = CVec(1e300, -1e300, 0);
    // Coordinates near the double range and a radius of 1e12: the test passes if drawing returns
    // at all.
    point.DrawIntoDC(c.dc, CMatrix());
    CDxfCircle circle;
    circle.m_Center = CVec(-3e9, 1e10, 0);
    circle.m_Radius = 1e12;
    circle.DrawIntoDC(c.dc, CMatrix());
    CDxfPline line;
    line.AddVertex(CVec(-1e300, 0, 0), 0.5, 0, 0);
    line.AddVertexXYZ(1e300, 5, 0);
    line.DrawIntoDC(c.dc, CMatrix());
    SUCCEED();
}

TEST(DxfDraw, ArcsSweepCounterClockwiseAcrossZero)
{
    EntityCanvas c;
    CDxfArc arc;
    arc.m_Center = CVec(50, 50, 0);
    arc.m_Radius = 30;
    // Angles are in degrees; the arc runs from 350 through 0 to 10, a 20-degree sweep.
    arc.m_StartAngle = 350;
    arc.m_EndAngle = 10;
    arc.DrawIntoDC(c.dc, CMatrix());
    // At angle 0 the arc passes through (80, 50), 30 right of the centre.
    EXPECT_TRUE(c.LitNear(80, 50));
    // (20, 50) and (50, 20) lie on the circle at 180 and 90 degrees away from the arc, so the long
    // way round is not drawn.
    EXPECT_FALSE(c.LitNear(20, 50, 3));
    EXPECT_FALSE(c.LitNear(50, 20, 3));

    EntityCanvas none;
    // Equal start and end angles draw nothing at all, not a full circle.
    arc.m_EndAngle = 350;
    arc.DrawIntoDC(none.dc, CMatrix());
    EXPECT_TRUE(none.Blank());
}

TEST(DxfDraw, PointsCirclesLinesAndNestedInserts)
{
    EntityCanvas c;
    CDxfPoint point;
    point.m_Pos = CVec(10, 10, 0);
    point.DrawIntoDC(c.dc, CMatrix());
    // Pixels up to two away from (10, 10) are lit, so a point is drawn as more than one pixel.
    EXPECT_TRUE(c.Lit(8, 8));
    EXPECT_TRUE(c.Lit(11, 9));
    CDxfCircle circle;
    circle.m_Center = CVec(50, 50, 0);
    circle.m_Radius = 10;
    circle.DrawIntoDC(c.dc, CMatrix());
    // The circle of radius 10 passes through (50, 40); it is hollow, so its centre stays black.
    EXPECT_TRUE(c.LitNear(50, 40));
    EXPECT_FALSE(c.Lit(50, 50));

    // Blocks that insert the block before them twice over: drawing the last
    // one ends in bounded time.
    CDxfFile dxf(nullptr, nullptr, 0);
    CLayerTable layers;
    CDxfBlock first;
    first.SetName("B0");
    first.SetBase(CVec(1, 1, 0));
    CDxfLine line;
    line.m_Start = CVec(1, 1, 0);
    line.m_End = CVec(11, 1, 0);
    first.AddEntity(&line, layers.GetLayer(0));
    // AddBlock returns the stored block, and each later block inserts it.
    const CDxfBlock* previous = dxf.AddBlock(first);
    for (int i = 1; i < 40; ++i) {
        CDxfBlock next;
        next.SetName(("B" + std::to_string(i)).c_str());
        CDxfInsert insert;
        insert.m_pBlock = previous;
        next.AddEntity(&insert, layers.GetLayer(0));
        // Each block inserts the previous one twice, so drawing B39 in full would take 2³⁹ copies
        // of the one line.
        next.AddEntity(&insert, layers.GetLayer(0));
        previous = dxf.AddBlock(next);
    }
    EntityCanvas nested;
    CDxfInsert top;
    top.m_pBlock = previous;
    top.m_Insert = CVec(70, 80, 0);
    top.DrawIntoDC(nested.dc, CMatrix());
    CVec lo, hi;
    top.GetExtents(&lo, &hi);
    EXPECT_EQ(lo, CVec(70, 80, 0));
    // The line from (1, 1) to (11, 1), less the base (1, 1), spans (0, 0) to (10, 0); moved to
    // (70, 80) it gives these extents, so extents follow the whole nesting even where drawing
    // stops.
    EXPECT_EQ(hi, CVec(80, 80, 0));
    // Too deep to draw in full: nothing past the depth limit shows.
    EXPECT_TRUE(nested.Blank());

    EntityCanvas shallow;
    CDxfInsert one;
    // B3 holds only 2³ copies, all on one spot, shallow enough to be drawn.
    one.m_pBlock = dxf.FindBlock("B3");
    one.m_Insert = CVec(70, 80, 0);
    one.DrawIntoDC(shallow.dc, CMatrix());
    EXPECT_TRUE(shallow.Lit(75, 80));
}

namespace {

// The white pixels of a text entity drawn in white on a black canvas,
// with nothing behind the text.
struct TextCanvas : EntityCanvas {
    // A transparent background makes only glyph pixels white, so LitBox measures the text alone.
    explicit TextCanvas(const CDxfText& text, const CMatrix& m = CMatrix())
    {
        dc->SetTextColor(kWhite);
        dc->SetBkMode(TRANSPARENT);
        text.DrawIntoDC(dc, m);
    }
    RECT LitBox() const
    {
        // The box starts inverted, so a canvas with no white pixel leaves left ≥ right, which the
        // test uses as "nothing drawn".
        RECT r(100, 100, 0, 0);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (dc->GetPixel(x, y) == kWhite) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
};

CDxfText TextEntity(const char* s, double x, double y, double height)
{
    CDxfText text;
    text.SetText(s);
    text.m_Insert = CVec(x, y, 0);
    text.m_Height = height;
    return text;
}

// The width of the text in the font the entity asks for at a cell height.
LONG BoldArialWidth(const char* s, int cellHeight)
{
    CDADC canvas(SIZE(4, 4));
    LOGFONT lf;
    // A positive lfHeight asks GDI for a cell height rather than a character height.
    lf.lfHeight = cellHeight;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    canvas.m_pDC->SelectObject(&font);
    return canvas.m_pDC->GetTextExtent(s).cx;
}

}  // namespace

TEST(DxfDraw, TextFillsItsCellBesideTheInsertionPointByItsJustification)
{
    // Height 20: a cell of 1 + trunc(1.45 x 20) = 30 pixels whose top lies
    // trunc(0.85 x 30) = 25 above the insertion point (50, 60).
    const LONG width = BoldArialWidth("HIM", 30);
    ASSERT_GT(width, 20);
    struct Case {
        int justification;
        LONG left;
    };
    // Justification 0 places the left edge at the insertion point, 1 centres the text on it with
    // integer halving of width, 2 ends at it, and 3 is expected to behave like 0.
    for (const Case& k : {Case{0, 50}, Case{1, 50 - width / 2}, Case{2, 50 - width}, Case{3, 50}}) {
        CDxfText text = TextEntity("HIM", 50, 60, 20);
        text.m_iHJust = k.justification;
        const TextCanvas c(text);
        const RECT lit = c.LitBox();
        ASSERT_LT(lit.left, lit.right) << "nothing drawn, justification " << k.justification;
        EXPECT_GE(lit.left, k.left) << k.justification;
        EXPECT_LE(lit.right, k.left + width) << k.justification;
        // The cell from the comment above spans y 35 to 65, and the text must stay inside it.
        EXPECT_GE(lit.top, 35) << k.justification;
        EXPECT_LE(lit.bottom, 65) << k.justification;
        // Capitals reach from near the top of the cell down to the baseline.
        EXPECT_GT(lit.right - lit.left, width * 3 / 4) << k.justification;
        EXPECT_GT(lit.bottom - lit.top, 15) << k.justification;
    }

    // The matrix's x scale sizes the font and maps the insertion point.
    CMatrix twice;
    twice.SetScale(CVec(2, 2, 1));
    // With the scale, (25, 30) maps to (50, 60) and height 10 becomes 20, the same as the plain
    // entity.
    const TextCanvas scaled(TextEntity("HIM", 25, 30, 10), twice);
    const TextCanvas plain(TextEntity("HIM", 50, 60, 20));
    EXPECT_EQ(scaled.LitBox(), plain.LitBox());

    // Turned a quarter: the text runs upward from the insertion point.
    CDxfText turned = TextEntity("HIM", 50, 90, 10);
    turned.m_Rotation = 90;
    const RECT up = TextCanvas(turned).LitBox();
    EXPECT_GT(up.bottom - up.top, up.right - up.left);
    // The text starts at y 90 and grows upward, so nothing goes below the insertion row.
    EXPECT_LE(up.bottom, 91);
}

TEST(DxfDraw, TextControlCodesAreReplacedBeforeDrawing)
{
    struct Case {
        const char* code;
        const char* drawn;
    };
    // The test expects %%c and %%C to draw like the letter D, and %%u and %%U to vanish.
    for (const Case& k : {Case{"%%c25", "D25"}, Case{"%%uAB%%U", "AB"}, Case{"%%C%%u7", "D7"}}) {
        const TextCanvas coded(TextEntity(k.code, 10, 50, 15));
        const TextCanvas plain(TextEntity(k.drawn, 10, 50, 15));
        EXPECT_EQ(coded.LitBox(), plain.LitBox()) << k.code;
        bool same = true;
        // Every pixel is compared, and the scan stops at the first difference.
        for (int y = 0; y < 100 && same; ++y)
            for (int x = 0; x < 100 && same; ++x)
                same = coded.dc->GetPixel(x, y) == plain.dc->GetPixel(x, y);
        EXPECT_TRUE(same) << k.code;
    }
}
