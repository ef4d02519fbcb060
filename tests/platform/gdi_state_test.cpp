// Device context state: objects, selection, stock objects, the state stack
// and the raster operation.
#include <gtest/gtest.h>

#include "support/TestCanvas.h"

namespace {

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

}  // namespace

TEST(GdiState, AFreshContextDrawsABlackOutlineAroundAWhiteFill)
{
    // A grey background makes both the default black outline and the white fill show.
    TestCanvas c(12, 12, kGrey);
    c.dc.Rectangle(2, 3, 8, 9);
    EXPECT_EQ(c.At(2, 5), RGB(0, 0, 0));
    EXPECT_EQ(c.At(7, 5), RGB(0, 0, 0));
    EXPECT_EQ(c.At(5, 3), RGB(0, 0, 0));
    EXPECT_EQ(c.At(5, 8), RGB(0, 0, 0));
    EXPECT_EQ(c.At(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(c.Extent(), RECT(2, 3, 8, 9));
    EXPECT_EQ(c.dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(c.dc.GetPolyFillMode(), ALTERNATE);
    RECT clip;
    // The clip starts as one rectangle covering the whole canvas.
    EXPECT_EQ(c.dc.GetClipBox(&clip), SIMPLEREGION);
    EXPECT_EQ(clip, RECT(0, 0, 12, 12));
}

TEST(GdiState, SelectObjectHandsBackThePreviousObjectOfItsKind)
{
    TestCanvas c(4, 4);
    CPen red(PS_SOLID, 1, kRed), blue(PS_SOLID, 3, kBlue), never;
    // The previous pen comes back, and the first one is the stock black pen.
    CPen* first = c.dc.SelectObject(&red);
    EXPECT_EQ(first, GetStockObject(BLACK_PEN));
    EXPECT_EQ(c.dc.SelectObject(&blue), &red);
    // The refused pen leaves blue selected, as the next call shows.
    EXPECT_EQ(c.dc.SelectObject(&never), nullptr);  // never made: refused
    EXPECT_EQ(c.dc.SelectObject(first), &blue);

    CBrush green(RGB(0, 255, 0));
    // Pens and brushes are tracked apart, so selecting a brush hands back the stock white brush
    // and not a pen.
    EXPECT_EQ(c.dc.SelectObject(&green), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(c.dc.SelectStockObject(NULL_BRUSH), &green);
    // first was selected again on the line above, so it is the pen handed back.
    EXPECT_EQ(c.dc.SelectStockObject(NULL_PEN), first);
    // Through the base type, as stock objects come back.
    CGdiObject* previous = c.dc.SelectObject(static_cast<CGdiObject*>(&green));
    // The null brush selected earlier comes back as the same object as the stock hollow brush.
    EXPECT_EQ(previous, GetStockObject(HOLLOW_BRUSH));
    // An unknown stock index selects nothing and returns nullptr.
    EXPECT_EQ(c.dc.SelectStockObject(99), nullptr);
}

TEST(GdiState, DeleteObjectReportsWhetherSomethingWasMade)
{
    CPen pen;
    EXPECT_FALSE(pen.DeleteObject());
    EXPECT_TRUE(pen.CreatePen(PS_SOLID, 2, kRed));
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_FALSE(pen.DeleteObject());
    CBrush brush;
    EXPECT_TRUE(brush.CreateSolidBrush(kBlue));
    EXPECT_TRUE(brush.DeleteObject());
    // Stock objects are shared by every context and stay as they are.
    CGdiObject* stock = GetStockObject(BLACK_BRUSH);
    // Deleting a stock object reports success, but the object stays made, cannot be made again,
    // and keeps its black colour.
    EXPECT_TRUE(stock->DeleteObject());
    EXPECT_TRUE(stock->IsCreated());
    EXPECT_FALSE(static_cast<CBrush*>(stock)->CreateSolidBrush(kRed));
    EXPECT_FALSE(static_cast<CPen*>(GetStockObject(NULL_PEN))->CreatePen(PS_SOLID, 1, kRed));
    EXPECT_EQ(static_cast<CBrush*>(stock)->GetData().colour, RGB(0, 0, 0));
}

TEST(GdiState, TheSelectionIsACopySoTheObjectMayChangeAfterwards)
{
    TestCanvas c(6, 3);
    CPen pen(PS_SOLID, 1, kRed);
    CPen* old = c.dc.SelectObject(&pen);
    // The pen is made again after selection, but the line is still drawn red, because the context
    // keeps what was selected.
    pen.CreatePen(PS_SOLID, 1, kBlue);  // a new pen in the same object
    c.dc.MoveTo(0, 1);
    c.dc.LineTo(6, 1);
    EXPECT_EQ(c.At(0, 1), kRed);
    // The previous pen is put back before the local pen is destroyed.
    c.dc.SelectObject(old);
}

TEST(GdiState, StockPensAndBrushesDrawWhatTheirNamesSay)
{
    struct Case {
        int pen;
        int brush;
        COLORREF edge;
        COLORREF inside;
    };
    const Case cases[] = {
        {NULL_PEN, BLACK_BRUSH, RGB(0, 0, 0), RGB(0, 0, 0)},
        {WHITE_PEN, NULL_BRUSH, RGB(255, 255, 255), kGrey},
        {BLACK_PEN, WHITE_BRUSH, RGB(0, 0, 0), RGB(255, 255, 255)},
        {NULL_PEN, NULL_BRUSH, kGrey, kGrey},
    };
    for (const Case& k : cases) {
        TestCanvas c(10, 10, kGrey);
        c.dc.SelectStockObject(k.pen);
        c.dc.SelectStockObject(k.brush);
        c.dc.Rectangle(1, 1, 9, 9);
        // With the null pen the edge pixel shows the fill, so the expected colour there is the
        // inside colour.
        EXPECT_EQ(c.At(1, 4), k.pen == NULL_PEN ? k.inside : k.edge) << k.pen << ' ' << k.brush;
        EXPECT_EQ(c.At(4, 4), k.inside) << k.pen << ' ' << k.brush;
    }
}

TEST(GdiState, SaveDCAndRestoreDCBringBackPenBrushModesClipAndPosition)
{
    TestCanvas c(10, 10, kGrey);
    CPen red(PS_SOLID, 1, kRed);
    CBrush blue(kBlue);
    // SaveDC returns the depth of the stack after the push, starting at 1.
    EXPECT_EQ(c.dc.SaveDC(), 1);
    c.dc.SelectObject(&red);
    c.dc.SelectObject(&blue);
    c.dc.SetROP2(R2_MERGEPEN);
    c.dc.SetPolyFillMode(WINDING);
    c.dc.MoveTo(3, 4);
    c.dc.IntersectClipRect(0, 0, 5, 5);
    EXPECT_EQ(c.dc.SaveDC(), 2);
    c.dc.SelectStockObject(NULL_PEN);
    c.dc.SetROP2(R2_COPYPEN);
    c.dc.IntersectClipRect(0, 0, 2, 2);

    // -1 pops the most recent save, which brings back the merge pen mode, the 0..5 clip and the
    // position (3, 4).
    ASSERT_TRUE(c.dc.RestoreDC(-1));  // back to depth 2
    EXPECT_EQ(c.dc.GetROP2(), R2_MERGEPEN);
    RECT box;
    c.dc.GetClipBox(&box);
    EXPECT_EQ(box, RECT(0, 0, 5, 5));
    EXPECT_EQ(c.dc.GetCurrentPosition(), POINT(3, 4));
    // Copy mode is set again so the line reads back as plain red rather than red merged with grey.
    c.dc.SetROP2(R2_COPYPEN);
    c.dc.LineTo(3, 9);  // red, cut at row 5 by the clip
    EXPECT_EQ(c.At(3, 4), kRed);
    EXPECT_EQ(c.At(3, 6), kGrey);

    // Restoring depth 1 empties the stack, so both of the next restores fail.
    ASSERT_TRUE(c.dc.RestoreDC(1));  // the first state: defaults
    EXPECT_FALSE(c.dc.RestoreDC(1));
    EXPECT_FALSE(c.dc.RestoreDC(-1));
    EXPECT_EQ(c.dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(c.dc.GetPolyFillMode(), ALTERNATE);
    EXPECT_EQ(c.dc.GetCurrentPosition(), POINT(0, 0));
    // The default black pen and white brush are back.
    c.dc.Rectangle(6, 6, 10, 10);
    EXPECT_EQ(c.At(6, 8), RGB(0, 0, 0));
    EXPECT_EQ(c.At(8, 8), RGB(255, 255, 255));
}

TEST(GdiState, MergePenOrsThePenIntoWhatLiesBeneath)
{
    const COLORREF under = RGB(0x10, 0x20, 0x40);
    const COLORREF colour = RGB(0x01, 0x22, 0x80);
    // Merging ORs each channel: 0x10 | 0x01 = 0x11, 0x20 | 0x22 = 0x22, 0x40 | 0x80 = 0xC0.
    const COLORREF merged = RGB(0x11, 0x22, 0xC0);
    TestCanvas c(12, 12, under);
    EXPECT_EQ(c.dc.SetROP2(R2_MERGEPEN), R2_COPYPEN);
    // An unknown mode is refused with 0, and the merge pen mode stays.
    EXPECT_EQ(c.dc.SetROP2(12345), 0);
    EXPECT_EQ(c.dc.GetROP2(), R2_MERGEPEN);
    CPen thin(PS_SOLID, 1, colour), wide(PS_SOLID, 3, colour);
    CBrush brush(colour);
    c.dc.SelectObject(&thin);
    c.dc.SelectObject(&brush);
    c.dc.MoveTo(0, 0);
    c.dc.LineTo(12, 0);
    c.dc.Ellipse(2, 2, 9, 9);  // brush and pen both merge
    c.dc.SelectObject(&wide);
    c.dc.MoveTo(0, 11);
    c.dc.LineTo(11, 11);
    EXPECT_EQ(c.At(5, 0), merged);
    EXPECT_EQ(c.At(5, 5), merged);
    EXPECT_EQ(c.At(2, 5), merged);
    EXPECT_EQ(c.At(5, 11), merged);
    // Plain fills paint their colour as it is.
    c.dc.FillSolidRect(0, 0, 1, 1, colour);
    EXPECT_EQ(c.At(0, 0), colour);
    EXPECT_EQ(c.dc.SetROP2(R2_COPYPEN), R2_MERGEPEN);
}
