/*
 * Exercises the mask and blend helpers. They cover alpha blends through a transparency canvas,
 * soft-edged masks painted per channel, and one-bit masks built from force-field ranges and used
 * for plain and stretched transparent blits. Also covered are the grey level table, outline
 * tracing and region borders, and handing pooled canvases and fields back. Several pieces of
 * global state are shared: the stop flag bAbort, gLogger's pending error, and the DADC and
 * force-field pools. Tests reset or restore each of these so that later tests start clean, and
 * they compare canvases through small pixel-reading helpers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/helpers/ForceField.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/helpers/SoftMask.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "support/TestSupport.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

COLORREF Pixel(const CDADC& canvas, int x, int y)
{
    // A canvas row holds three bytes per pixel in blue, green, red order, so they are reordered
    // into a COLORREF.
    const BYTE* p = canvas.Row(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

// Reads both canvases with a's width and height, so both must be at least that large.
bool SameAs(const CDADC& a, const CDADC& b)
{
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y))
                return false;
    return true;
}

// The pixels of a one-bit mask, row by row: '#' black, '.' white.
std::string MaskPicture(const CDC* mask)
{
    const DibSurface& s = mask->GetSurface();
    std::string out;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x)
            out += s.Row(y)[x] ? '.' : '#';
        out += '\n';
    }
    return out;
}

// A one-bit mask that frees itself.
struct Mask {
    // Create1bppDC writes the bitmap it displaced into previous, and Delete1bppDC needs it back.
    // Because previous is declared before dc, its nullptr default runs first and cannot overwrite
    // the value written here.
    explicit Mask(SIZE size) : dc(Create1bppDC(&previous, &size)) {}
    ~Mask() { Delete1bppDC(dc, previous); }
    CBitmap* previous = nullptr;
    CDC* dc;
};

class AbortGuard {
public:
    // Raises the stop for the guard's scope and lowers it on every exit, including a failed ASSERT
    // that returns early.
    AbortGuard() { bAbort = 1; }
    ~AbortGuard() { bAbort = 0; }
};

}  // namespace

// ---------------------------------------------------------------- alpha blending

TEST(AlphaTransparentBlit, EachPixelMixesByTheTransparencyRedChannelWhereTheSourceLands)
{
    constexpr COLORREF kSource = RGB(200, 100, 50);
    constexpr COLORREF kDest = RGB(10, 20, 250);
    auto mixed = [](int g) {
        // Integer blend per channel with weight g out of 255. For g = 128: red is 200 * 128 / 255
        // + 10 * 127 / 255 = 100 + 4 = 104.
        auto channel = [g](int s, int d) { return s * g / 255 + d * (255 - g) / 255; };
        return RGB(channel(200, 10), channel(100, 20), channel(50, 250));
    };
    struct Case {
        int grey;
        POINT at;
    };
    for (const Case& k : {Case{255, POINT(0, 0)}, Case{0, POINT(0, 0)}, Case{128, POINT(0, 0)},
                          Case{77, POINT(-2, 3)}, Case{255, POINT(5, -3)}}) {
        CDADC dest(6, 6, kDest);
        const CDADC source(4, 4, kSource);
        // Green holds the opposite weight, so if the blit read green instead of red, the expected
        // mix would be wrong.
        const CDADC trans(4, 4, RGB(k.grey, 255 - k.grey, 0));  // only red counts
        EXPECT_TRUE(DoAlphaTransparentBlit(&dest, &source, &trans, k.at.x, k.at.y, nullptr, 0, 100));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // Destination pixels under the 4 x 4 source once it is shifted by the offset.
                const bool covered = x >= k.at.x && x < k.at.x + 4 && y >= k.at.y && y < k.at.y + 4;
                EXPECT_EQ(Pixel(dest, x, y), covered ? mixed(k.grey) : kDest)
                    << "grey " << k.grey << " at " << k.at.x << "," << k.at.y << " pixel " << x << "," << y;
            }
    }
}

TEST(AlphaTransparentBlit, HonoursTheDestinationClipAndReportsProgress)
{
    CDADC dest(8, 4, kBlack);
    const CDADC source(8, 4, kWhite);
    const CDADC trans(8, 4, kWhite);
    // Limits painting to columns 2 to 4. The clip is set on the destination, so pixels outside it
    // must stay black.
    dest.m_pDC->IntersectClipRect(2, 0, 5, 4);
    ProgressValue progress = 0;
    DoAlphaTransparentBlitAtOrigin(&dest, &source, &trans, &progress, 40, 60);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(dest, x, 1), x >= 2 && x < 5 ? kWhite : kBlack) << x;
    // Progress spans 40 to 60. The last report comes at row 3 of 4, which is 75 percent: 40 + 20 *
    // 75 / 100 = 55.
    EXPECT_EQ(progress, 40 + 20 * 75 / 100);  // the last row: 3 * 100 / 4 percent
}

TEST(AlphaTransparentBlit, BadArgumentsAndAStopLeaveTheDestinationAsItWas)
{
    MessageRecorder boxes;
    const CDADC source(4, 4, kWhite), trans(4, 4, kWhite), smallTrans(4, 3, kWhite);
    CDADC empty(SIZE(0, 0));
    struct Case {
        const CDADC* source;
        const CDADC* trans;
        bool stop;
        const char* message;
    };
    // The cases are: a null source, an empty transparency canvas, a transparency one row short,
    // and a valid blend with the stop raised. The last has an empty message, which find always
    // locates, so that case checks only the false result and the untouched destination.
    for (const Case& k : {Case{nullptr, &trans, false, "DoAlphaTransparentBlit with bad pointers"},
                          Case{&source, &empty, false, "DoAlphaTransparentBlit with bad pointers"},
                          Case{&source, &smallTrans, false, "size mismatch:\nsource=4 4, trans = 4 3"},
                          Case{&source, &trans, true, ""}}) {
        gLogger.Reset();
        CDADC dest(4, 4, kBlack);
        // The case's bool sets the global stop for this call alone. It is lowered before the
        // checks so that later cases and tests are not affected.
        bAbort = k.stop;
        EXPECT_FALSE(DoAlphaTransparentBlitAtOrigin(&dest, k.source, k.trans, nullptr, 0, 100)) << k.message;
        bAbort = 0;
        EXPECT_EQ(Pixel(dest, 1, 1), kBlack) << k.message;
        EXPECT_NE(gLogger.GetPendingError().find(k.message), std::string::npos) << k.message;
    }
}

// Esc while a large blend runs: another thread raises the stop once the
// progress shows the first rows blended. The blend ends at the next row
// with false and no message, the rows before the stop blended and the last
// one as it was. A stop raised too late to land inside (the other thread
// was held up) is tried again.
TEST(AlphaTransparentBlit, AStopWhileBlendingEndsItAtTheNextRowWithFalse)
{
    // A large canvas, so the blend lasts long enough for the second thread to raise the stop while
    // rows remain.
    const SIZE size(3000, 1500);
    const CDADC source(size.cx, size.cy, kWhite), trans(size.cx, size.cy, kWhite);
    bool landed = false;
    for (int attempt = 0; attempt < 5 && !landed; ++attempt) {
        gLogger.Reset();
        CDADC dest(size.cx, size.cy, kBlack);
        ProgressValue progress{0};
        std::atomic<bool> ended{false};
        std::atomic<int> seenAtStop{100};
        bAbort = 0;
        std::thread stopper([&] {
            // Waits until at least 1 percent of rows are reported blended, or until the blend has
            // already ended.
            while (!ended && progress.load() < 1)
                std::this_thread::yield();
            bAbort = 1;
            // Progress read just after the stop was raised bounds how far the blend had got.
            seenAtStop = progress.load();
        });
        const bool whole = DoAlphaTransparentBlitAtOrigin(&dest, &source, &trans, &progress, 0, 100);
        ended = true;
        stopper.join();
        bAbort = 0;
        // Rows blended by the time the stop was seen raised, at most.
        landed = seenAtStop < 90;
        if (!landed)
            continue;
        EXPECT_FALSE(whole);
        // The first row was blended before the stop, and the last row must still be black.
        EXPECT_EQ(Pixel(dest, 0, 0), kWhite);
        EXPECT_EQ(Pixel(dest, size.cx - 1, size.cy - 1), kBlack) << "the blend ran on past the stop";
        EXPECT_EQ(gLogger.GetPendingError(), "");
    }
    EXPECT_TRUE(landed) << "no stop landed inside the blend";
}

// ---------------------------------------------------------------- soft masks

TEST(SoftMasks, HardSplitsChangeColourAtPercentOfTheSide)
{
    struct Case {
        int percent;
        int edge;  // first row (column) in the second colour, of 10
    };
    // Each pair is a percentage and its first second-colour row: 37 percent of 10 rows is 3.7, so
    // the edge falls at row 3.
    for (const Case& k : {Case{0, 0}, Case{37, 3}, Case{50, 5}, Case{100, 10}}) {
        CDADC rows(4, 10, kBlue);
        // A softness of 0.0 gives a hard split with no blended rows between the colours.
        DrawSoftTopBottom(&rows, k.percent, kWhite, kBlack, 0.0);
        CDADC columns(10, 4, kBlue);
        DrawSoftLeftRight(&columns, k.percent, kWhite, kBlack, 0.0);
        for (int i = 0; i < 10; ++i) {
            const COLORREF expected = i < k.edge ? kWhite : kBlack;
            EXPECT_EQ(Pixel(rows, 2, i), expected) << k.percent << "% row " << i;
            EXPECT_EQ(Pixel(columns, i, 2), expected) << k.percent << "% column " << i;
        }
    }
}

TEST(SoftMasks, AShapeAsLargeAsTheCanvasWithAHardEdgeFillsItWithTheInnerColour)
{
    const SIZE size(9, 7);
    CDADC canvas(9, 7, kBlack);
    // Shape equals canvas and the edge is hard, so every pixel gets the inner colour and none
    // keeps the black.
    DrawSoftRectangle(&canvas, &size, RGB(10, 200, 30), kWhite, 0.0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(Pixel(canvas, x, y), RGB(10, 200, 30)) << x << "," << y;
}

// Every channel is the soft mask of its own two ends, so colour masks keep
// the one soft-edge rule and grey ones are exactly CSoftMask's.
TEST(SoftMasks, EachChannelFollowsTheSoftMaskOfItsEnds)
{
    const SIZE canvasSize(23, 17), shape(15, 9);
    constexpr double kSoft = 40.0;
    using Draw = std::function<void(CDADC*, COLORREF, COLORREF)>;
    using Make = std::function<CSoftMask(BYTE, BYTE)>;
    struct Case {
        const char* name;
        Draw draw;
        Make make;
    };
    const Case cases[] = {
        {"top-bottom", [](CDADC* c, COLORREF a, COLORREF b) { DrawSoftTopBottom(c, 40, a, b, kSoft); },
         [&](BYTE a, BYTE b) { return CSoftMask::TopBottom(canvasSize, 40, a, b, kSoft); }},
        {"left-right", [](CDADC* c, COLORREF a, COLORREF b) { DrawSoftLeftRight(c, 60, a, b, kSoft); },
         [&](BYTE a, BYTE b) { return CSoftMask::LeftRight(canvasSize, 60, a, b, kSoft); }},
        {"rectangle", [&](CDADC* c, COLORREF a, COLORREF b) { DrawSoftRectangle(c, &shape, a, b, kSoft); },
         [&](BYTE a, BYTE b) { return CSoftMask::Rectangle(canvasSize, shape, a, b, kSoft); }},
        {"ellipse", [&](CDADC* c, COLORREF a, COLORREF b) { DrawSoftEllipse(c, &shape, a, b, kSoft); },
         [&](BYTE a, BYTE b) { return CSoftMask::Ellipse(canvasSize, shape, a, b, kSoft); }},
        {"octagon", [&](CDADC* c, COLORREF a, COLORREF b) { DrawSoftPolygon(c, &shape, a, b, kSoft, 8, 0.3); },
         [&](BYTE a, BYTE b) { return CSoftMask::Polygon(canvasSize, shape, a, b, kSoft, 8, 0.3); }},
    };
    // Red runs 255 to 0 and green 0 to 255, while blue is 90 at both ends. So red and green must
    // each equal a grey CSoftMask of their ends, and blue must stay 90 everywhere.
    constexpr COLORREF kFirst = RGB(255, 0, 90), kSecond = RGB(0, 255, 90);
    for (const Case& k : cases) {
        CDADC canvas(canvasSize.cx, canvasSize.cy, kBlack);
        k.draw(&canvas, kFirst, kSecond);
        const CSoftMask red = k.make(255, 0), green = k.make(0, 255);
        // One row of the 23-pixel canvas width for each channel's mask.
        std::vector<BYTE> r(23), g(23);
        for (int y = 0; y < canvasSize.cy; ++y) {
            red.GetRow(y, r.data());
            green.GetRow(y, g.data());
            for (int x = 0; x < canvasSize.cx; ++x)
                ASSERT_EQ(Pixel(canvas, x, y), RGB(r[x], g[x], 90)) << k.name << " " << x << "," << y;
        }
    }
}

// A raised stop ends each soft mask before its next row: with the stop
// already up, none is painted.
TEST(SoftMasks, ARaisedStopEndsThePaintingBeforeItsNextRow)
{
    const SIZE shape(15, 9);
    using Draw = std::function<void(CDADC*)>;
    const std::pair<const char*, Draw> cases[] = {
        {"top-bottom", [](CDADC* c) { DrawSoftTopBottom(c, 40, kWhite, kBlue, 20.0); }},
        {"left-right", [](CDADC* c) { DrawSoftLeftRight(c, 60, kWhite, kBlue, 20.0); }},
        {"rectangle", [&](CDADC* c) { DrawSoftRectangle(c, &shape, kWhite, kBlue, 20.0); }},
        {"ellipse", [&](CDADC* c) { DrawSoftEllipse(c, &shape, kWhite, kBlue, 20.0); }},
        {"polygon", [&](CDADC* c) { DrawSoftPolygon(c, &shape, kWhite, kBlue, 20.0, 5, 0.0); }},
    };
    for (const auto& [name, draw] : cases) {
        CDADC canvas(23, 17, kBlack);
        // A copy taken before painting, so that with the stop raised the canvas can be checked
        // unchanged.
        const CDADC before(canvas);
        bAbort = 1;
        draw(&canvas);
        bAbort = 0;
        EXPECT_TRUE(SameAs(canvas, before)) << name;
    }
}

TEST(SoftMasks, StandardPolygonsStartAtTheirAngleAndFewerThanThreeCornersGiveTheTriangle)
{
    MessageRecorder boxes;
    // Corners lie on radius 0.5, starting at angle 0: (0.5, 0), then (0, 0.5), then (-0.5, 0).
    const std::vector<CVec> square = CreateStdPolygon(4, 0.0);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_NEAR(square[0].x, 0.5, 1e-12);
    EXPECT_NEAR(square[1].y, 0.5, 1e-9);
    EXPECT_NEAR(square[2].x, -0.5, 1e-9);
    EXPECT_TRUE(boxes.messages.empty());

    // Fewer than three points is reported once and gives a triangle. Its first corner is still at
    // angle 0, not 1.0, and the next corner is at 0.5 * cos 120° = -0.25.
    const std::vector<CVec> fallback = CreateStdPolygon(2, 1.0);
    EXPECT_TRUE(boxes.Saw("CreateStdPolygon(2 points)"));
    ASSERT_EQ(fallback.size(), 3u);
    EXPECT_NEAR(fallback[0].x, 0.5, 1e-12);
    EXPECT_NEAR(fallback[0].y, 0.0, 1e-12);
    EXPECT_NEAR(fallback[1].x, -0.25, 1e-9);

    // The soft polygon goes the same way: a triangle of start angle 0.
    boxes.messages.clear();
    const SIZE canvasSize(21, 21), shape(15, 15);
    CDADC polygon(21, 21, kBlack);
    // One corner and start angle 2.0 give one message and the same triangle as a 3-corner polygon
    // at angle 0, compared through the red channel.
    DrawSoftPolygon(&polygon, &shape, kWhite, kBlack, 0.0, 1, 2.0);
    EXPECT_EQ(boxes.messages.size(), 1u);
    const CSoftMask triangle = CSoftMask::Polygon(canvasSize, shape, 255, 0, 0.0, 3, 0.0);
    std::vector<BYTE> row(21);
    for (int y = 0; y < 21; ++y) {
        triangle.GetRow(y, row.data());
        for (int x = 0; x < 21; ++x)
            ASSERT_EQ(GetRValue(Pixel(polygon, x, y)), row[x]) << x << "," << y;
    }
}

// ---------------------------------------------------------------- one-bit masks

TEST(OneBitMasks, ANewMaskIsBlackAndTooSmallASizeIsReported)
{
    {
        Mask mask(SIZE(5, 3));
        ASSERT_NE(mask.dc, nullptr);
        ASSERT_NE(mask.previous, nullptr);
        // A freshly created mask is Mono8 and all zero, so every pixel reads black.
        EXPECT_EQ(mask.dc->GetSurface().format, PixelFormat::Mono8);
        EXPECT_EQ(MaskPicture(mask.dc), "#####\n#####\n#####\n");
    }
    gLogger.Reset();
    // A zero width yields no DC and a logged error naming the size.
    Mask none(SIZE(0, 4));
    EXPECT_EQ(none.dc, nullptr);
    EXPECT_NE(gLogger.GetPendingError().find("Could not create monochrome\nbitmap of size 0 4"), std::string::npos);
}

TEST(OneBitMasks, RangesBecomeBlackBlocksOnWhite)
{
    const SIZE size(4, 2);
    // A 4 x 2 field. Ranges include both ends: 100 to 127 picks 100 and 127 in row 0, and 127 in
    // row 1.
    const BYTE field[] = {0, 100, 127, 200, 255, 127, 128, 99};
    struct Case {
        unsigned low, high;
        int scale;
        const char* picture;
    };
    for (const Case& k : {Case{100, 127, 1, ".##.\n.#..\n"}, Case{127, 255, 1, "..##\n###.\n"},
                          Case{200, 100, 1, "....\n....\n"},
                          Case{0, 99, 2, "##......\n##......\n......##\n......##\n"}}) {
        Mask mask(SIZE(4 * k.scale, 2 * k.scale));
        SetMaskForRange(mask.dc, k.low, k.high, field, &size, k.scale);
        EXPECT_EQ(MaskPicture(mask.dc), k.picture) << k.low << ".." << k.high << " x" << k.scale;
    }

    // A stop ends the painting after the first field row.
    Mask stopped(SIZE(4, 2));
    {
        AbortGuard stop;
        SetMaskForRange(stopped.dc, 100, 127, field, &size, 1);
    }
    // Row 0 is painted as in the 100 to 127 case, while row 1 keeps the new mask's black.
    EXPECT_EQ(MaskPicture(stopped.dc), ".##.\n####\n");
}

TEST(OneBitMasks, AMissingMaskOrFieldIsShownAndNothingIsPainted)
{
    MessageRecorder boxes;
    const SIZE size(2, 2);
    const BYTE field[] = {1, 2, 3, 4};
    CDC fresh;
    // A DC with no bitmap of its own counts as a bad mask, just as a null one does.
    fresh.CreateCompatibleDC(nullptr);  // holds no pixels of its own
    SetMaskForRange(nullptr, 0, 255, field, &size, 1);
    SetMaskForRange(&fresh, 0, 255, field, &size, 1);
    Mask mask(size);
    SetMaskForRange(mask.dc, 0, 255, nullptr, &size, 1);
    // Each bad call shows one box, in call order. None paints, so the valid mask stays all black.
    ASSERT_EQ(boxes.messages.size(), 3u);
    EXPECT_TRUE(boxes.messages[0].text.starts_with("Bad pMask in SetMaskFor Range: "));
    EXPECT_TRUE(boxes.messages[1].text.starts_with("Bad pMask in SetMaskFor Range: "));
    EXPECT_TRUE(boxes.messages[2].text.starts_with("Bad pFF in SetMaskFor Range: "));
    EXPECT_EQ(MaskPicture(mask.dc), "##\n##\n");
}

TEST(OneBitMasks, TransparentBlitCopiesTheSourceWhereTheMaskIsBlack)
{
    const SIZE size(6, 3);
    Mask mask(size);
    // The right half is white, so only columns 0 to 2 take the source.
    mask.dc->FillSolidRect(3, 0, 3, 3, kWhite);
    CDADC dest(6, 3, RGB(1, 2, 3));
    const CDADC source(6, 3, RGB(200, 150, 100));
    EXPECT_TRUE(TransparentBlit(&dest, &source, mask.dc));
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(Pixel(dest, x, 1), x < 3 ? RGB(200, 150, 100) : RGB(1, 2, 3)) << x;

    // Beyond a smaller mask, outside the destination's clip, and through a
    // colour mask (the blits themselves: black copies, white keeps) the
    // destination stays.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        CDADC target(6, 3, RGB(1, 2, 3));
        Mask small(SIZE(4, 2));
        CDADC colour(4, 2, kBlack);
        if (k == 1)
            target.m_pDC->IntersectClipRect(0, 0, 2, 3);
        // Case 0 uses a 4 x 2 one-bit mask, case 1 the same mask with the destination clipped to x
        // < 2, and case 2 a 4 x 2 all-black colour mask. Each case copies only where the mask
        // covers and the clip allows.
        EXPECT_TRUE(TransparentBlit(&target, &source, k == 2 ? colour.m_pDC : small.dc));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(Pixel(target, x, y), x < (k == 1 ? 2 : 4) && y < 2 ? RGB(200, 150, 100) : RGB(1, 2, 3))
                    << x << "," << y;
    }

    // A canvas copied into itself stays as it is.
    const CDADC before(dest);
    // Copying a canvas into itself through the mask must leave every pixel as it was.
    EXPECT_TRUE(TransparentBlit(&dest, &dest, mask.dc));
    EXPECT_TRUE(SameAs(dest, before));
}

TEST(OneBitMasks, TransparentBlitRefusesBadArgumentsAndChangesNothing)
{
    Mask mask(SIZE(6, 3));
    CDC fresh;
    fresh.CreateCompatibleDC(nullptr);
    const CDADC source(6, 3, kWhite), narrow(5, 3, kWhite), low(6, 2, kWhite);
    struct Case {
        bool destGiven;
        const CDADC* source;
        CDC* mask;
        const char* message;
    };
    // Cases: null destination, null source, null mask, a mask DC with no pixels, a source one
    // column narrower, and a source one row shorter. Each should fail with a message that starts
    // with the given text.
    for (const Case& k : {Case{false, &source, mask.dc, "Bad pDest("}, Case{true, nullptr, mask.dc, "Bad pSource("},
                          Case{true, &source, nullptr, "Bad pMask("}, Case{true, &source, &fresh, "Bad pMask("},
                          Case{true, &narrow, mask.dc, "x size mismatch (Dest=6 Source=5) in TransparentBlit\nYou may"},
                          Case{true, &low, mask.dc, "y size mismatch (Dest=3 Source=2) in TransparentBlit\n"}}) {
        gLogger.Reset();
        CDADC dest(6, 3, kBlack);
        EXPECT_FALSE(TransparentBlit(k.destGiven ? &dest : nullptr, k.source, k.mask)) << k.message;
        EXPECT_EQ(Pixel(dest, 0, 0), kBlack) << k.message;
        // find returning 0 means the pending error starts with the expected text, not just
        // contains it.
        EXPECT_EQ(gLogger.GetPendingError().find(k.message), 0u) << k.message << " / " << gLogger.GetPendingError();
    }
}

// A raised stop ends the copy before its next row (or blit) with false and
// no message, through a one-bit mask and through a colour one alike.
TEST(OneBitMasks, TransparentBlitEndsAtARaisedStopWithFalseAndNoMessage)
{
    Mask mono(SIZE(6, 3));
    CDADC colour(6, 3, kBlack);
    const CDADC source(6, 3, kWhite);
    // The same stop check runs through a one-bit mask and through a colour canvas's DC used as a
    // mask.
    for (CDC* mask : {mono.dc, colour.m_pDC}) {
        gLogger.Reset();
        CDADC dest(6, 3, kBlue);
        bAbort = 1;
        EXPECT_FALSE(TransparentBlit(&dest, &source, mask));
        bAbort = 0;
        // The mask is all black, so any copy would have turned this pixel white.
        EXPECT_EQ(Pixel(dest, 2, 1), kBlue);
        EXPECT_EQ(gLogger.GetPendingError(), "");
    }
}

TEST(OneBitMasks, StretchTransparentBlitStretchesTheSourceAndReadsTheMaskAtTheDestinationSize)
{
    // A 2 x 1 source: red at x = 0 and blue at x = 1, shown stretched below.
    CDADC source(2, 1, kBlack);
    source.m_pDC->SetPixel(1, 0, RGB(0, 0, 255));
    source.m_pDC->SetPixel(0, 0, RGB(255, 0, 0));
    CDADC dest(8, 4, kWhite);
    const SIZE maskSize(4, 2);
    Mask mask(maskSize);
    mask.dc->FillSolidRect(0, 1, 4, 1, kWhite);  // bottom row keeps the destination
    const POINT to(2, 1), from(0, 0);
    const SIZE toSize(4, 2), fromSize(2, 1);
    // The source is stretched 2 x 1 to 4 x 2 at (2, 1): columns 2 and 3 red, columns 4 and 5 blue.
    // The mask is read at the 4 x 2 destination size, and its white bottom row leaves y = 2 as it
    // was.
    EXPECT_TRUE(StretchTransparentBlit(dest.m_pDC, &to, &toSize, source.m_pDC, &from, &fromSize, mask.dc));
    EXPECT_EQ(Pixel(dest, 2, 1), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(dest, 3, 1), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(dest, 4, 1), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(dest, 5, 1), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(dest, 6, 1), kWhite);
    EXPECT_EQ(Pixel(dest, 3, 2), kWhite);
    // Pixels left and right of the 4-wide target area, at x = 1 and x = 6, keep the destination.
    EXPECT_EQ(Pixel(dest, 1, 1), kWhite);

    gLogger.Reset();
    // With no mask the call fails and leaves an error pending.
    EXPECT_FALSE(StretchTransparentBlit(dest.m_pDC, &to, &toSize, source.m_pDC, &from, &fromSize, nullptr));
    EXPECT_TRUE(gLogger.HasPendingError());
}

TEST(LevelTable, TwoRunsOfGreyLevelsAroundTheClampedCentre)
{
    struct Entry {
        int iLevel;
        int iOther;
    };
    struct Case {
        unsigned n;
        double centre;
        std::vector<int> levels;
    };
    for (const Case& k : {Case{4, 0.5, {63, 126, 191, 254}}, Case{4, 0.9, {102, 204, 306, 254}},
                          Case{4, 0.1, {25, 50, 76, 254}}, Case{3, 0.5, {127, 191, 254}}, Case{1, 0.5, {255}},
                          Case{0, 0.5, {}}}) {
        // One extra entry beyond n acts as a sentinel, so any write past the table shows up.
        std::vector<Entry> table(k.n + 1, Entry{-1, 7});
        // Only the member named by the pointer is written, so iOther must stay 7. Centres outside
        // 0.2 to 0.8 are clamped: 0.9 gives a second entry of 204, which is 0.8 * 255.
        MakeLevelTable(table.data(), k.n, k.centre, 0.2, 0.8, &Entry::iLevel);
        for (unsigned i = 0; i < k.n; ++i) {
            EXPECT_EQ(table[i].iLevel, k.levels[i]) << "n " << k.n << " centre " << k.centre << " entry " << i;
            EXPECT_EQ(table[i].iOther, 7);
        }
        EXPECT_EQ(table[k.n].iLevel, -1) << "written past the table";
    }
}

// ---------------------------------------------------------------- borders

TEST(Borders, OutlinesRingARangeInsideTheImageBorder)
{
    const SIZE size(7, 6);
    std::vector<BYTE> field(42, 10);
    // The in-range block covers (3, 2) and (3, 3).
    field[2 * 7 + 3] = field[3 * 7 + 3] = 200;  // a 1 x 2 block in range
    field[0] = 200;                              // a corner: only (1, 1) sees it
    // Pool usage before tracing, so the test can check the outline's field is handed back.
    const int fieldsBefore = GetForceFieldPool().CountInUse();
    // The outline marks each pixel of the block and each of its eight neighbours, within the
    // image's one-pixel border. The corner at (0, 0) therefore marks only (1, 1).
    BYTE* outline = TraceOutlineForRange(150, 255, field.data(), &size);
    ASSERT_NE(outline, nullptr);
    std::string picture;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x)
            picture += outline[y * 7 + x] == 255 ? '#' : outline[y * 7 + x] == 0 ? '.' : '?';
        picture += '\n';
    }
    EXPECT_EQ(picture,
              ".......\n"
              ".####..\n"
              "..###..\n"
              "..###..\n"
              "..###..\n"
              ".......\n");
    // The traced outline comes from the force-field pool and goes back to it, which restores the
    // count.
    GetForceFieldPool().ReleaseForceFieldRam(&outline);
    EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore);

    gLogger.Reset();
    EXPECT_EQ(TraceOutlineForRange(0, 255, nullptr, &size), nullptr);
    // A null field gives null, a logged error and no pooled field left in use.
    EXPECT_EQ(gLogger.GetPendingError(), "Bad pFF in TraceOutlineForRange");
    EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore);
}

TEST(Borders, RegionBordersMarkChangesFromAboveAndFromTheLeft)
{
    // Colour canvases, and the one-bit masks the contour effects use.
    const SIZE size(6, 4);
    // Column 3 is marked where blue follows red from the left, and row 3 where green follows the
    // colour above.
    const char* expected = "...#..\n"
                           "...#..\n"
                           "...#..\n"
                           "######\n";
    {
        CDADC source(6, 4, RGB(255, 0, 0));
        source.m_pDC->FillSolidRect(3, 0, 3, 4, RGB(0, 0, 255));
        source.m_pDC->FillSolidRect(0, 3, 6, 1, RGB(0, 255, 0));
        Mask borders(size);
        borders.dc->FillSolidRect(0, 0, 6, 4, kWhite);
        ProgressValue progress = 0;
        // The span 20 to 60 is split over two passes, 20 to 40 and 40 to 60. The last report is at
        // row 3 of 4 in the second pass: 40 + 20 * 75 / 100 = 55.
        DrawRegionBorders(borders.dc, &size, source.m_pDC, 20, 60, &progress);
        std::string picture = MaskPicture(borders.dc);
        for (char& c : picture)
            c = c == '#' ? '.' : c == '.' ? '#' : c;  // white marks the borders
        EXPECT_EQ(picture, expected);
        EXPECT_EQ(progress, 40 + 20 * 75 / 100);
    }
    {
        Mask source(size);
        // White columns 3 to 5 over rows 0 to 2, so changes lie down column 3 and along row 3
        // under the white.
        source.dc->FillSolidRect(3, 0, 3, 3, kWhite);
        CDADC borders(6, 4, RGB(9, 9, 9));
        DrawRegionBorders(borders.m_pDC, &size, source.dc, 0, 100, nullptr);
        std::string picture;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x)
                picture += Pixel(borders, x, y) == kWhite ? '#' : Pixel(borders, x, y) == kBlack ? '.' : '?';
            picture += '\n';
        }
        EXPECT_EQ(picture, "...#..\n...#..\n...#..\n...###\n");
    }
    {
        // A stop ends each pass after its first row.
        CDADC source(6, 4, RGB(255, 0, 0));
        source.m_pDC->FillSolidRect(3, 0, 3, 4, RGB(0, 0, 255));
        source.m_pDC->FillSolidRect(0, 3, 6, 1, RGB(0, 255, 0));
        CDADC borders(6, 4, kBlack);
        // With the stop raised, each of the two passes marks only its first row. (3, 0) is marked,
        // but (3, 1) and (0, 3) stay black.
        AbortGuard stop;
        DrawRegionBorders(borders.m_pDC, &size, source.m_pDC, 0, 100, nullptr);
        EXPECT_EQ(Pixel(borders, 3, 0), kWhite);
        EXPECT_EQ(Pixel(borders, 3, 1), kBlack);
        EXPECT_EQ(Pixel(borders, 0, 3), kBlack);
    }
}

TEST(MaskBlits, EveryPooledCanvasAndFieldIsGivenBack)
{
    MessageRecorder boxes;
    const int canvasesBefore = GetDadcPool().CountInUse();
    const int fieldsBefore = GetForceFieldPool().CountInUse();
    const SIZE size(16, 12);
    CDADC a(16, 12, kWhite), b(16, 12, kBlack), trans(16, 12, RGB(128, 128, 128));
    std::vector<BYTE> field(16 * 12);
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<BYTE>(i * 7);
    // Runs every pooled helper once normally and once with the stop raised. Bad calls are
    // included: a null transparency canvas, a null source and a two-corner polygon. After each run
    // the pool counts must be back where they started.
    for (bool stop : {false, true}) {
        bAbort = stop;
        DoAlphaTransparentBlitAtOrigin(&a, &b, &trans, nullptr, 0, 100);
        DoAlphaTransparentBlit(&a, &b, nullptr, 0, 0, nullptr, 0, 100);
        DrawSoftEllipse(&trans, &size, kWhite, kBlack, 30.0);
        DrawSoftPolygon(&trans, &size, kWhite, kBlack, 30.0, 2, 0.0);
        Mask mask(size);
        SetMaskForRange(mask.dc, 40, 90, field.data(), &size, 1);
        TransparentBlit(&a, &b, mask.dc);
        TransparentBlit(&a, nullptr, mask.dc);
        BYTE* outline = TraceOutlineForRange(40, 90, field.data(), &size);
        EXPECT_NE(outline, nullptr);
        GetForceFieldPool().ReleaseForceFieldRam(&outline);
        DrawRegionBorders(b.m_pDC, &size, a.m_pDC, 0, 100, nullptr);
        EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "stop " << stop;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "stop " << stop;
    }
    // Lowered once the loop has finished, because the last pass leaves the stop raised.
    bAbort = 0;
}
