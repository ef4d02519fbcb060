/*
 * Checks two shape helpers on small CDADC canvases: FourCornerGradient, which shades a quad
 * between per-corner colours, and DrawRoundRectOutline, which draws with the selected pen while
 * keeping the corner radius within half the sides.
 */
#include <gtest/gtest.h>

#include "engine/helpers/CornerShapes.h"
#include "imaging/DADC.h"

TEST(CornerShapes, FourCornerGradientShadesBetweenItsCorners)
{
    CDADC canvas(40, 40, RGB(9, 9, 9));
    const POINT corners[4] = {POINT(0, 0), POINT(40, 0), POINT(40, 40), POINT(0, 40)};
    // White top corners and black bottom corners give a vertical ramp: near white at the top, mid
    // grey halfway down, near black at the bottom, and equal along each row.
    FourCornerGradient(canvas.m_pDC, corners, RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0));
    const int top = GetRValue(canvas.GetPixelClamped(20, 1));
    const int middle = GetRValue(canvas.GetPixelClamped(20, 20));
    const int bottom = GetRValue(canvas.GetPixelClamped(20, 38));
    EXPECT_GT(top, 240);
    EXPECT_NEAR(middle, 128, 8);
    EXPECT_LT(bottom, 15);
    EXPECT_EQ(canvas.GetPixelClamped(5, 20), canvas.GetPixelClamped(35, 20)) << "even across";
}

TEST(CornerShapes, RoundRectOutlineKeepsItsRadiusWithinHalfTheSides)
{
    // Radius 50 on a 40 x 20 rectangle draws with radius 10: the corner
    // pixel stays empty, the middles of the sides are drawn.
    CDADC canvas(60, 40, RGB(0, 0, 0));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    canvas.m_pDC->SelectObject(&white);
    const RECT rect{10, 10, 50, 30};
    // (10, 10) lies in the rounded-off corner, (30, 10) and (10, 20) lie on the side middles, and
    // (30, 20) is inside the unfilled outline.
    DrawRoundRectOutline(canvas.m_pDC, &rect, 50);
    auto lit = [&](int x, int y) { return canvas.GetPixelClamped(x, y) != RGB(0, 0, 0); };
    EXPECT_FALSE(lit(10, 10));
    EXPECT_TRUE(lit(30, 10));
    EXPECT_TRUE(lit(10, 20));
    EXPECT_FALSE(lit(30, 20));
    // With radius 0 the corners are square.
    CDADC square(60, 40, RGB(0, 0, 0));
    square.m_pDC->SelectObject(&white);
    DrawRoundRectOutline(square.m_pDC, &rect, 0);
    EXPECT_NE(square.GetPixelClamped(10, 10), RGB(0, 0, 0));
}
