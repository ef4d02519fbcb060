#include <gtest/gtest.h>

#include <string>

#include "engine/helpers/JitteredMesh.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Random.h"
#include "support/TestSupport.h"

namespace {

// The canvas pixels that filling every cell of the mesh, as placed on the
// canvas of the scale, leaves black.
int UncoveredPixels(const CJitteredMesh& mesh, SIZE size, int scale)
{
    CDADC canvas(SIZE(size.cx * scale, size.cy * scale));
    canvas.m_pDC->FillSolidRect(0, 0, canvas.Width(), canvas.Height(), RGB(0, 0, 0));
    {
        CPenAndBrush tools(canvas.m_pDC);
        tools.Set(PS_NULL, 1, RGB(255, 255, 255), RGB(255, 255, 255));
        for (int i = 0; i < mesh.CellsAcross(); ++i)
            for (int j = 0; j < mesh.CellsDown(); ++j) {
                POINT corners[4], placed[4];
                mesh.Cell(i, j, corners);
                mesh.ToCanvas(placed, corners, 4, scale);
                canvas.m_pDC->Polygon(placed, 4);
            }
    }
    int black = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            black += canvas.GetPixelClamped(x, y) == RGB(0, 0, 0);
    return black;
}

}  // namespace

// The mesh's edges sit on the input's last pixels (the colours are read
// there), yet its cells, placed on the canvas, cover it to the far edges.
TEST(JitteredMesh, CellsPlacedOnTheCanvasCoverItToItsLastRowAndColumn)
{
    const struct {
        SIZE size;
        int across, down, jitter;
    } cases[] = {{SIZE(40, 30), 5, 4, 3}, {SIZE(37, 23), 3, 3, 0}, {SIZE(64, 48), 12, 9, 2}};
    for (const auto& c : cases) {
        SeedRandom(5);
        CJitteredMesh mesh;
        ASSERT_TRUE(mesh.Build(c.size.cx, c.size.cy, c.across, c.down, c.jitter, nullptr, 0, 5, ""));
        EXPECT_EQ(mesh.At(c.across, c.down).x, c.size.cx - 1);
        EXPECT_EQ(mesh.At(c.across, c.down).y, c.size.cy - 1);
        for (int scale : {1, 2, 4}) {
            SCOPED_TRACE(std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) + " at scale " +
                         std::to_string(scale));
            EXPECT_EQ(UncoveredPixels(mesh, c.size, scale), 0);
            // Every other point is the mesh point times the scale.
            const POINT inner[2] = {mesh.At(0, 0), mesh.At(1, 1)};
            POINT placed[2];
            mesh.ToCanvas(placed, inner, 2, scale);
            EXPECT_EQ(placed[0].x, 0);
            EXPECT_EQ(placed[0].y, 0);
            EXPECT_EQ(placed[1].x, inner[1].x * scale);
            EXPECT_EQ(placed[1].y, inner[1].y * scale);
        }
    }
}
