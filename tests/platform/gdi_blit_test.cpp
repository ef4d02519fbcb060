// Memory contexts, monochrome masks, and block copies between contexts.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "support/TestCanvas.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A monochrome bitmap in a memory context, set up as the platform's
// programs do, and given back on destruction.
struct Mask {
    // Creates a memory context with no reference context, then a w x h bitmap with one plane, one
    // bit per pixel and no initial bits, and selects it in. Failures are recorded with EXPECT, and
    // construction still finishes.
    Mask(int w, int h)
    {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bitmap.CreateBitmap(w, h, 1, 1, nullptr));
        // The context's prior bitmap is kept so that the destructor can put it back. That frees
        // the mask bitmap from the context before the members are destroyed; test
        // MemoryContextsOwnTheirBitmapsOneAtATime shows that a selected bitmap refuses
        // DeleteObject.
        previous = dc.SelectObject(&bitmap);
        EXPECT_NE(previous, nullptr);
    }
    ~Mask() { dc.SelectObject(previous); }

    // Members are destroyed in reverse order: previous, then bitmap, then dc. This runs after the
    // destructor body has already deselected bitmap.
    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
};

// A deterministic colour per pixel and seed.
COLORREF Noise(int x, int y, int seed)
{
    // Each coordinate and the seed are scaled by their own constant and XORed together. A
    // shift-XOR, a multiply and another shift-XOR then mix the bits. Unsigned arithmetic wraps, so
    // negative or large inputs are well defined.
    unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                 static_cast<unsigned>(seed) * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    // Keeps the low 24 bits, so the top byte of the COLORREF is zero. Tests rebuild expected
    // pixels by calling Noise again with the same arguments instead of keeping a copy of the
    // source.
    return v & 0xFFFFFF;
}

// Two canvases filled with different seeds differ at almost every pixel. This is what lets the
// raster-operation tests tell source from destination in every channel.
void FillNoise(TestCanvas& c, int seed)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            c.Put(x, y, Noise(x, y, seed));
}

// Draws the same shapes on a mask: black blobs on white.
void DrawBlobs(CDC& dc, int w, int h)
{
    // Clears the area to white first, because a fresh mask reads black. A black brush with a null
    // pen then fills only the interiors, so several tests can compare the same shapes pixel by
    // pixel.
    dc.FillSolidRect(0, 0, w, h, kWhite);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.SelectStockObject(NULL_PEN);
    dc.Ellipse(2, 3, w / 2, h - 2);
    // The corners come from the size. For w = 40 and h = 30 they are (20, 0), (39, 15) and (13,
    // 29).
    const POINT tri[] = {{w / 2, 0}, {w - 1, h / 2}, {w / 3, h - 1}};
    dc.Polygon(tri, 3);
}

}  // namespace

TEST(GdiMasks, AFreshMaskIsBlackAndTakesColoursByTheirNearerOfBlackAndWhite)
{
    Mask mask(8, 4);
    EXPECT_EQ(mask.dc.GetSurface().format, PixelFormat::Mono8);
    EXPECT_EQ(mask.dc.GetPixel(7, 3), kBlack);
    struct Case {
        COLORREF colour;
        COLORREF expected;
    };
    // Grey 128 goes white and 127 goes black, so the split lies between them. Pure red goes black
    // but pure green goes white, so the three channels do not count equally.
    const Case cases[] = {{kWhite, kWhite},
                          {RGB(200, 200, 200), kWhite},
                          {RGB(128, 128, 128), kWhite},
                          {RGB(127, 127, 127), kBlack},
                          {RGB(255, 0, 0), kBlack},
                          {RGB(0, 255, 0), kWhite},
                          {RGB(255, 255, 0), kWhite}};
    for (const Case& c : cases) {
        // SetPixel must answer the colour actually stored, and a later GetPixel must read the
        // same. The hex stream tags a failure with the input colour.
        EXPECT_EQ(mask.dc.SetPixel(1, 1, c.colour), c.expected) << std::hex << c.colour;
        EXPECT_EQ(mask.dc.GetPixel(1, 1), c.expected) << std::hex << c.colour;
    }
}

TEST(GdiMasks, ShapesLinesAndFillsDrawOnAMaskAsOnAColourCanvas)
{
    // The same drawing on a colour canvas and on a mask sets the same pixels.
    const int w = 40, h = 30;
    TestCanvas colour(w, h, kWhite);
    Mask mask(w, h);
    for (CDC* dc : {&colour.dc, &mask.dc}) {
        DrawBlobs(*dc, w, h);
        CPen wide(PS_SOLID, 3, kBlack);
        dc->SelectObject(&wide);
        dc->MoveTo(0, h - 1);
        dc->LineTo(w - 1, 5);
        dc->SelectStockObject(BLACK_PEN);
        dc->Rectangle(30, 2, 38, 9);
        dc->SelectStockObject(NULL_PEN);
    }
    // Only the colour canvas is counted. More than a fifth black (240 of 1200 pixels) keeps the
    // comparison from passing on a picture that is nearly blank.
    int black = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(mask.dc.GetPixel(x, y), colour.At(x, y)) << x << "," << y << colour.Picture();
            black += colour.At(x, y) == kBlack;
        }
    EXPECT_GT(black, w * h / 5);
}

TEST(GdiMasks, MemoryContextsOwnTheirBitmapsOneAtATime)
{
    CDC dc, other;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // The second context is made compatible with the first, so it is also a memory context holding
    // its own stock bitmap.
    ASSERT_TRUE(other.CreateCompatibleDC(&dc));
    // A fresh memory context holds the 1 x 1 default bitmap and draws nothing.
    EXPECT_FALSE(dc.GetSurface().IsValid());
    dc.FillSolidRect(0, 0, 5, 5, kWhite);
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);

    // A bitmap compatible with it is monochrome, as on the platform; one
    // compatible with a canvas is colour.
    CBitmap mono, colour;
    TestCanvas canvas(2, 2);
    ASSERT_TRUE(mono.CreateCompatibleBitmap(&dc, 6, 5));
    ASSERT_TRUE(colour.CreateCompatibleBitmap(&canvas.dc, 6, 5));
    EXPECT_EQ(mono.GetSurface().format, PixelFormat::Mono8);
    EXPECT_EQ(colour.GetSurface().format, PixelFormat::Bgr24);

    CBitmap* stock = dc.SelectObject(&colour);
    ASSERT_NE(stock, nullptr);
    EXPECT_TRUE(stock->IsStock());
    // A bitmap can be selected into only one context at a time. The second context gets nullptr,
    // and nothing changes.
    EXPECT_EQ(other.SelectObject(&colour), nullptr);  // already selected elsewhere
    EXPECT_FALSE(colour.DeleteObject());              // selected: stays
    dc.FillSolidRect(0, 0, 6, 5, RGB(9, 8, 7));
    EXPECT_EQ(dc.GetPixel(5, 4), RGB(9, 8, 7));
    // Selecting mono into dc releases colour and answers it as the previous bitmap. Only then can
    // other take colour, and other reads the pixel drawn through dc, so the pixels belong to the
    // bitmap, not to the context.
    EXPECT_EQ(dc.SelectObject(&mono), &colour);
    EXPECT_EQ(other.SelectObject(&colour), stock);
    EXPECT_EQ(other.GetPixel(5, 4), RGB(9, 8, 7));
    EXPECT_EQ(other.SelectObject(stock), &colour);
    // Deletion succeeds only once colour is back out of every context, and afterwards IsCreated
    // reports false.
    EXPECT_TRUE(colour.DeleteObject());
    EXPECT_FALSE(colour.IsCreated());
    // Only memory contexts take bitmaps.
    EXPECT_EQ(canvas.dc.SelectObject(&mono), nullptr);

    // A bitmap that goes away while selected leaves a context that draws
    // nothing.
    {
        // brief is destroyed at the closing brace while still selected into other. Later fills do
        // nothing and reads give CLR_INVALID, yet the context can still be deleted.
        CBitmap brief;
        ASSERT_TRUE(brief.CreateBitmap(4, 4, 1, 24, nullptr));
        other.SelectObject(&brief);
        other.FillSolidRect(0, 0, 4, 4, kWhite);
    }
    other.FillSolidRect(0, 0, 4, 4, kWhite);
    EXPECT_EQ(other.GetPixel(0, 0), CLR_INVALID);
    EXPECT_TRUE(other.DeleteDC());
}

TEST(GdiMasks, BitmapsRefuseBadRequests)
{
    CBitmap b;
    // The refused cases are: zero width, negative height, more than one plane, and 8 bits with one
    // plane. A size of INT_MAX by INT_MAX at 32 bits must be refused rather than overflow its byte
    // count.
    EXPECT_FALSE(b.CreateBitmap(0, 5, 1, 1, nullptr));
    EXPECT_FALSE(b.CreateBitmap(5, -1, 1, 1, nullptr));
    EXPECT_FALSE(b.CreateBitmap(5, 5, 2, 1, nullptr));
    EXPECT_FALSE(b.CreateBitmap(5, 5, 1, 8, nullptr));
    EXPECT_FALSE(b.CreateBitmap(INT_MAX, INT_MAX, 1, 32, nullptr));
    // Each failed attempt leaves the object uncreated.
    EXPECT_FALSE(b.IsCreated());
    // Only three header fields are set. A height of INT_MIN cannot be negated in int to give a
    // top-down row count. bits is preset to a non-null address, so the test can see that failure
    // clears it.
    BITMAPINFO info;
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = INT_MIN;
    info.bmiHeader.biBitCount = 32;
    void* bits = &info;
    EXPECT_FALSE(b.CreateDIBSection(&info, &bits));
    EXPECT_EQ(bits, nullptr);
}

TEST(GdiMasks, MonochromeBitsAndSectionsLayTheirMemoryOutAsTheFormatsSay)
{
    // 1-bit rows, top-down, padded to 16 bits, leftmost pixel in the high bit.
    const BYTE packed[] = {0xA0, 0x00, 0x40, 0x00};  // 101 / 010
    // With rows padded to 16 bits, each 3-pixel row takes two bytes. Set bits read white, and
    // clear bits read black.
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(3, 2, 1, 1, packed));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&mono);
    const COLORREF expected[2][3] = {{kWhite, kBlack, kWhite}, {kBlack, kWhite, kBlack}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(dc.GetPixel(x, y), expected[y][x]);

    // A top-down 32-bit section: its memory starts with row 0.
    BITMAPINFO info;
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 32;
    CBitmap section;
    void* bits = nullptr;
    ASSERT_TRUE(section.CreateDIBSection(&info, &bits));
    ASSERT_NE(bits, nullptr);
    dc.SelectObject(&section);
    dc.SetPixel(1, 0, RGB(10, 20, 30));
    // Each pixel takes 4 bytes and row 0 comes first, so pixel (1, 0) starts at byte 4. Its bytes
    // run blue, green, red, which gives 30, 20, 10.
    const BYTE* p = static_cast<const BYTE*>(bits) + 4;
    EXPECT_EQ(p[0], 30);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);
    dc.SelectObject(old);
}

TEST(GdiBlits, RasterOperationsCombineEachChannelOfColourPixels)
{
    struct Case {
        DWORD rop;
        std::function<BYTE(BYTE, BYTE)> expect;  // (destination, source)
    };
    const Case cases[] = {
        {SRCCOPY, [](BYTE, BYTE s) { return s; }},
        {SRCAND, [](BYTE d, BYTE s) { return static_cast<BYTE>(d & s); }},
        {SRCPAINT, [](BYTE d, BYTE s) { return static_cast<BYTE>(d | s); }},
        {SRCINVERT, [](BYTE d, BYTE s) { return static_cast<BYTE>(d ^ s); }},
    };
    for (const Case& c : cases) {
        // A stretch whose source and destination sizes are equal must match BitBlt exactly.
        for (bool stretch : {false, true}) {
            TestCanvas src(13, 9), dst(13, 9);
            FillNoise(src, 1);
            FillNoise(dst, 2);
            if (stretch)
                ASSERT_TRUE(dst.dc.StretchBlt(0, 0, 13, 9, &src.dc, 0, 0, 13, 9, c.rop));
            else
                ASSERT_TRUE(dst.dc.BitBlt(0, 0, 13, 9, &src.dc, 0, 0, c.rop));
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 13; ++x) {
                    // Expected values are rebuilt from the two seeds. Each channel is then checked
                    // against the case's rule, taking destination first and source second.
                    const COLORREF s = Noise(x, y, 1), d = Noise(x, y, 2), got = dst.At(x, y);
                    ASSERT_EQ(GetRValue(got), c.expect(GetRValue(d), GetRValue(s))) << std::hex << c.rop;
                    ASSERT_EQ(GetGValue(got), c.expect(GetGValue(d), GetGValue(s))) << std::hex << c.rop;
                    ASSERT_EQ(GetBValue(got), c.expect(GetBValue(d), GetBValue(s))) << std::hex << c.rop;
                }
            EXPECT_TRUE(dst.GuardsIntact());
        }
    }
    TestCanvas a(2, 2), b(2, 2);
    // A raster code the call does not offer is refused, and so is a null source, even for SRCCOPY.
    EXPECT_FALSE(a.dc.BitBlt(0, 0, 2, 2, &b.dc, 0, 0, 0x00BB0226));  // not offered
    EXPECT_FALSE(a.dc.BitBlt(0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
}

TEST(GdiBlits, AMonochromeSourceTakesTheDestinationsTextAndBackgroundColours)
{
    Mask mask(4, 1);
    // Pixels 0 and 2 stay black. Pixels 1 and 3 become white.
    mask.dc.SetPixel(1, 0, kWhite);
    mask.dc.SetPixel(3, 0, kWhite);
    TestCanvas dst(4, 1, RGB(0x0F, 0xF0, 0x3C));
    dst.dc.SetTextColor(RGB(200, 10, 20));
    dst.dc.SetBkColor(RGB(1, 2, 3));
    // Black mask bits take the destination's text colour, and white bits take its background
    // colour.
    ASSERT_TRUE(dst.dc.BitBlt(0, 0, 4, 1, &mask.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(0, 0), RGB(200, 10, 20));
    EXPECT_EQ(dst.At(1, 0), RGB(1, 2, 3));
    // AND with black text and white background keeps the white bits' pixels.
    dst.Clear(RGB(0x0F, 0xF0, 0x3C));
    dst.dc.SetTextColor(kBlack);
    dst.dc.SetBkColor(kWhite);
    // Black bits become black, and black AND anything is black. White bits become white, and white
    // AND the pixel leaves the pixel as it was.
    ASSERT_TRUE(dst.dc.BitBlt(0, 0, 4, 1, &mask.dc, 0, 0, SRCAND));
    EXPECT_EQ(dst.At(0, 0), kBlack);
    EXPECT_EQ(dst.At(3, 0), RGB(0x0F, 0xF0, 0x3C));

    // Colour into a mask: the source's background colour becomes white.
    TestCanvas src(3, 1);
    src.Put(0, 0, RGB(5, 5, 5));
    src.Put(1, 0, RGB(7, 7, 7));
    // Source pixels equal to the source's background colour become white in the mask, and other
    // colours become black. So (7, 7, 7) turns white and (5, 5, 5) turns black.
    src.dc.SetBkColor(RGB(7, 7, 7));
    Mask target(3, 1);
    ASSERT_TRUE(target.dc.BitBlt(0, 0, 3, 1, &src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.dc.GetPixel(0, 0), kBlack);
    EXPECT_EQ(target.dc.GetPixel(1, 0), kWhite);
}

TEST(GdiBlits, TheMaskedCopyTakesTheSourceExactlyWhereTheMaskIsBlack)
{
    // Source XOR, mask AND, source XOR, with black text on white.
    const int w = 37, h = 23;
    for (bool stretch : {false, true}) {
        TestCanvas src(w, h), dst(w, h);
        FillNoise(src, 3);
        FillNoise(dst, 4);
        Mask mask(w, h);
        DrawBlobs(mask.dc, w, h);
        dst.dc.SetBkColor(kWhite);
        dst.dc.SetTextColor(kBlack);
        // Where the mask is black, the expanded mask is 0: (d ^ s) & 0 ^ s = s. Where it is white,
        // it is all ones: (d ^ s) ^ s = d. So only the black blobs take the source.
        for (auto [source, rop] :
             {std::pair<CDC*, DWORD>{&src.dc, SRCINVERT}, {&mask.dc, SRCAND}, {&src.dc, SRCINVERT}})
            if (stretch)
                ASSERT_TRUE(dst.dc.StretchBlt(0, 0, w, h, source, 0, 0, w, h, rop));
            else
                ASSERT_TRUE(dst.dc.BitBlt(0, 0, w, h, source, 0, 0, rop));
        int copied = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool black = mask.dc.GetPixel(x, y) == kBlack;
                ASSERT_EQ(dst.At(x, y), black ? Noise(x, y, 3) : Noise(x, y, 4)) << x << "," << y;
                copied += black;
            }
        // The blobs must cover between a fifth and less than all of the area, so both branches of
        // the check are exercised.
        EXPECT_GT(copied, w * h / 5);
        EXPECT_LT(copied, w * h);
    }
}

TEST(GdiBlits, EveryBlitHonoursTheDestinationClip)
{
    const int w = 30, h = 20;
    CRgn clip;
    clip.CreateEllipticRgn(3, 2, 26, 19);
    Mask mask(w, h);
    DrawBlobs(mask.dc, w, h);
    TestCanvas src(w, h);
    FillNoise(src, 5);
    // The four copies cover these cases: a plain copy, a source and destination starting off the
    // left edge, a source rectangle starting at the right edge with negative width, and a flipped
    // destination twice as wide as the source.
    const std::vector<std::function<void(CDC&)>> blits = {
        [&](CDC& dc) { dc.BitBlt(0, 0, w, h, &src.dc, 0, 0, SRCCOPY); },
        [&](CDC& dc) { dc.BitBlt(-5, 0, w + 9, h, &mask.dc, -5, 0, SRCINVERT); },
        [&](CDC& dc) { dc.StretchBlt(0, 0, w, h, &src.dc, w, 0, -w / 2, h / 3, SRCPAINT); },
        [&](CDC& dc) { dc.StretchBlt(0, h, w * 2, -h, &mask.dc, 0, 0, w, h, SRCCOPY); },
    };
    for (size_t i = 0; i < blits.size(); ++i) {
        TestCanvas dst(w, h);
        // These text and background colours set what the mask bits are copied as.
        dst.dc.SetTextColor(RGB(255, 0, 0));
        dst.dc.SetBkColor(RGB(0, 0, 255));
        dst.dc.SelectClipRgn(&clip);
        blits[i](dst.dc);
        int inside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!clip.PtInRegion(x, y))
                    ASSERT_FALSE(dst.IsSet(x, y)) << "blit " << i << " at " << x << "," << y;
                else
                    inside += dst.IsSet(x, y);
            }
        // At least 50 pixels inside the clip must change, so a copy that draws nothing cannot
        // pass.
        EXPECT_GT(inside, 50) << "blit " << i;
        EXPECT_TRUE(dst.GuardsIntact());
    }
}

TEST(GdiBlits, StretchingSamplesTheNearestPixelAndLeavesOutSamplesBeyondTheSource)
{
    TestCanvas src(4, 2);
    FillNoise(src, 6);
    // Twice as large: every source pixel becomes a 2 x 2 block.
    TestCanvas big(8, 4);
    // Doubling maps destination (x, y) to source (x / 2, y / 2). For example, (5, 3) samples (2,
    // 1).
    ASSERT_TRUE(big.dc.StretchBlt(0, 0, 8, 4, &src.dc, 0, 0, 4, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(big.At(x, y), Noise(x / 2, y / 2, 6));
    // A mask stretched the same way.
    Mask mask(2, 1);
    mask.dc.SetPixel(1, 0, kWhite);
    TestCanvas wide(6, 1);
    wide.dc.SetBkColor(RGB(0, 200, 0));
    // Destination columns 0 to 2 sample the black bit, and columns 3 to 5 sample the white bit,
    // which takes the background colour set just above.
    ASSERT_TRUE(wide.dc.StretchBlt(0, 0, 6, 1, &mask.dc, 0, 0, 2, 1, SRCCOPY));
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(wide.At(x, 0), x < 3 ? RGB(0, 0, 0) : RGB(0, 200, 0));
    // A source rectangle half outside its canvas: the samples outside leave
    // their pixels alone.
    TestCanvas part(8, 4, RGB(1, 1, 1));
    // Source columns 2 to 5 of a 4-wide canvas. Destination columns 4 to 7 map to source columns 4
    // and 5, which lie beyond the canvas, so those pixels keep (1, 1, 1).
    ASSERT_TRUE(part.dc.StretchBlt(0, 0, 8, 4, &src.dc, 2, 0, 4, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(part.At(x, y), x < 4 ? Noise(2 + x / 2, y / 2, 6) : RGB(1, 1, 1));
}

TEST(GdiBlits, FarCoordinatesAreClippedWithoutOverflow)
{
    TestCanvas src(16, 16), dst(16, 16);
    FillNoise(src, 7);
    // A right edge of INT_MAX - 3 + INT_MAX does not fit in int. The call must still succeed and
    // draw nothing, as must the next one placed at INT_MIN.
    EXPECT_TRUE(dst.dc.BitBlt(INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX, &src.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(dst.dc.BitBlt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, &src.dc, INT_MAX, INT_MIN, SRCCOPY));
    EXPECT_EQ(dst.CountSet(), 0);
    // An enormous stretch touches only the canvas, and samples the source
    // by the same rule.
    EXPECT_TRUE(dst.dc.StretchBlt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, &src.dc, 0, 0, 16, 16, SRCCOPY));
    // Stretching 16 pixels across INT_MAX makes each source pixel span about 134 million
    // destination pixels, so pixel (15, 15) still samples source (0, 0).
    EXPECT_TRUE(dst.dc.StretchBlt(0, 0, INT_MAX, INT_MAX, &src.dc, 0, 0, 16, 16, SRCCOPY));
    EXPECT_EQ(dst.At(15, 15), Noise(0, 0, 7));
    // These two calls use huge or negative source rectangles and only need to succeed without
    // touching memory past the canvas.
    EXPECT_TRUE(dst.dc.StretchBlt(0, 0, 16, 16, &src.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, SRCCOPY));
    EXPECT_TRUE(dst.dc.StretchBlt(0, 0, 16, 16, &src.dc, INT_MAX, 0, INT_MIN, 1, SRCCOPY));
    EXPECT_TRUE(dst.GuardsIntact());
}

TEST(GdiBlits, OverlappingCopiesWithinOneCanvasReadTheOldPicture)
{
    for (DWORD rop : {SRCCOPY, SRCINVERT}) {
        TestCanvas c(9, 7);
        FillNoise(c, 8);
        // Source and destination are the same canvas. Every expected value comes from the snapshot
        // taken before the copy, so the copy must behave as if it read the old picture.
        const std::vector<COLORREF> before = c.Snapshot();
        auto old = [&](int x, int y) { return before[static_cast<size_t>(y * 9 + x)]; };
        ASSERT_TRUE(c.dc.StretchBlt(1, 2, 8, 5, &c.dc, 0, 0, 4, 5, rop));
        for (int y = 2; y < 7; ++y)
            for (int x = 1; x < 9; ++x) {
                // Destination (x, y) reads old ((x - 1) / 2, y - 2). For example, (5, 3) reads old
                // (2, 1), and with SRCINVERT it is XORed with the old (5, 3).
                const COLORREF s = old((x - 1) / 2, y - 2);
                ASSERT_EQ(c.At(x, y), rop == SRCCOPY ? s : (s ^ old(x, y)));
            }
        // Along the rows only (each row reads itself): right by one, and
        // mirrored in place.
        for (int mirror : {0, 1}) {
            FillNoise(c, 9);
            const std::vector<COLORREF> row = c.Snapshot();
            if (mirror)
                ASSERT_TRUE(c.dc.StretchBlt(0, 0, 9, 7, &c.dc, 9, 0, -9, 7, rop));
            else
                ASSERT_TRUE(c.dc.StretchBlt(1, 0, 8, 7, &c.dc, 0, 0, 8, 7, rop));
            for (int y = 0; y < 7; ++y)
                for (int x = mirror ? 0 : 1; x < 9; ++x) {
                    const COLORREF s = row[static_cast<size_t>(y * 9 + (mirror ? 8 - x : x - 1))];
                    const COLORREF d = row[static_cast<size_t>(y * 9 + x)];
                    ASSERT_EQ(c.At(x, y), rop == SRCCOPY ? s : (s ^ d)) << mirror << " " << x << "," << y;
                }
        }
        EXPECT_TRUE(c.GuardsIntact());
    }
}
