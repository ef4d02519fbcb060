/*
 * Checks the tone passes on known pixels: brightness and contrast read back as tables, the levels
 * window, greying, tinting, merging transparency masks and how each treats the stop flag bAbort;
 * then mirroring, rotation through RotateDADC and the row sampler CTurnSampler, and resizing.
 * GreyRamp puts every grey level on one row, so Level reads a pass's table back input by input.
 * The tests that raise bAbort lower it again, so later tests run with it down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "imaging/DADC.h"
#include "imaging/DadcParts.h"
#include "imaging/Progress.h"
#include "imaging/VicImage.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

// One pixel per grey level 0..255 (a 256 x 1 ramp), so a tone table can be
// read off the canvas.
CDADC GreyRamp()
{
    // Pixel x holds grey x, so after a pass Level(ramp, i) is the table's output for input i.
    CDADC ramp(SIZE(256, 1));
    for (int i = 0; i < 256; ++i)
        ramp.m_pDC->SetPixel(i, 0, RGB(i, i, i));
    return ramp;
}

// Reads only red, so it relies on the pass leaving the ramp grey.
int Level(const CDADC& canvas, int x) { return GetRValue(canvas.GetPixelClamped(x, 0)); }

// Non-decreasing rather than strictly rising: equal neighbours pass.
bool IsMonotonic(const CDADC& ramp)
{
    for (int i = 1; i < 256; ++i)
        if (Level(ramp, i) < Level(ramp, i - 1))
            return false;
    return true;
}

}  // namespace

TEST(Tone, NeutralSettingsChangeNothing)
{
    CDADC picture(SIZE(9, 4));
    PaintDistinct(picture);
    CDADC copy(picture);
    // A factor of 1.0 for both tables and a tint of weight 0.0 must each leave every pixel as it
    // was.
    copy.ApplyBrightness(1.0);
    copy.ApplyContrast(1.0);
    const COLORREF tint = RGB(200, 10, 90);
    copy.Tint(&tint, 0.0);
    EXPECT_TRUE(SamePixels(copy, picture));
}

TEST(Tone, TablesKeepTheirShapeForEveryFactor)
{
    // Zero, negative and huge factors are included: for each one the brightness table keeps 0 at 0
    // and never falls, and the contrast table never falls, fixes 127 and 128, and is
    // point-symmetric, out(255 - i) = 255 - out(i).
    for (double factor : {0.3, 2.5, 0.0, -1.0, -1e9, 1e9}) {
        CDADC bright = GreyRamp();
        bright.ApplyBrightness(factor);
        EXPECT_TRUE(IsMonotonic(bright)) << factor;
        EXPECT_EQ(Level(bright, 0), 0) << factor;

        CDADC contrast = GreyRamp();
        contrast.ApplyContrast(factor);
        EXPECT_TRUE(IsMonotonic(contrast)) << factor;
        EXPECT_EQ(Level(contrast, 127), 127) << factor;
        EXPECT_EQ(Level(contrast, 128), 128) << factor;
        for (int i = 0; i < 128; ++i)
            ASSERT_EQ(Level(contrast, 255 - i), 255 - Level(contrast, i)) << factor << " " << i;
    }
    CDADC lighter = GreyRamp();
    lighter.ApplyBrightness(2.0);
    EXPECT_EQ(Level(lighter, 64), 128);  // 256 * (1/4)^(1/2)
    CDADC steeper = GreyRamp();
    steeper.ApplyContrast(2.0);
    // Contrast 2 pushes levels below the middle darker and levels above it brighter.
    EXPECT_LT(Level(steeper, 64), 64);
    EXPECT_GT(Level(steeper, 191), 191);
}

TEST(Tone, LevelsWindowMapsGreyThroughTheWindow)
{
    CDADC ramp = GreyRamp();
    // The window runs from 128 - 64 to 128 + 64, and the expected values fit (x - 64) * 255 / 128
    // truncated: 128 gives 127.5, so 127, and 191 gives 253.
    ramp.ApplyLevelsWindow(128, 64);
    EXPECT_EQ(Level(ramp, 64), 0);
    EXPECT_EQ(Level(ramp, 128), 127);
    EXPECT_EQ(Level(ramp, 191), 253);
    EXPECT_EQ(Level(ramp, 192), 255);

    // Grey comes from (red + 2 green + blue) / 4, all three channels alike.
    CDADC colour(SIZE(1, 1));
    // Grey here is (100 + 2 * 50 + 200) / 4 = 100; the window 0..256 has its ends clamped to
    // 0..255, so 100 maps to 100.
    colour.m_pDC->SetPixel(0, 0, RGB(100, 50, 200));
    colour.ApplyLevelsWindow(128, 128);
    EXPECT_EQ(colour.GetPixelClamped(0, 0), RGB(100, 100, 100));

    CDADC extreme = GreyRamp();
    extreme.ApplyLevelsWindow(INT_MAX, INT_MIN);  // no overflow: lo 255, hi 0, a step at the top
    EXPECT_EQ(Level(extreme, 254), 0);
    EXPECT_EQ(Level(extreme, 255), 255);

    // A window of no width is a step at its place, also at the ends.
    for (const auto& [centre, at] : {std::pair{100, 100}, std::pair{-20, 0}, std::pair{300, 255}}) {
        CDADC step = GreyRamp();
        step.ApplyLevelsWindow(centre, 0);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(Level(step, i), i < at ? 0 : 255) << centre << " " << i;
    }
}

TEST(Tone, GreyTintAndMergedMasks)
{
    CDADC picture(SIZE(2, 1));
    picture.m_pDC->SetPixel(0, 0, RGB(40, 80, 200));
    picture.m_pDC->SetPixel(1, 0, RGB(255, 255, 255));
    CDADC grey(picture);
    grey.MakeGray();
    // (40 + 2 * 80 + 200) / 4 = 100, the same grey formula as the levels window.
    EXPECT_EQ(grey.GetPixelClamped(0, 0), RGB(100, 100, 100));

    CDADC tinted(picture);
    const COLORREF tint = RGB(255, 128, 0);
    // With full weight each channel is the grey scaled by the tint: 100 * 128 / 255 = 50.2 gives
    // 50, and white gives the tint itself.
    tinted.Tint(&tint, 1.0);
    EXPECT_EQ(tinted.GetPixelClamped(0, 0), RGB(100, 50, 0));
    EXPECT_EQ(tinted.GetPixelClamped(1, 0), RGB(255, 128, 0));

    MessageRecorder boxes;
    CDADC mask(3, 1, RGB(100, 7, 8)), a(3, 1, RGB(100, 1, 1)), b(3, 1, RGB(100, 2, 2));
    // Red adds up: 100 + 100 = 200, and on the next merge 200 + 100 + 100 is capped at 255; green
    // and blue keep the mask's own values.
    mask.MergeTransparencies(&a, nullptr);
    EXPECT_EQ(mask.GetPixelClamped(0, 0), RGB(200, 7, 8));
    mask.MergeTransparencies(&a, &b);
    EXPECT_EQ(mask.GetPixelClamped(2, 0), RGB(255, 7, 8));

    // A self-merge and a mask of another size are each refused with a pending error; two null
    // masks leave the pixels as they were.
    mask.MergeTransparencies(&mask, nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "MergeTransparencies: self merging!");
    CDADC other(4, 1, 0);
    mask.MergeTransparencies(&a, &other);
    EXPECT_EQ(gLogger.GetPendingError(), "Bad input parameters for MergeTransparencies");
    mask.MergeTransparencies(nullptr, nullptr);
    EXPECT_EQ(mask.GetPixelClamped(1, 0), RGB(255, 7, 8));
}

// A render's passes end at a raised stop before their next row, so with the
// stop up they change nothing; the picture wizard's brightness and
// contrast, made outside a render, run to their end whatever the stop.
TEST(Tone, ARaisedStopEndsTheRenderPassesButNotTheWizards)
{
    CDADC picture(SIZE(9, 4));
    PaintDistinct(picture);
    const CDADC other(9, 4, RGB(90, 0, 0));
    const COLORREF tint = RGB(200, 10, 90);
    struct Case {
        const char* name;
        void (*pass)(CDADC&, const CDADC&, const COLORREF&);
        bool ends;
    };
    // ends true means that with the stop raised the pass returns before any row, so stopped must
    // equal the untouched picture; brightness and contrast ignore the flag, so stopped must equal
    // whole.
    const Case cases[] = {
        {"levels window", [](CDADC& c, const CDADC&, const COLORREF&) { c.ApplyLevelsWindow(128, 40); }, true},
        {"grey", [](CDADC& c, const CDADC&, const COLORREF&) { c.MakeGray(); }, true},
        {"tint", [](CDADC& c, const CDADC&, const COLORREF& t) { c.Tint(&t, 0.7); }, true},
        {"merged masks", [](CDADC& c, const CDADC& o, const COLORREF&) { c.MergeTransparencies(&o, nullptr); }, true},
        {"brightness", [](CDADC& c, const CDADC&, const COLORREF&) { c.ApplyBrightness(2.0); }, false},
        {"contrast", [](CDADC& c, const CDADC&, const COLORREF&) { c.ApplyContrast(2.0); }, false},
    };
    for (const Case& k : cases) {
        CDADC whole(picture), stopped(picture);
        k.pass(whole, other, tint);
        // Lowered right after the call, so the remaining cases and tests start with the stop down.
        bAbort = 1;
        k.pass(stopped, other, tint);
        bAbort = 0;
        // Each pass must change the picture, otherwise an unchanged stopped copy would prove
        // nothing.
        EXPECT_FALSE(SamePixels(whole, picture)) << k.name << " changes the picture";
        EXPECT_TRUE(SamePixels(stopped, k.ends ? picture : whole)) << k.name;
    }
}

TEST(Tone, MirrorsCopyAHalfOntoTheOther)
{
    CDADC original(SIZE(100, 50));
    PaintDistinct(original);
    const SIZE size = original.GetSize();

    CDADC left(original);
    // With no overlap the left half is copied mirrored onto the right: column x of 50 or more
    // reads column 99 - x.
    ASSERT_TRUE(MirrorLeftToRight(left.m_pDC, &size, 0));
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(left.GetPixelClamped(x, 7), original.GetPixelClamped(x < 50 ? x : 99 - x, 7)) << x;

    CDADC right(original);
    ASSERT_TRUE(MirrorRightToLeft(right.m_pDC, &size, 0));
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(right.GetPixelClamped(x, 7), original.GetPixelClamped(x < 50 ? 99 - x : x, 7)) << x;

    // With an overlap the band starts 5 columns early with the column left
    // of it, and stretches the half over 60 columns; the copy reads the
    // picture as it was before.
    CDADC overlapped(original);
    // With overlap 5, columns 0 to 44 keep their pixels, while 45 takes 44 and 46 takes 43.
    ASSERT_TRUE(MirrorLeftToRight(overlapped.m_pDC, &size, 5));
    for (int x = 0; x < 45; ++x)
        ASSERT_EQ(overlapped.GetPixelClamped(x, 3), original.GetPixelClamped(x, 3)) << x;
    EXPECT_EQ(overlapped.GetPixelClamped(45, 3), original.GetPixelClamped(44, 3));
    EXPECT_EQ(overlapped.GetPixelClamped(46, 3), original.GetPixelClamped(43, 3));

    CDADC quarters(original);
    // Mirrors in both axes: the top-left quarter is reflected into the other three.
    MirrorToThreeQuarters(quarters.m_pDC, &size, 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(quarters.GetPixelClamped(x, y), original.GetPixelClamped(x < 50 ? x : 99 - x, y < 25 ? y : 49 - y))
                << x << "," << y;
}

TEST(Rotation, QuarterTurnsAreExactAndCounterClockwise)
{
    MessageRecorder boxes;
    CDADC source(SIZE(200, 100));
    PaintDistinct(source);
    // 200 x 100 turned 90 degrees becomes 100 x 200, with turned(x, y) = source(199 - y, x).
    std::unique_ptr<CDADC> turned(RotateDADC(&source, 90, RGB(1, 2, 3)));
    ASSERT_TRUE(turned);
    ASSERT_EQ(turned->GetSize(), SIZE(100, 200));
    // The top-right corner comes to the top left.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 100; x += 3)
            ASSERT_EQ(turned->GetPixelClamped(x, y), source.GetPixelClamped(199 - y, x)) << x << "," << y;

    std::unique_ptr<CDADC> half(RotateDADC(&source, 180, RGB(1, 2, 3)));
    ASSERT_EQ(half->GetSize(), SIZE(200, 100));
    EXPECT_EQ(half->GetPixelClamped(0, 0), source.GetPixelClamped(199, 99));
    // A half turn undone by -180 gives the exact pixels back, and 0 degrees gives an exact copy.
    std::unique_ptr<CDADC> back(RotateDADC(half.get(), -180, 0));
    EXPECT_TRUE(SamePixels(*back, source));
    std::unique_ptr<CDADC> none(RotateDADC(&source, 0, 0));
    EXPECT_TRUE(SamePixels(*none, source));
}

TEST(Rotation, OtherAnglesFillTheCornersAndCarryPoints)
{
    CDADC source(200, 100, RGB(200, 150, 100));
    source.m_pDC->FillSolidRect(150, 20, 10, 10, RGB(0, 0, 255));  // a marker right of the centre, above it
    POINT points[2] = {POINT(155, 25), POINT(100, 50)};
    // At 45 degrees the side is (200 + 100) * 0.7071 = 212.1, so 212; the corners take the fill,
    // and the points are changed in place, so the centre (100, 50) lands on (106, 106).
    std::unique_ptr<CDADC> turned(RotateDADCWithPoints(&source, 45, RGB(9, 9, 9), points, 2));
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->GetSize(), SIZE(212, 212));
    EXPECT_EQ(turned->GetPixelClamped(0, 0), RGB(9, 9, 9));
    EXPECT_EQ(turned->GetPixelClamped(211, 211), RGB(9, 9, 9));
    EXPECT_EQ(turned->GetPixelClamped(106, 106), RGB(200, 150, 100));
    // The points move with the picture: the marker is found where its point went.
    EXPECT_EQ(points[1], POINT(106, 106));
    EXPECT_EQ(turned->GetPixelClamped(points[0].x, points[0].y), RGB(0, 0, 255));
    // The marker starts 25 pixels above the centre row and rises after a counter-clockwise turn,
    // so it ends above 106 - 30 = 76.
    EXPECT_LT(points[0].y, 106 - 30);  // counter-clockwise: the right side goes up
}

// Callers that need only parts of rows turn them through the sampler: any
// part of any row must come out as the whole turned canvas has it, at 0
// degrees too (which RotateImage copies rather than samples).
TEST(Rotation, TheSamplerTurnsAnyPartOfARowAsTheWholeCanvasIs)
{
    MessageRecorder boxes;
    for (const SIZE size : {SIZE(37, 23), SIZE(24, 41)}) {
        CDADC source(size);
        PaintDistinct(source);
        const DibSurface from{source.pBits, source.Width(), source.Height(), source.GetStride()};
        for (const double degrees : {0.0, 0.4, -12.5, 33.0, -40.0}) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy << " at " << degrees);
            const COLORREF fill = RGB(1, 2, 3);
            std::unique_ptr<CDADC> whole(RotateDADC(&source, degrees, fill));
            ASSERT_TRUE(whole);
            const SIZE turnedSize = RotatedCanvasSize(source.Width(), source.Height(), degrees);
            ASSERT_EQ(whole->GetSize(), turnedSize);
            // Row(y, first, end, dest) writes turned pixels first to end - 1 of row y at 3 bytes
            // each; the part length starts at 1 + y % 5 and grows by 3, so the part edges move
            // from row to row, and min cuts the last part at the width.
            const CTurnSampler sampler(degrees, from, turnedSize.cx, turnedSize.cy);
            CDADC pieces(turnedSize.cx, turnedSize.cy, fill);
            for (int y = 0; y < turnedSize.cy; ++y) {
                // Parts of differing lengths, starting anywhere.
                for (int first = 0, step = 1 + y % 5; first < turnedSize.cx; first += step, step += 3) {
                    const int end = std::min(first + step, turnedSize.cx);
                    sampler.Row(y, first, end, pieces.Row(y) + 3 * first);
                }
            }
            EXPECT_TRUE(SamePixels(pieces, *whole));
        }
    }
}

TEST(Rotation, ResamplingKeepsFlatAreasAndAverages)
{
    MessageRecorder boxes;
    // Held raw and passed by address because ResizeImage works through the pointer; the test
    // deletes whatever it points to at the end.
    auto* canvas = new CDADC(40, 30, RGB(10, 20, 30));
    canvas->m_pDC->FillSolidRect(0, 0, 20, 30, RGB(250, 250, 250));
    // 40 x 30, white on the left half, shrunk to 10 columns and stretched to 60 rows: the outer
    // columns stay flat, and column 5 straddles the seam, so it averages to a level strictly
    // between.
    ResizeImage(&canvas, SIZE(10, 60));
    ASSERT_EQ(canvas->GetSize(), SIZE(10, 60));
    EXPECT_EQ(canvas->GetPixelClamped(0, 0), RGB(250, 250, 250));
    EXPECT_EQ(canvas->GetPixelClamped(9, 59), RGB(10, 20, 30));
    const COLORREF seam = canvas->GetPixelClamped(5, 30);
    EXPECT_GT(GetRValue(seam), 10);
    EXPECT_LT(GetRValue(seam), 250);

    CDADC* unchanged = canvas;
    // A zero width is refused: the pointer is unchanged and an error message is recorded.
    ResizeImage(&canvas, SIZE(0, 5));
    EXPECT_EQ(canvas, unchanged);
    EXPECT_TRUE(boxes.Saw("ERROR: ResizeImage, new size= (0 5)"));
    delete canvas;

    VicImage image;
    ASSERT_EQ(image.Allocate(8, 8), kVicOk);
    FillVicImage(&image, RGB(1, 2, 3));
    // A flat 8 x 8 picture enlarged to 33 x 17 keeps its exact colour out to the far corner.
    std::unique_ptr<VicImage> larger = ResizeVicImage(image, 33, 17);
    ASSERT_TRUE(larger);
    std::unique_ptr<CDADC> back(DADCFromVic(*larger));
    EXPECT_EQ(back->GetPixelClamped(32, 16), RGB(1, 2, 3));
}
