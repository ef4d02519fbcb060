// Resampling and turning: the bytes they make, the repeat folded into the
// resampling, the turn painted straight onto a part of a larger canvas, and
// which passes a render's stop may end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Progress.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

DibSurface SurfaceOf(const CDADC& canvas)
{
    return DibSurface{canvas.pBits, canvas.Width(), canvas.Height(), canvas.GetStride()};
}

// Each pixel repeated in a repeat x repeat block.
CDADC Repeated(const CDADC& source, int repeat)
{
    CDADC copy(SIZE(source.Width() * repeat, source.Height() * repeat));
    for (int y = 0; y < copy.Height(); ++y)
        for (int x = 0; x < copy.Width(); ++x)
            copy.m_pDC->SetPixel(x, y, source.GetPixelClamped(x / repeat, y / repeat));
    return copy;
}

CDADC PhotoOfSize(SIZE size)
{
    CDADC picture(size);
    PaintPhotoLike(picture);
    return picture;
}

// The stop raised for the scope, as Esc raises it during a render.
struct RaisedStop {
    RaisedStop() { bAbort = 1; }
    ~RaisedStop() { bAbort = 0; }
};

}  // namespace

// The resampled bytes as the program has always made them: enlarging,
// reducing, both at once, one pixel, and targets tall enough for many bands.
TEST(Resampling, MakesTheBytesItAlwaysMade)
{
    const struct {
        SIZE from, to;
        std::uint64_t checksum;
    } cases[] = {
        {SIZE(300, 401), SIZE(97, 733), 0xfa12c3b9662071b1},
        {SIZE(640, 480), SIZE(50, 37), 0x0e042ac38775581c},
        {SIZE(7, 5), SIZE(11, 9), 0xd3ebaef55bec6cb8},
        {SIZE(1, 1), SIZE(3, 2), 0xde5063136761c68b},
        {SIZE(513, 257), SIZE(1024, 100), 0x7d74be2bc2d48b31},
        {SIZE(123, 77), SIZE(123, 77), 0x6c1f7ba9c012b3c2},
        {SIZE(1000, 3), SIZE(17, 1), 0xf3db4c8da9a83bc1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.cx) + " x " + std::to_string(c.from.cy) + " to " + std::to_string(c.to.cx) +
                     " x " + std::to_string(c.to.cy));
        const CDADC source = PhotoOfSize(c.from);
        CDADC target(c.to);
        ASSERT_EQ(ResampleImage(SurfaceOf(source), SurfaceOf(target)), kVicOk);
        EXPECT_EQ(PictureChecksum(target), c.checksum);
    }
}

// Folding the repeat into the sampling positions gives the bytes of
// resampling the repeated copy, on odd sizes either way.
TEST(Resampling, ARepeatedSourceGivesTheBytesOfItsRepeatedCopy)
{
    const struct {
        SIZE from;
        int repeat;
        SIZE to;
    } cases[] = {
        {SIZE(1, 1), 2, SIZE(3, 5)},   {SIZE(7, 5), 3, SIZE(11, 9)},   {SIZE(13, 7), 2, SIZE(17, 3)},
        {SIZE(5, 9), 2, SIZE(4, 23)},  {SIZE(31, 17), 2, SIZE(20, 11)}, {SIZE(33, 21), 3, SIZE(99, 63)},
        {SIZE(41, 29), 2, SIZE(53, 37)}, {SIZE(9, 11), 1, SIZE(5, 7)},  {SIZE(57, 301), 2, SIZE(37, 391)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.cx) + " x " + std::to_string(c.from.cy) + " repeated " +
                     std::to_string(c.repeat) + " to " + std::to_string(c.to.cx) + " x " + std::to_string(c.to.cy));
        const CDADC source = PhotoOfSize(c.from);
        CDADC folded(c.to), expected(c.to);
        ASSERT_EQ(ResampleRepeated(SurfaceOf(source), c.repeat, SurfaceOf(folded), StopRule::RunToEnd), kVicOk);
        ASSERT_EQ(ResampleImage(SurfaceOf(Repeated(source, c.repeat)), SurfaceOf(expected)), kVicOk);
        EXPECT_EQ(PictureChecksum(folded), PictureChecksum(expected));
    }
}

// RotateDADC's canvases as the program has always made them.
TEST(Turning, MakesTheBytesItAlwaysMade)
{
    const CDADC source = PhotoOfSize(SIZE(97, 61));
    const struct {
        double degrees;
        std::uint64_t checksum;
    } cases[] = {
        {15, 0xb352e77c8ed21146}, {-7.3, 0xfe479c90a21cd8ca}, {45, 0x93e2409eb5474bb3},
        {90, 0xb1b7ce833f8cbe46}, {180, 0xeb3ae60084ee3c66}, {-90, 0xc4f9ec99b4901c72},
        {0, 0x23d5a7a837555772},  {123.4, 0x64c224169b14e740},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const std::unique_ptr<CDADC> turned(RotateDADC(&source, c.degrees, RGB(1, 2, 3)));
        ASSERT_TRUE(turned);
        EXPECT_EQ(PictureChecksum(*turned), c.checksum);
    }
}

// Painted straight onto a part of a target, the turn gives the target what
// blitting RotateDADC's canvas there gives, also where the canvas reaches
// past the target's edges.
TEST(Turning, OntoAPartOfATargetItPaintsWhatBlittingTheTurnedCanvasWould)
{
    const CDADC source = PhotoOfSize(SIZE(61, 43));
    const COLORREF fill = RGB(7, 8, 9);
    for (const double degrees : {15.0, -33.0, 90.0, -90.0, 180.0, 0.0}) {
        SIZE size;
        ASSERT_TRUE(TurnedCanvasSize(source.GetSize(), degrees, &size));
        const std::unique_ptr<CDADC> turned(RotateDADC(&source, degrees, fill));
        for (const POINT at : {POINT(0, 0), POINT(9, 5), POINT(-20, -11), POINT(30, 40), POINT(-5, 60)}) {
            SCOPED_TRACE(std::to_string(degrees) + " degrees at " + std::to_string(at.x) + ", " + std::to_string(at.y));
            CDADC painted(80, 70, RGB(200, 100, 50));
            CDADC expected(painted);
            const TurnedCanvas canvas{size.cx, size.cy, at.x, at.y};
            const COLORREF* fillFirst = TurnLeavesCorners(degrees) ? &fill : nullptr;
            ASSERT_EQ(RotateImageOnto(degrees, SurfaceOf(source), canvas, SurfaceOf(painted), fillFirst,
                                      StopRule::EndOnStop),
                      kVicOk);
            expected.m_pDC->BitBlt(at.x, at.y, size.cx, size.cy, turned->m_pDC, 0, 0, SRCCOPY);
            EXPECT_EQ(PictureChecksum(painted), PictureChecksum(expected));
        }
    }
}

// The stop belongs to the worker's render: a render's own pass ends on it,
// while the user interface's resizing and turning (which see the worker's
// stop too) still make their whole picture.
TEST(Resampling, OnlyARendersOwnPassEndsOnTheStop)
{
    const CDADC source = PhotoOfSize(SIZE(90, 70));
    CDADC whole(SIZE(130, 110)), turnedWhole(SIZE(100, 100));
    ASSERT_EQ(ResampleImage(SurfaceOf(source), SurfaceOf(whole)), kVicOk);
    ASSERT_EQ(RotateImage(20, SurfaceOf(source), SurfaceOf(turnedWhole)), kVicOk);

    const RaisedStop stop;
    CDADC resized(whole.GetSize()), turned(turnedWhole.GetSize());
    EXPECT_EQ(ResampleImage(SurfaceOf(source), SurfaceOf(resized)), kVicOk);
    EXPECT_EQ(PictureChecksum(resized), PictureChecksum(whole));
    EXPECT_EQ(RotateImage(20, SurfaceOf(source), SurfaceOf(turned)), kVicOk);
    EXPECT_EQ(PictureChecksum(turned), PictureChecksum(turnedWhole));

    CDADC stopped(whole.GetSize());
    EXPECT_EQ(ResampleRepeated(SurfaceOf(source), 1, SurfaceOf(stopped), StopRule::EndOnStop), kVicErrStopped);
    const TurnedCanvas canvas{100, 100, 0, 0};
    EXPECT_EQ(RotateImageOnto(20, SurfaceOf(source), canvas, SurfaceOf(stopped), nullptr, StopRule::EndOnStop),
              kVicErrStopped);
    EXPECT_EQ(RotateImageOnto(90, SurfaceOf(source), TurnedCanvas{70, 90, 0, 0}, SurfaceOf(stopped), nullptr,
                              StopRule::EndOnStop),
              kVicErrStopped);
}
