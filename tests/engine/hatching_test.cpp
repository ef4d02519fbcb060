/*
 * Draws vertical, horizontal and diagonal hatching onto small test canvases and compares each
 * result, pixel by pixel, with a rule that says where ink belongs. Every case also checks that no
 * pixel holds any colour but the ink and that the canvas guards still hold. A separate test raises
 * the global stop flag bAbort, then checks that nothing is drawn and that the caller's selected
 * pen is selected again afterwards.
 */
#include "engine/helpers/Hatching.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "imaging/Progress.h"
#include "platform/gdi/GdiObjects.h"
#include "support/TestCanvas.h"

namespace {

// An unusual colour, so counting pixels of exactly this colour tells hatching apart from the
// canvas background.
constexpr COLORREF kInk = RGB(250, 240, 10);

using Rule = std::function<bool(int x, int y)>;

// The canvas as rows of '#' where the rule says ink should be.
std::string Expected(int w, int h, const Rule& rule)
{
    // Every row ends with '\n', so the text lines up with canvas.Picture() only when both use the
    // same layout.
    std::string text = "\n";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            text += rule(x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

}  // namespace

TEST(Hatching, LinesLieWhereTheirSpacingAndWidthPutThem)
{
    struct Case {
        const char* what;
        int w, h;
        // Each case draws through the canvas's device context and size, as the hatch functions
        // take them.
        std::function<void(CDC*, const SIZE*)> draw;
        Rule ink;
    };
    const Case cases[] = {
        {"vertical, spacing 3", 10, 6, [](CDC* dc, const SIZE* s) { DrawVerticalHatch(dc, s, 3, 1, kInk); },
         [](int x, int) { return x % 3 == 0; }},
        {"horizontal, spacing 4", 7, 9, [](CDC* dc, const SIZE* s) { DrawHorizontalHatch(dc, s, 4, 1, kInk); },
         [](int, int y) { return y % 4 == 0; }},
        // A pen 3 wide covers the column of the line and one either side.
        {"vertical, pen 3 wide", 16, 4, [](CDC* dc, const SIZE* s) { DrawVerticalHatch(dc, s, 10, 3, kInk); },
         [](int x, int) { return x <= 1 || (x >= 9 && x <= 11); }},
        {"horizontal, pen 3 wide", 5, 16, [](CDC* dc, const SIZE* s) { DrawHorizontalHatch(dc, s, 10, 3, kInk); },
         [](int, int y) { return y <= 1 || (y >= 9 && y <= 11); }},
        // (x, 0) to (x - 4, 4) for x = 0, 4, 8 (< 6 + 4); the last pixel of
        // each line is left out.
        {"rising, spacing 4", 6, 4, [](CDC* dc, const SIZE* s) { DrawDiagonalHatch(dc, s, 4, 1, kInk, 1); },
         [](int x, int y) { return (x + y) % 4 == 0; }},
        // (x, 0) to (x + 4, 4) for x = -4, -1, 2, 5 (< 6).
        {"falling, spacing 3", 6, 4, [](CDC* dc, const SIZE* s) { DrawDiagonalHatch(dc, s, 3, 1, kInk, 0); },
         [](int x, int y) { return ((x - y) % 3 + 3) % 3 == 2; }},
        // A spacing of 0 would never end: it counts as 1.
        {"spacing 0", 5, 3, [](CDC* dc, const SIZE* s) { DrawVerticalHatch(dc, s, 0, 1, kInk); },
         [](int, int) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(c.w, c.h);
        const SIZE size(c.w, c.h);
        c.draw(&canvas.dc, &size);
        EXPECT_EQ(canvas.Picture(), Expected(c.w, c.h, c.ink));
        // The ink count must equal the number of set pixels, so no pixel was drawn in a blended or
        // other colour.
        EXPECT_EQ(canvas.Count(kInk), canvas.CountSet());
        EXPECT_TRUE(canvas.GuardsIntact());
    }
}

TEST(Hatching, LeavesThePenAsItWasAndDrawsNothingOnceStopped)
{
    TestCanvas canvas(12, 5);
    const SIZE size(12, 5);
    CPen own(PS_SOLID, 1, RGB(1, 2, 3));
    canvas.dc.SelectObject(&own);
    // Raised before both draw calls, so both must return without painting. It is lowered straight
    // after, before the checks, so that a failing check cannot leave it raised.
    bAbort = 1;
    DrawVerticalHatch(&canvas.dc, &size, 2, 1, kInk);
    DrawDiagonalHatch(&canvas.dc, &size, 2, 1, kInk, 0);
    bAbort = 0;
    EXPECT_EQ(canvas.Picture(), Expected(12, 5, [](int, int) { return false; }));
    CPen other;
    other.CreatePen(PS_SOLID, 1, 0);
    // SelectObject returns what was selected before, so getting back &own shows the hatch calls
    // left the caller's pen in place.
    EXPECT_EQ(canvas.dc.SelectObject(&other), &own);
}
