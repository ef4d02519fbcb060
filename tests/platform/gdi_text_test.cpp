// Fonts and text output.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/TestCanvas.h"

namespace {

constexpr COLORREF kInk = RGB(255, 255, 255);

// Only the height, escapement, weight and face are set; the face is copied for at most LF_FACESIZE
// - 1 characters.
LOGFONT Description(LONG height, const char* face, LONG escapement = 0, LONG weight = FW_NORMAL)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfWeight = weight;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// A canvas with a font selected, white ink and a transparent background.
struct TextCanvas : TestCanvas {
    // The canvas is still built when CreateFontIndirect fails, and the EXPECT reports the failure.
    // The transparent background means only glyph pixels change.
    TextCanvas(int w, int h, const LOGFONT& description) : TestCanvas(w, h)
    {
        EXPECT_TRUE(font.CreateFontIndirect(&description));
        dc.SelectObject(&font);
        dc.SetTextColor(kInk);
        dc.SetBkMode(TRANSPARENT);
    }
    CFont font;
};

// Right and bottom are compared in the same way on both boxes, so a box lies inside itself.
bool Inside(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

TEST(GdiFonts, FontsAreMadeWhateverTheFaceAndKeepTheirDescription)
{
    CFont font;
    LOGFONT description = Description(20, "No Such Face At All");
    // The whole face field is filled with 'x' and has no terminator.
    std::memset(description.lfFaceName, 'x', LF_FACESIZE);  // no terminator
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    LOGFONT back;
    EXPECT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof(LOGFONT)));
    // The face read back is cut to LF_FACESIZE - 1 characters and ends with a terminator.
    EXPECT_EQ(std::strlen(back.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
    EXPECT_FALSE(font.CreateFontIndirect(nullptr));
    // The stock system font cannot be made again.
    EXPECT_FALSE(static_cast<CFont*>(GetStockObject(SYSTEM_FONT))->CreateFontIndirect(&description));

    TextCanvas c(80, 30, description);
    // An unknown face still measures and draws text.
    EXPECT_GT(c.dc.GetTextExtent("Text", 4).cx, 10);
    c.dc.TextOut(2, 2, "Text", 4);
    EXPECT_GT(c.CountSet(), 20);
}

TEST(GdiFonts, HeightsFollowThePlatformsSignRule)
{
    TestCanvas c(4, 4);
    // The stock font: a 16-pixel cell.
    EXPECT_EQ(c.dc.GetTextExtent("A", 1).cy, 16);
    for (LONG height : {9, 16, 40, 133}) {
        CFont cell, em;
        const LOGFONT a = Description(height, "Arial"), b = Description(-height, "Arial");
        cell.CreateFontIndirect(&a);
        em.CreateFontIndirect(&b);
        c.dc.SelectObject(&cell);
        // A positive height is the height of the whole cell.
        EXPECT_EQ(c.dc.GetTextExtent("Ag", 2).cy, height);
        c.dc.SelectObject(&em);
        // The cell of an em size is larger than the em (ascent plus descent
        // of this face: 2288 / 2048 em).
        EXPECT_NEAR(c.dc.GetTextExtent("Ag", 2).cy, height * 2288.0 / 2048, 1);
        // The stock font is selected again so cell and em are not selected when they go out of
        // scope.
        c.dc.SelectStockObject(SYSTEM_FONT);
    }
    CFont zero;
    const LOGFONT z = Description(0, "Arial");
    zero.CreateFontIndirect(&z);
    c.dc.SelectObject(&zero);
    // A height of zero gives the 16-pixel cell of the stock font.
    EXPECT_EQ(c.dc.GetTextExtent("A", 1).cy, 16);
}

TEST(GdiFonts, NamesFindTheirMetricCompatibleFaces)
{
    TestCanvas c(4, 4);
    const char* text = "The quick brown fox, 0123456789";
    const int n = static_cast<int>(std::strlen(text));
    struct Pair {
        const char* name;
        const char* standIn;
    };
    for (const Pair& p : {Pair{"Arial", "Liberation Sans"}, Pair{"Times New Roman", "Liberation Serif"},
                          Pair{"Courier New", "Liberation Mono"}}) {
        CFont named, standIn;
        const LOGFONT a = Description(-32, p.name), b = Description(-32, p.standIn);
        named.CreateFontIndirect(&a);
        standIn.CreateFontIndirect(&b);
        c.dc.SelectObject(&named);
        const SIZE extent = c.dc.GetTextExtent(text, n);
        c.dc.SelectObject(&standIn);
        // The extent measured under the well-known name must equal the extent of the Liberation
        // face drawn for it.
        EXPECT_EQ(extent, c.dc.GetTextExtent(text, n)) << p.name;
        c.dc.SelectStockObject(SYSTEM_FONT);
    }
    // Advances add up (no kerning), and bold text is wider.
    CFont normal, bold;
    const LOGFONT a = Description(24, "Arial"), b = Description(24, "Arial", 0, FW_BOLD);
    normal.CreateFontIndirect(&a);
    bold.CreateFontIndirect(&b);
    c.dc.SelectObject(&normal);
    // "AVAW" split as "AV" and "AW" puts the kerning pair "VA" across the join, so equal widths
    // show that no kerning is applied.
    EXPECT_EQ(c.dc.GetTextExtent("AVAW", 4).cx, c.dc.GetTextExtent("AV", 2).cx + c.dc.GetTextExtent("AW", 2).cx);
    const LONG normalWidth = c.dc.GetTextExtent(text, n).cx;
    c.dc.SelectObject(&bold);
    EXPECT_GT(c.dc.GetTextExtent(text, n).cx, normalWidth);
    // Empty text has no width but still the full 24-pixel cell height.
    EXPECT_EQ(c.dc.GetTextExtent("", 0), SIZE(0, 24));
}

TEST(GdiText, TextLandsInsideItsCellAtEveryAlignment)
{
    const LOGFONT description = Description(30, "Arial");
    const char* text = "HOLE";
    const UINT horizontal[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    const UINT vertical[] = {TA_TOP, TA_BASELINE, TA_BOTTOM};
    for (UINT h : horizontal)
        for (UINT v : vertical) {
            TextCanvas c(160, 100, description);
            c.dc.SetTextAlign(h | v);
            // Each of the nine alignments draws at (80, 50), and the expected cell is worked out
            // from that point.
            const int x = 80, y = 50;
            ASSERT_TRUE(c.dc.TextOut(x, y, text, 4));
            const SIZE extent = c.dc.GetTextExtent(text, 4);
            // The cell: ascent above the baseline (measured from the text).
            TextCanvas top(160, 100, description);
            // Drawn at (0, 0) with the default top-left alignment, this gives where the ink lies
            // inside its cell.
            top.dc.TextOut(0, 0, text, 4);
            LONG left = x, cellTop = y;
            if (h == TA_CENTER)
                left = x - extent.cx / 2;
            else if (h == TA_RIGHT)
                left = x - extent.cx;
            const RECT ink = c.Extent();
            const RECT topInk = top.Extent();
            if (v == TA_BOTTOM)
                cellTop = y - extent.cy;
            else if (v == TA_BASELINE)
                cellTop = y - topInk.bottom;  // capitals sit on the baseline
            const RECT cell(left, cellTop, left + extent.cx, cellTop + extent.cy);
            EXPECT_TRUE(Inside(cell, ink)) << h << "/" << v << c.Picture();
            // The same glyphs, moved: the ink lies at the same place in the cell.
            EXPECT_EQ(ink.left - cell.left, topInk.left);
            EXPECT_EQ(ink.top - cell.top, topInk.top);
            if (v == TA_BASELINE) {
                // The bottom of the extent is exclusive, so the last inked row is y - 1.
                EXPECT_EQ(ink.bottom, y);  // the capitals' feet on the row above the baseline point
            }
        }
}

TEST(GdiText, AnOpaqueBackgroundFillsTheCellExactly)
{
    TextCanvas c(120, 60, Description(28, "Times New Roman"));
    c.dc.SetBkMode(OPAQUE);
    c.dc.SetBkColor(RGB(0, 0, 200));
    c.dc.TextOut(10, 12, "Way", 3);
    const SIZE extent = c.dc.GetTextExtent("Way", 3);
    EXPECT_EQ(c.Extent(), RECT(10, 12, 10 + extent.cx, 12 + extent.cy));
    // Every pixel of the cell is either background or ink, and none lies outside it.
    EXPECT_EQ(c.Count(RGB(0, 0, 200)) + c.Count(kInk), extent.cx * extent.cy);
    EXPECT_GT(c.Count(kInk), 100);
    // A turned background is as large.
    TextCanvas turned(120, 120, Description(28, "Times New Roman", 450));
    turned.dc.SetBkMode(OPAQUE);
    turned.dc.SetBkColor(RGB(0, 0, 200));
    turned.dc.TextOut(30, 90, "Way", 3);
    // The turned cell's pixel count may differ from the flat one by up to its width plus its
    // height.
    EXPECT_NEAR(turned.CountSet(), extent.cx * extent.cy, extent.cx + extent.cy);
}

TEST(GdiText, TurnedTextStaysInItsTurnedCell)
{
    const char* text = "Turning";
    // Escapements are in tenths of a degree; -450 and 3900 test angles that are negative and past
    // a full turn.
    for (LONG escapement : {0, 300, 900, 1800, 2250, 2700, -450, 3900}) {
        const LOGFONT description = Description(24, "Arial", escapement);
        TextCanvas c(200, 200, description);
        const int x = 100, y = 100;
        c.dc.TextOut(x, y, text, 7);
        const SIZE extent = c.dc.GetTextExtent(text, 7);
        TextCanvas flat(200, 200, Description(24, "Arial"));
        flat.dc.TextOut(x, y, text, 7);
        // Every ink pixel lies in the cell turned about the reference point
        // (within a pixel), and about as many pixels are inked as unturned.
        const double a = escapement * 3.14159265358979 / 1800;
        int outside = 0;
        for (int py = 0; py < 200; ++py)
            for (int px = 0; px < 200; ++px) {
                if (!c.IsSet(px, py))
                    continue;
                const double dx = px - x, dy = py - y;
                // The offset is turned back into the text's own frame. At 900 (a = pi/2), along =
                // -dy and down = dx, so the text runs upward and the cell extends to the right of
                // the baseline.
                const double along = dx * std::cos(a) - dy * std::sin(a);
                const double down = dx * std::sin(a) + dy * std::cos(a);
                // Each inked pixel more than 1.5 pixels outside the turned cell is counted.
                outside += along < -1.5 || along > extent.cx + 1.5 || down < -1.5 || down > extent.cy + 1.5;
            }
        EXPECT_EQ(outside, 0) << escapement << c.Picture();
        // The number of inked pixels must stay within 15% of the unturned text.
        EXPECT_NEAR(c.CountSet(), flat.CountSet(), flat.CountSet() * 0.15) << escapement;
    }
}

TEST(GdiText, TextHonoursTheClipAndDrawsOnMasks)
{
    const LOGFONT description = Description(40, "Arial", 0, FW_BOLD);
    TextCanvas c(100, 50, description);
    CRgn clip;
    clip.CreateEllipticRgn(5, 5, 60, 45);
    // The region clips both the opaque background and the glyphs.
    c.dc.SelectClipRgn(&clip);
    c.dc.SetBkMode(OPAQUE);
    c.dc.SetBkColor(RGB(0, 90, 0));
    c.dc.TextOut(0, 0, "MMM", 3);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            if (c.IsSet(x, y)) {
                ASSERT_TRUE(clip.PtInRegion(x, y)) << x << "," << y;
            }
    EXPECT_GT(c.Count(kInk), 50);

    // The same text on a mask and on a colour canvas sets the same pixels.
    TextCanvas colour(100, 50, description);
    colour.dc.TextOut(3, 4, "Mask", 4);
    CDC mask;
    mask.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // The mask is 100 x 50 with one plane and one bit per pixel.
    bitmap.CreateBitmap(100, 50, 1, 1, nullptr);
    CBitmap* old = mask.SelectObject(&bitmap);
    CFont font;
    font.CreateFontIndirect(&description);
    mask.SelectObject(&font);
    // A light grey text colour on the mask must read back as white, exactly where the colour
    // canvas has ink.
    mask.SetTextColor(RGB(250, 250, 250));
    mask.SetBkMode(TRANSPARENT);
    mask.TextOut(3, 4, "Mask", 4);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(mask.GetPixel(x, y) == kInk, colour.IsSet(x, y));
    // The stock font and the old bitmap are put back before font and bitmap go out of scope.
    mask.SelectStockObject(SYSTEM_FONT);
    mask.SelectObject(old);
}

TEST(GdiText, FarPlacesAndHugeSizesAreSafe)
{
    // A height of minus one billion is an em size far larger than the canvas, and it is drawn
    // turned.
    TextCanvas c(64, 64, Description(-1000000000, "Arial", 123));
    // The reference points include both ends of the int range, so moving by the cell or by the
    // alignment can go far past any coordinate.
    for (int x : {INT_MIN, -70000, 0, 30, INT_MAX})
        for (int y : {INT_MIN, 0, 60, INT_MAX})
            EXPECT_TRUE(c.dc.TextOut(x, y, "W", 1));
    for (UINT align : {TA_CENTER | TA_BASELINE, TA_RIGHT | TA_BOTTOM})
        c.dc.SetTextAlign(align), c.dc.TextOut(INT_MAX, INT_MIN, "WW", 2);
    // The canvas's guard check must still pass after every draw.
    EXPECT_TRUE(c.GuardsIntact());
    // Null text and a negative count are refused.
    EXPECT_FALSE(c.dc.TextOut(0, 0, nullptr, 3));
    EXPECT_FALSE(c.dc.TextOut(0, 0, "abc", -1));
}

TEST(GdiText, BothThreadsDrawTheSameText)
{
    // Each escapement draws 40 overlapping copies of the text and appends the snapshot, so one
    // vector holds all three pictures.
    auto draw = [](std::vector<COLORREF>& pixels) {
        for (LONG escapement : {0, 150, 2000}) {
            TextCanvas c(90, 90, Description(18, "Times New Roman", escapement));
            for (int i = 0; i < 40; ++i)
                c.dc.TextOut(10 + i, 60 - i, "Zwei Faden", 10);
            const std::vector<COLORREF> picture = c.Snapshot();
            pixels.insert(pixels.end(), picture.begin(), picture.end());
        }
    };
    std::vector<COLORREF> here, there, also;
    draw(here);
    // here is drawn alone first; then there and also are drawn at the same time, and all three
    // must match.
    std::thread worker([&] { draw(there); });
    draw(also);
    worker.join();
    EXPECT_EQ(here, there);
    EXPECT_EQ(here, also);
}
