// Blur and Hsv Blur: the clipped box window they share, and how Hsv Blur
// takes each component from the pixel or the window's mean.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "effects/Blur.h"
#include "effects/HSVBlur.h"
#include "engine/helpers/BoxMeans.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CBlur::kType, 0xa903e6a4441b5ba3, 0x53f99bfc3101d0e3);

// The mean over the window of odd width s around every pixel, clipped to the
// picture, summed pixel by pixel.
CDADC ClippedBoxMeans(const CDADC& picture, int s)
{
    const int c = s / 2;
    CDADC out(picture.GetSize());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            long long sum[3] = {0, 0, 0};
            long long count = 0;
            for (int v = std::max(y - c, 0); v <= std::min(y + c, picture.Height() - 1); ++v)
                for (int u = std::max(x - c, 0); u <= std::min(x + c, picture.Width() - 1); ++u) {
                    const COLORREF p = picture.GetPixelClamped(u, v);
                    sum[0] += GetRValue(p);
                    sum[1] += GetGValue(p);
                    sum[2] += GetBValue(p);
                    ++count;
                }
            out.m_pDC->SetPixel(x, y, RGB(sum[0] / count, sum[1] / count, sum[2] / count));
        }
    return out;
}

CDADC Picture(SIZE size)
{
    CDADC picture(size);
    PaintPhotoLike(picture);
    return picture;
}

class BlurTest : public ::testing::Test {
protected:
    BlurTest() { bAbort = 0; }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(BlurTest, WindowWidthIsOddAtLeastOneAndNoWiderThanThePictureNeeds)
{
    const SIZE size(30, 40);  // diagonal 50
    const struct {
        double percent;
        int width;
    } cases[] = {
        {10.0, 5}, {8.0, 5}, {6.0, 3}, {0.5, 1}, {-5.0, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
        {100.0, 51}, {1e12, 81},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxWindowWidth(c.percent, size), c.width) << c.percent;
}

TEST_F(BlurTest, EveryPixelIsTheMeanOfTheWindowPartInsideThePicture)
{
    const struct {
        SIZE size;
        double radius;
    } cases[] = {
        {SIZE(30, 40), 10.0},   // window 5 inside a larger picture
        {SIZE(30, 40), 100.0},  // window wider and taller than the picture
        {SIZE(60, 3), 15.0},    // window 9, taller than the picture
        {SIZE(3, 60), 15.0},    // and wider
        {SIZE(1, 1), 15.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) + " at " + std::to_string(c.radius));
        const CDADC picture = Picture(c.size);
        CBlur blur;
        blur.m_RadiusPcent = c.radius;
        const AppliedEffect applied(blur, picture);
        ASSERT_TRUE(applied.ok);
        EXPECT_TRUE(SamePixels(applied.filter, ClippedBoxMeans(picture, BoxWindowWidth(c.radius, c.size))));
    }
}

TEST_F(BlurTest, AWindowOfOnePixelCopiesThePicture)
{
    const CDADC picture = Picture(SIZE(30, 40));
    CBlur blur;
    blur.m_RadiusPcent = 0.5;  // 0.25 pixels: width 1
    const AppliedEffect applied(blur, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_TRUE(SamePixels(applied.filter, picture));
}

TEST_F(BlurTest, HsvBlurWithNothingFromTheMeanGivesThePictureBackExactly)
{
    // Every pixel goes to hue, saturation and value and back.
    const CDADC picture = Picture(SIZE(64, 48));
    CHSVBlur blur;
    blur.m_HuePcent = blur.m_SatPcent = blur.m_ValPcent = 0.0;
    const AppliedEffect applied(blur, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(LargestDifference(applied.filter, picture), 0);
}

TEST_F(BlurTest, HsvBlurWithEverythingFromTheMeanIsThePlainBlur)
{
    const CDADC picture = Picture(SIZE(64, 48));
    CHSVBlur hsvBlur;
    hsvBlur.m_HuePcent = hsvBlur.m_SatPcent = hsvBlur.m_ValPcent = 100.0;
    CBlur blur;
    for (double radius : {3.0, 15.0}) {
        hsvBlur.m_RadiusPcent = blur.m_RadiusPcent = radius;
        const AppliedEffect hsv(hsvBlur, picture);
        const AppliedEffect plain(blur, picture);
        ASSERT_TRUE(hsv.ok && plain.ok);
        EXPECT_EQ(LargestDifference(hsv.filter, plain.filter), 0) << radius;
    }
}

TEST_F(BlurTest, HsvBlurTakesEachComponentByItsOwnWeight)
{
    const COLORREF red = RGB(255, 0, 0);
    const struct {
        COLORREF pixel, mean;
        double hue, sat, val;  // the pixel's own share of each
        COLORREF expected;
    } cases[] = {
        {red, RGB(50, 50, 50), 1, 1, 0, RGB(50, 0, 0)},       // the mean's value only
        {red, RGB(50, 50, 50), 1, 0, 1, RGB(255, 255, 255)},  // the grey mean's saturation only
        {red, RGB(0, 0, 255), 0.5, 1, 1, RGB(255, 0, 255)},   // the hue of the mixed colour: magenta
        {RGB(12, 200, 77), RGB(90, 3, 160), 0, 0, 0, RGB(90, 3, 160)},
        {RGB(12, 200, 77), RGB(90, 3, 160), 1, 1, 1, RGB(12, 200, 77)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHSVBlur::BlendWithMean(c.pixel, c.mean, c.hue, c.sat, c.val), c.expected)
            << c.hue << " " << c.sat << " " << c.val;
}
