/*
 * Exercises CDC on a plain memory surface: pixel reads and writes outside it, fills that run off
 * it, BitBlt within one surface and between two, and StretchBlt with negative extents that mirror.
 * Each test builds a Surface, whose CDC draws straight into a byte vector it owns, and numbers its
 * pixels so that each copied pixel shows by its red and green where it came from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/DC.h"

namespace {

// A small surface whose pixels each hold their own index.
struct Surface {
    // Three bytes a pixel, rounded up to whole four-byte words: width 3 gives 12, width 6 gives
    // 20. memory is declared before dc, so it outlives the context drawing into it.
    Surface(int w, int h) : stride((w * 3 + 3) / 4 * 4), memory(static_cast<size_t>(stride) * h)
    {
        dc.AttachSurface(DibSurface{memory.data(), w, h, stride});
    }
    void Number()
    {
        const DibSurface& s = dc.GetSurface();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                dc.SetPixel(x, y, RGB(x, y, 7));
    }
    int stride;
    std::vector<BYTE> memory;
    CDC dc;
};

}  // namespace

TEST(DeviceContext, PixelsOutsideAreInvalid)
{
    Surface s(3, 2);
    EXPECT_EQ(s.dc.GetPixel(3, 0), CLR_INVALID);
    EXPECT_EQ(s.dc.GetPixel(0, -1), CLR_INVALID);
    EXPECT_EQ(s.dc.SetPixel(-1, 0, RGB(1, 1, 1)), CLR_INVALID);
    // A fill that spills past every edge is cut to the 3 by 2 surface.
    s.dc.FillSolidRect(-5, -5, 100, 100, RGB(1, 2, 3));
    EXPECT_EQ(s.dc.GetPixel(2, 1), RGB(1, 2, 3));
}

TEST(DeviceContext, OverlappingBlitsWithinOneSurface)
{
    Surface s(6, 6);
    s.Number();
    // Down and right by one: every pixel must come from the old picture.
    ASSERT_TRUE(s.dc.BitBlt(1, 1, 5, 5, &s.dc, 0, 0, SRCCOPY));
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 6; ++x)
            EXPECT_EQ(s.dc.GetPixel(x, y), RGB(x - 1, y - 1, 7));
    s.Number();
    // The copy goes up and left by one, the other overlap direction.
    ASSERT_TRUE(s.dc.BitBlt(0, 0, 5, 5, &s.dc, 1, 1, SRCCOPY));
    EXPECT_EQ(s.dc.GetPixel(0, 0), RGB(1, 1, 7));
    EXPECT_EQ(s.dc.GetPixel(4, 4), RGB(5, 5, 7));
}

TEST(DeviceContext, BlitsAreClippedToBothSurfaces)
{
    Surface src(4, 4), dst(4, 4);
    src.Number();
    // Drawing at x = -1 drops source column 0, so destination column 0 gets source column 1.
    ASSERT_TRUE(dst.dc.BitBlt(-1, 2, 4, 4, &src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.dc.GetPixel(0, 2), RGB(1, 0, 7));
    EXPECT_EQ(dst.dc.GetPixel(2, 3), RGB(3, 1, 7));
    // Destination column 3 would need source column 4, past the 4-wide source, so it keeps its
    // zero bytes.
    EXPECT_EQ(dst.dc.GetPixel(3, 3), RGB(0, 0, 0));  // beyond the source
}

TEST(DeviceContext, StretchMirrorsWithANegativeExtent)
{
    Surface s(6, 1);
    s.Number();
    // Right half shows the left half mirrored.
    ASSERT_TRUE(s.dc.StretchBlt(3, 0, 3, 1, &s.dc, 3, 0, -3, 1, SRCCOPY));
    const int expected[] = {0, 1, 2, 2, 1, 0};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(GetRValue(s.dc.GetPixel(x, 0)), expected[x]) << x;

    Surface up(1, 4), flipped(1, 4);
    up.Number();
    // A height of -4 from y = 4 reads rows 3 down to 0, turning the column upside down.
    ASSERT_TRUE(flipped.dc.StretchBlt(0, 0, 1, 4, &up.dc, 0, 4, 1, -4, SRCCOPY));
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(GetGValue(flipped.dc.GetPixel(0, y)), 3 - y);
}
