#include "engine/helpers/BoxBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "support/DrawTestSupport.h"

namespace {

// Every channel different everywhere: a plain hash of the position.
void PaintNoise(CDADC& canvas)
{
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::uint32_t h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
            Put(canvas, x, y, RGB(h & 0xFF, (h >> 8) & 0xFF, (h >> 16) & 0xFF));
        }
}

// The truncated mean of the n x n window at (x, y), cut at the edges.
COLORREF WindowMean(const CDADC& in, int x, int y, int n)
{
    const int h = n / 2;
    long long sum[3] = {0, 0, 0};
    long long count = 0;
    for (int j = std::max(0, y - h); j <= std::min(in.Height() - 1, y + h); ++j)
        for (int i = std::max(0, x - h); i <= std::min(in.Width() - 1, x + h); ++i) {
            const COLORREF c = Pixel(in, i, j);
            sum[0] += GetRValue(c);
            sum[1] += GetGValue(c);
            sum[2] += GetBValue(c);
            ++count;
        }
    return RGB(sum[0] / count, sum[1] / count, sum[2] / count);
}

}  // namespace

TEST(BoxBlurImage, EveryBlockIsTheTruncatedMeanOfItsWindowCutAtTheEdges)
{
    struct Case {
        int w, h;
        double percent;
        int k;
        int window;  // n made odd
    };
    // Diagonals: 17 x 11 -> 20.25, 9 x 30 -> 31.32, 40 x 3 -> 40.11.
    const Case cases[] = {
        {17, 11, 0.0, 1, 1},    // a window of one pixel copies
        {17, 11, 3.0, 2, 1},    // n 0 -> 1, at 2x
        {17, 11, 20.0, 1, 5},   // n 4 -> 5
        {17, 11, 25.0, 2, 5},   // n 5
        {9, 30, 30.0, 4, 9},    // n 9: wider than the picture
        {40, 3, 12.5, 1, 5},    // taller window than the picture
        {17, 11, 100.0, 1, 21}, // the whole picture everywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " p=" << c.percent << " k=" << c.k);
        CDADC in(SIZE(c.w, c.h));
        PaintNoise(in);
        CDADC out(SIZE(c.w * c.k, c.h * c.k));
        ASSERT_EQ(TruncToInt(PercentOfDiagonal(c.percent, in.GetSize())) | 1, c.window);
        ASSERT_TRUE(BoxBlurImage(&out, &in, c.percent));
        for (int y = 0; y < out.Height(); ++y) {
            for (int x = 0; x < out.Width(); ++x) {
                ASSERT_EQ(Pixel(out, x, y), WindowMean(in, x / c.k, y / c.k, c.window)) << x << "," << y;
            }
        }
        if (c.window == 1) {
            EXPECT_EQ(Pixel(out, c.k * 3, c.k * 4), Pixel(in, 3, 4));
        }
    }
}

TEST(BoxBlurImage, KnownInputsSpreadOnePixelOverItsWindow)
{
    // One white pixel in the middle of black, window 5 x 5: 25 pixels of
    // 255 / 25; in the corner, window 3 x 3 cut to 2 x 2: 255 / 4.
    CDADC in(SIZE(11, 11));
    Put(in, 5, 5, RGB(255, 255, 255));
    CDADC out(SIZE(11, 11));
    ASSERT_TRUE(BoxBlurImage(&out, &in, 27.0));  // diagonal 15.56: n = 4 -> 5
    int lit = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            const bool inside = std::abs(x - 5) <= 2 && std::abs(y - 5) <= 2;
            EXPECT_EQ(Pixel(out, x, y), inside ? RGB(10, 10, 10) : RGB(0, 0, 0)) << x << "," << y;
            lit += inside;
        }
    EXPECT_EQ(lit, 25);

    CDADC corner(SIZE(11, 11));
    Put(corner, 0, 0, RGB(255, 0, 100));
    ASSERT_TRUE(BoxBlurImage(&out, &corner, 20.0));  // n = 3
    EXPECT_EQ(Pixel(out, 0, 0), RGB(63, 0, 25));
    EXPECT_EQ(Pixel(out, 1, 1), RGB(28, 0, 11));
    EXPECT_EQ(Pixel(out, 0, 1), RGB(42, 0, 16));
    EXPECT_EQ(Pixel(out, 2, 2), RGB(0, 0, 0));
}

TEST(BoxBlurImage, StopsAfterTheRowDuringWhichTheFlagWasRaised)
{
    CDADC in(8, 6, RGB(200, 100, 50));
    CDADC out(SIZE(16, 12));
    bAbort = 1;
    EXPECT_FALSE(BoxBlurImage(&out, &in, 10.0));
    bAbort = 0;
    EXPECT_EQ(Pixel(out, 15, 1), RGB(200, 100, 50));
    EXPECT_EQ(Pixel(out, 0, 2), RGB(0, 0, 0));
}

TEST(BoxBlurImage, RefusesMissingOrTooSmallCanvases)
{
    CDADC in(SIZE(8, 6));
    CDADC narrow(SIZE(4, 6));
    EXPECT_FALSE(BoxBlurImage(nullptr, &in, 5.0));
    EXPECT_FALSE(BoxBlurImage(&narrow, nullptr, 5.0));
    EXPECT_FALSE(BoxBlurImage(&narrow, &in, 5.0));
}
