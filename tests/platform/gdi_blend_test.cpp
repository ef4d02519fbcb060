// Alpha blending and gradient fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "support/TestCanvas.h"

namespace {

// A 32-bit section in a memory context.
struct Section {
    // A 32-bit DIB section selected into a memory context, whose bytes the tests write directly.
    Section(int w, int h)
    {
        BITMAPINFO info;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biBitCount = 32;
        dc.CreateCompatibleDC(nullptr);
        EXPECT_TRUE(bitmap.CreateDIBSection(&info, &bits));
        previous = dc.SelectObject(&bitmap);
    }
    // The old bitmap is selected again before the members are destroyed, so the section is no
    // longer selected when it goes.
    ~Section() { dc.SelectObject(previous); }
    // Writes go through the surface's own bytes; the tests read the channels in the order blue,
    // green, red, alpha.
    BYTE* Pixel(int x, int y) { return const_cast<BYTE*>(dc.GetSurface().At(x, y)); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
    void* bits = nullptr;
};

// AC_SRC_ALPHA makes AlphaBlend take each source pixel's own alpha.
BLENDFUNCTION PerPixel()
{
    BLENDFUNCTION blend;
    blend.AlphaFormat = AC_SRC_ALPHA;
    return blend;
}

// A canvas holding every (value, g) pair of a row: value v = x across 0..255.
void FillRamp(TestCanvas& c, int shift)
{
    // Channels wrap with & 255. A different shift changes the red and blue ramps, so two canvases
    // filled with different shifts differ at most pixels.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            c.Put(x, y, RGB((x + shift) & 255, (x * 7 + y) & 255, (255 - x + shift) & 255));
}

}  // namespace

TEST(GdiAlphaBlend, ThePremultipliedMixIsExactForEveryMaskValue)
{
    // The final mix: the original premultiplied by g / 255 in a 32-bit copy,
    // blended over the drawing: original * g / 255 + drawing * (255 - g) / 255.
    const int w = 256, h = 256;  // column: channel value, row: g
    TestCanvas original(w, h), drawing(w, h);
    FillRamp(original, 0);
    FillRamp(drawing, 91);
    const std::vector<COLORREF> before = drawing.Snapshot();
    Section copy(w, h);
    // Alpha and premultiplication are written in the copy, so the original keeps its plain colours
    // for the expected values.
    ASSERT_TRUE(copy.dc.BitBlt(0, 0, w, h, &original.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = copy.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<BYTE>(p[c] * y / 255);
            p[3] = static_cast<BYTE>(y);
        }
    ASSERT_TRUE(drawing.dc.AlphaBlend(0, 0, w, h, &copy.dc, 0, 0, w, h, PerPixel()));
    for (int g = 0; g < h; ++g)
        for (int x = 0; x < w; ++x) {
            const COLORREF o = original.At(x, g), d = before[static_cast<size_t>(g * w + x)], got = drawing.At(x, g);
            // Two truncated terms, matching the integer arithmetic the blend must reproduce for
            // every g.
            auto mix = [&](BYTE ov, BYTE dv) { return ov * g / 255 + dv * (255 - g) / 255; };
            ASSERT_EQ(GetRValue(got), mix(GetRValue(o), GetRValue(d))) << x << "," << g;
            ASSERT_EQ(GetGValue(got), mix(GetGValue(o), GetGValue(d))) << x << "," << g;
            ASSERT_EQ(GetBValue(got), mix(GetBValue(o), GetBValue(d))) << x << "," << g;
            // At g = 0 the drawing must come through unchanged, and at g = 255 the original must
            // replace it exactly.
            if (g == 0) {
                ASSERT_EQ(got, d);
            }
            if (g == 255) {
                ASSERT_EQ(got, o);
            }
        }
    EXPECT_TRUE(drawing.GuardsIntact());
}

TEST(GdiAlphaBlend, EveryPixelTakesItsOwnAlphaAlsoWhenStretched)
{
    // Alphas, colours and canvas differ from pixel to pixel; the source is
    // drawn as it is and stretched to twice its width.
    const int w = 61, h = 7;
    Section copy(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = copy.Pixel(x, y);
            const int a = (x * 37 + y * 11) % 256;
            // Every fifth column is fully opaque, other columns divisible by 7 are fully
            // transparent, and the rest follow the pattern; x = 35 is opaque because the test for
            // 5 comes first.
            p[3] = static_cast<BYTE>(x % 5 == 0 ? 255 : x % 7 == 0 ? 0 : a);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<BYTE>((x * 13 + c * 71 + y) % 256 * p[3] / 255);
        }
    for (int stretch : {1, 2}) {
        TestCanvas drawing(w * stretch, h);
        FillRamp(drawing, 17);
        const std::vector<COLORREF> before = drawing.Snapshot();
        ASSERT_TRUE(drawing.dc.AlphaBlend(0, 0, w * stretch, h, &copy.dc, 0, 0, w, h, PerPixel()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * stretch; ++x) {
                // Each source column covers stretch destination columns, so destination x takes
                // source x / stretch.
                const BYTE* s = copy.Pixel(x / stretch, y);
                const COLORREF d = before[static_cast<size_t>(y * w * stretch + x)], got = drawing.At(x, y);
                // The source over the destination for premultiplied colour: source + destination ×
                // (255 − alpha) / 255, capped at 255.
                auto mix = [&](BYTE sv, BYTE dv) { return std::min(255, sv + dv * (255 - s[3]) / 255); };
                ASSERT_EQ(GetBValue(got), mix(s[0], GetBValue(d))) << x << "," << y;
                ASSERT_EQ(GetGValue(got), mix(s[1], GetGValue(d))) << x << "," << y;
                ASSERT_EQ(GetRValue(got), mix(s[2], GetRValue(d))) << x << "," << y;
            }
        EXPECT_TRUE(drawing.GuardsIntact());
    }
}

TEST(GdiAlphaBlend, ConstantAlphaScalesTheSource)
{
    TestCanvas src(4, 1), dst(4, 1, RGB(100, 100, 100));
    src.Clear(RGB(200, 0, 255));
    BLENDFUNCTION blend;
    // A constant alpha of 0 leaves the destination as it was.
    blend.SourceConstantAlpha = 0;
    ASSERT_TRUE(dst.dc.AlphaBlend(0, 0, 4, 1, &src.dc, 0, 0, 4, 1, blend));
    EXPECT_EQ(dst.At(0, 0), RGB(100, 100, 100));
    blend.SourceConstantAlpha = 255;
    ASSERT_TRUE(dst.dc.AlphaBlend(0, 0, 2, 1, &src.dc, 0, 0, 2, 1, blend));
    EXPECT_EQ(dst.At(1, 0), RGB(200, 0, 255));
    blend.SourceConstantAlpha = 51;  // a fifth
    ASSERT_TRUE(dst.dc.AlphaBlend(2, 0, 2, 1, &src.dc, 0, 0, 2, 1, blend));
    // Channel by channel: 200 × 51 / 255 = 40, 255 × 51 / 255 = 51, and the grey 100 keeps 100 ×
    // 204 / 255 = 80.
    EXPECT_EQ(dst.At(2, 0), RGB(40 + 80, 0 + 80, 51 + 80));
}

TEST(GdiAlphaBlend, RefusesWhatThePlatformRefusesAndHonoursTheClip)
{
    TestCanvas src(8, 8), dst(8, 8);
    src.Clear(RGB(255, 255, 255));
    BLENDFUNCTION blend;
    EXPECT_FALSE(dst.dc.AlphaBlend(0, 0, 8, 8, &src.dc, 1, 0, 8, 8, blend));  // source beyond its canvas
    // A negative destination width is refused.
    EXPECT_FALSE(dst.dc.AlphaBlend(0, 0, -8, 8, &src.dc, 0, 0, 8, 8, blend));
    // An origin at INT_MAX puts the source's end past the int range.
    EXPECT_FALSE(dst.dc.AlphaBlend(0, 0, 8, 8, &src.dc, INT_MAX, 0, 8, 8, blend));
    // Only AC_SRC_OVER is accepted as the blend operation.
    blend.BlendOp = 1;
    EXPECT_FALSE(dst.dc.AlphaBlend(0, 0, 8, 8, &src.dc, 0, 0, 8, 8, blend));
    // None of the refused calls wrote a pixel.
    EXPECT_EQ(dst.CountSet(), 0);

    blend.BlendOp = AC_SRC_OVER;
    // The clip spans x 2 to 4 and y 3 to 6: 3 × 4 = 12 pixels.
    dst.dc.IntersectClipRect(2, 3, 5, 7);
    // Stretched two-fold and mostly off the canvas: only the clip changes.
    ASSERT_TRUE(dst.dc.AlphaBlend(-4, -4, 16, 16, &src.dc, 0, 0, 8, 8, blend));
    EXPECT_EQ(dst.Extent(), RECT(2, 3, 5, 7));
    EXPECT_EQ(dst.CountSet(), 12);
}

TEST(GdiGradients, TrianglesHitTheirVertexColoursAndAreMonotoneBetween)
{
    // The four-corner gradient: triangles (0, 1, 3) and (1, 2, 3).
    TestCanvas c(64, 48, RGB(1, 2, 3));
    auto vertex = [](LONG x, LONG y, COLORREF colour) {
        TRIVERTEX v;
        v.x = x;
        v.y = y;
        v.Red = static_cast<COLOR16>(GetRValue(colour) * 256);
        v.Green = static_cast<COLOR16>(GetGValue(colour) * 256);
        v.Blue = static_cast<COLOR16>(GetBValue(colour) * 256);
        return v;
    };
    const COLORREF colours[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(127, 127, 127)};
    const TRIVERTEX v[4] = {vertex(4, 4, colours[0]), vertex(60, 4, colours[1]), vertex(60, 44, colours[2]),
                            vertex(4, 44, colours[3])};
    const GRADIENT_TRIANGLE mesh[2] = {{0, 1, 3}, {1, 2, 3}};
    ASSERT_TRUE(c.dc.GradientFill(v, 4, mesh, 2, GRADIENT_FILL_TRIANGLE));
    // Vertices on pixel centres: the top-left one is covered (top-left rule).
    EXPECT_EQ(c.At(4, 4), colours[0]);
    // Nothing outside the quad, everything inside.
    EXPECT_EQ(c.Extent(), RECT(4, 4, 60, 44));
    // 56 × 40 = 2240 pixels: x 4 to 59 and y 4 to 43, with the right and bottom edges left out.
    EXPECT_EQ(c.CountSet(), 56 * 40);
    // Along the top edge red falls and green rises; down the left edge red
    // falls towards 127.
    for (int x = 5; x < 60; ++x) {
        EXPECT_LE(GetRValue(c.At(x, 4)), GetRValue(c.At(x - 1, 4)));
        EXPECT_GE(GetGValue(c.At(x, 4)), GetGValue(c.At(x - 1, 4)));
    }
    for (int y = 5; y < 44; ++y)
        EXPECT_LE(GetRValue(c.At(4, y)), GetRValue(c.At(4, y - 1)));
    // The pixel just above the bottom-left vertex is close to that vertex's grey 127.
    EXPECT_NEAR(GetRValue(c.At(4, 43)), 127, 4);
    EXPECT_NEAR(GetGValue(c.At(59, 4)), 255, 5);

    // With only three vertices, the second triangle's index 3 is out of range.
    EXPECT_FALSE(c.dc.GradientFill(v, 3, mesh, 2, GRADIENT_FILL_TRIANGLE));  // index 3 beyond
    // 7 is not a gradient mode.
    EXPECT_FALSE(c.dc.GradientFill(v, 4, mesh, 2, 7));
}

TEST(GdiGradients, RectanglesRunFromTheFirstColourAndHonourTheClip)
{
    TRIVERTEX v[2];
    v[0].x = 10, v[0].y = 2, v[0].Red = 0, v[0].Alpha = 0xFF00;
    // The first vertex sits right of the second, so the box is normalised to x 2 to 9 and y 2 to
    // 11.
    v[1].x = 2, v[1].y = 12, v[1].Red = 0xFF00, v[1].Alpha = 0;
    const GRADIENT_RECT rect{0, 1};
    TestCanvas h(16, 16), vertical(16, 16);
    ASSERT_TRUE(h.dc.GradientFill(v, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    ASSERT_TRUE(vertical.dc.GradientFill(v, 2, &rect, 1, GRADIENT_FILL_RECT_V));
    // The box 2..9 x 2..11; across it the red runs from 0 at x = 10 up
    // towards 255 at x = 2.
    for (int y = 2; y < 12; ++y) {
        for (int x = 2; x < 10; ++x)
            EXPECT_EQ(GetRValue(h.At(x, y)), (10 - x) * 255 / 8) << x;
        // Vertically, red starts at the first vertex's 0 on row 2 and rises by (y − 2) / 10: row 7
        // gives 127.
        EXPECT_EQ(GetRValue(vertical.At(5, y)), (y - 2) * 255 / 10);
    }
    EXPECT_EQ(h.Extent(), RECT(2, 2, 10, 12));
    // Clipped.
    TestCanvas clipped(16, 16);
    CRgn region;
    region.CreateEllipticRgn(0, 0, 9, 9);
    clipped.dc.SelectClipRgn(&region);
    ASSERT_TRUE(clipped.dc.GradientFill(v, 2, &rect, 1, GRADIENT_FILL_RECT_V));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (clipped.IsSet(x, y)) {
                ASSERT_TRUE(region.PtInRegion(x, y));
            }
    // Some pixels must be drawn, so the clip must not wipe out the whole fill.
    EXPECT_GT(clipped.CountSet(), 10);
    // A 32-bit surface takes the alpha too.
    BITMAPINFO info;
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biBitCount = 32;
    CBitmap section;
    void* bits = nullptr;
    ASSERT_TRUE(section.CreateDIBSection(&info, &bits));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&section);
    ASSERT_TRUE(dc.GradientFill(v, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    // Alpha comes from the first vertex with weight (x − 2) / 8; at x = 9 that gives 0xFF00 × 7 /
    // 8 / 256 = 223.
    EXPECT_EQ(dc.GetSurface().At(9, 5)[3], 0xFF00 * 7 / 8 / 256);
    dc.SelectObject(old);
}

TEST(GdiGradients, FarVerticesInterpolateWithoutOverflow)
{
    TestCanvas c(20, 20);
    TRIVERTEX v[3];
    // Coordinate differences here reach 2³² − 1 (INT_MAX − INT_MIN), beyond a 32-bit int.
    v[0].x = INT_MIN, v[0].y = INT_MIN;
    v[1].x = INT_MAX, v[1].y = 0, v[1].Green = 0xFFFF;
    v[2].x = 0, v[2].y = INT_MAX, v[2].Blue = 0xFFFF;
    const GRADIENT_TRIANGLE t{0, 1, 2};
    ASSERT_TRUE(c.dc.GradientFill(v, 3, &t, 1, GRADIENT_FILL_TRIANGLE));
    // The canvas lies deep inside; its colours barely move but stay in order.
    EXPECT_GE(GetGValue(c.At(19, 10)), GetGValue(c.At(0, 10)));
    EXPECT_TRUE(c.GuardsIntact());
}
