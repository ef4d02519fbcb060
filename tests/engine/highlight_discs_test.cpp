#include <gtest/gtest.h>

#include "engine/helpers/HighlightDiscs.h"
#include "imaging/DADC.h"

namespace {

constexpr COLORREF kBack = RGB(0, 0, 0);
constexpr COLORREF kBase = RGB(200, 0, 0);
constexpr COLORREF kHilite = RGB(0, 200, 0);

int CountNot(const CDADC& canvas, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            n += canvas.GetPixelClamped(x, y) != colour;
    return n;
}

}  // namespace

TEST(HighlightDiscs, SmallRadiiDrawNothingOrOneDisc)
{
    CDADC none(20, 20, kBack);
    DrawHighlightDiscs(none.m_pDC, 10, 10, 0, CVec(1, 0, 0), kBase, kHilite);
    EXPECT_EQ(CountNot(none, kBack), 0);

    // Radius 1: n = 2 discs, of radii 1 and 0; only the first is drawn, in
    // the base colour, about the shifted centre (11, 10).
    CDADC one(20, 20, kBack);
    DrawHighlightDiscs(one.m_pDC, 10, 10, 1, CVec(1, 0, 0), kBase, kHilite);
    EXPECT_GT(CountNot(one, kBack), 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const COLORREF c = one.GetPixelClamped(x, y);
            EXPECT_TRUE(c == kBack || c == kBase);
            if (c == kBase) {
                EXPECT_GE(x, 10);
                EXPECT_LE(x, 11);
            }
        }
}

TEST(HighlightDiscs, TheStackShadesTowardsTheHighlightAboutTheShiftedCentre)
{
    CDADC canvas(60, 60, kBack);
    DrawHighlightDiscs(canvas.m_pDC, 30.5, 30.5, 20, CVec(0, -1, 0), kBase, kHilite);
    // The highlight centre lies 20 above: (30, 10).
    const COLORREF middle = canvas.GetPixelClamped(30, 10);
    EXPECT_GT(GetGValue(middle), 150);
    EXPECT_LT(GetRValue(middle), 50);
    // The rim of the largest disc keeps the base colour.
    EXPECT_EQ(canvas.GetPixelClamped(30, 28), kBase);
    EXPECT_EQ(canvas.GetPixelClamped(30, 31), kBack);
    // Colours run monotonically from the rim to the centre.
    for (int y = 28; y > 10; --y)
        EXPECT_LE(GetGValue(canvas.GetPixelClamped(30, y)), GetGValue(canvas.GetPixelClamped(30, y - 1)));
}
