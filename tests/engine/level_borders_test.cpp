// Level borders and the dots stamped along them: where the borders lie,
// and stamped dots equal to drawn ellipses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/helpers/LevelBorders.h"
#include "imaging/DADC.h"
#include "platform/gdi/GdiObjects.h"

// A cell is marked where it lies on the other side of the level from the cell above it or the cell
// to its left. The top row and left column are never marked here.
TEST(LevelBorders, BordersLieAfterEachChangeDownAndAcross)
{
    // 5 x 4: a light 2 x 2 square at (2, 1) on dark.
    const SIZE size(5, 4);
    // Row-major, index y * 5 + x, dark value 10.
    std::vector<BYTE> field(20, 10);
    for (int y = 1; y <= 2; ++y)
        for (int x = 2; x <= 3; ++x)
            field[static_cast<size_t>(y) * 5 + x] = 200;
    std::vector<BYTE> border;
    // Level 100 falls between the dark 10 and the light 200.
    MarkLevelBorders(border, field.data(), size, 100);
    // For example, (2, 1) is light with a dark cell to its left, and (4, 1) is dark with a light
    // cell to its left. (3, 2) is light with light neighbours above and left, so it stays 0.
    const std::vector<BYTE> expected = {
        0, 0, 0, 0, 0,  //
        0, 0, 1, 1, 1,  //
        0, 0, 1, 0, 1,  //
        0, 0, 1, 1, 0,  //
    };
    EXPECT_EQ(border, expected);
    // A level at or below every value: all on one side, no border.
    MarkLevelBorders(border, field.data(), size, 10);
    EXPECT_EQ(border, std::vector<BYTE>(20, 0));
}

TEST(LevelBorders, StampedDotsAreTheEllipsesTheCanvasDraws)
{
    // The stamp takes its colour as blue, green, red bytes, so this matches the RGB(255, 0, 0)
    // brush used for the drawn canvas.
    const BYTE red[3] = {0, 0, 255};
    for (bool outlined : {false, true})
        for (int r : {1, 2, 3, 6, 11}) {
            SCOPED_TRACE(testing::Message() << "r " << r << (outlined ? " outlined" : ""));
            CDADC drawn(40, 30, RGB(255, 255, 255));
            CDADC stamped(40, 30, RGB(255, 255, 255));
            CBrush brush;
            brush.CreateSolidBrush(RGB(255, 0, 0));
            CPen pen;
            pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
            drawn.m_pDC->SelectObject(&brush);
            // The stock null pen makes the drawn ellipse a fill only when the dot is not outlined.
            drawn.m_pDC->SelectObject(outlined ? &pen : static_cast<CPen*>(GetStockObject(NULL_PEN)));
            const CDiscStamp dot(r, outlined);
            // Besides the centre, the points sit at corners and edges, so dots cut off by the
            // canvas border must match as well.
            for (const POINT p : {POINT(20, 15), POINT(0, 0), POINT(39, 29), POINT(2, 27), POINT(38, 1)}) {
                drawn.m_pDC->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
                dot.Stamp(stamped, p.x, p.y, red);
            }
            // The stock pen and brush are selected back before the loop's local pen and brush are
            // destroyed, so the DC does not keep them selected.
            drawn.m_pDC->SelectObject(static_cast<CPen*>(GetStockObject(BLACK_PEN)));
            drawn.m_pDC->SelectObject(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(stamped.GetPixelClamped(x, y), drawn.GetPixelClamped(x, y)) << x << "," << y;
        }
}
