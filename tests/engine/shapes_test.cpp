/*
 * Checks three helper shapes: the leaf, the pearl and the spiral. For each shape, the tests check
 * how many random numbers it draws, the coordinates it keeps and the pixels it paints on a
 * TestCanvas. Tests that depend on random numbers seed the generator, then reseed it with the same
 * value and replay the expected draws in order, so each jittered or varied value can be compared
 * exactly. Ranges are checked by giving out-of-range inputs and comparing the result with the
 * values the shape falls back to.
 */
#include "engine/helpers/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/helpers/ColorVariation.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/DrawTestSupport.h"
#include "support/TestCanvas.h"
#include "support/TestSupport.h"

// ---- Leaf

TEST(LeafShape, WithoutJitterTheOutlineIsTheTableAndStillTakes28Draws)
{
    // Each shape number is paired with the outline table it is expected to use: shape 1 uses table
    // 1, and shapes 5 and -1 are expected to fall back to table 0 like shape 0.
    struct Case {
        int shape, table;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.shape);
        // Even with zero jitter the constructor still takes 28 draws, the same as 7 inner points
        // times 4 numbers each in the jitter test below, so the random sequence does not depend on
        // the jitter.
        EXPECT_EQ(DrawsOf([&] { CLeafShape leaf(0.0, c.shape); }), 28);
        const CLeafShape leaf(0.0, c.shape);
        ASSERT_EQ(leaf.m_Upper.GetNumVertices(), 9u);
        ASSERT_EQ(leaf.m_Lower.GetNumVertices(), 9u);
        ASSERT_EQ(leaf.m_Midrib.GetNumVertices(), 9u);
        EXPECT_TRUE(leaf.m_Upper.IsClosed());
        EXPECT_FALSE(leaf.m_Midrib.IsClosed());
        for (unsigned p = 0; p < 9; ++p) {
            const double* point = CLeafShape::kOutlines[c.table][p];
            EXPECT_EQ(leaf.m_Upper.GetVertex(p).x, point[0]);
            EXPECT_EQ(leaf.m_Upper.GetVertex(p).y, point[1]);
            EXPECT_EQ(leaf.m_Lower.GetVertex(p).x, point[0]);
            EXPECT_EQ(leaf.m_Lower.GetVertex(p).y, -point[1]);
            // The midrib always runs from -0.5 to 0.5 along y = 0. For the points in between,
            // table 1 uses a fixed x of -0.18, while the other tables follow the outline's x.
            const double rib = p == 0 ? -0.5 : p == 8 ? 0.5 : c.table == 1 ? -0.18 : point[0];
            EXPECT_EQ(leaf.m_Midrib.GetVertex(p).x, rib);
            EXPECT_EQ(leaf.m_Midrib.GetVertex(p).y, 0.0);
        }
        EXPECT_EQ(leaf.m_Colors[4], CLeafShape::kPalettes[0][4]);
    }
}

TEST(LeafShape, JitterMovesUpperThenLowerPointInDrawOrder)
{
    // The generator is reseeded to the same value after construction. The loop below then draws
    // the same numbers in the same order: upper x, upper y, lower x, lower y for each inner point
    // 1 to 7.
    SeedRandom(4);
    const CLeafShape leaf(0.025, 0);
    SeedRandom(4);
    for (unsigned p = 1; p < 8; ++p) {
        const double dx1 = RandomReal(-0.025, 0.025);
        const double dy1 = RandomReal(-0.025, 0.025);
        const double dx2 = RandomReal(-0.025, 0.025);
        const double dy2 = RandomReal(-0.025, 0.025);
        const double* point = CLeafShape::kOutlines[0][p];
        EXPECT_EQ(leaf.m_Upper.GetVertex(p).x, point[0] + dx1);
        EXPECT_EQ(leaf.m_Upper.GetVertex(p).y, point[1] + dy1);
        EXPECT_EQ(leaf.m_Lower.GetVertex(p).x, point[0] + dx2);
        EXPECT_EQ(leaf.m_Lower.GetVertex(p).y, -(point[1] + dy2));
        // Shape 0's midrib runs through the jittered upper points' x.
        EXPECT_EQ(leaf.m_Midrib.GetVertex(p).x, leaf.m_Upper.GetVertex(p).x);
    }
    // The end points 0 and 8 take no jitter, so they keep their table values after all 28 draws.
    EXPECT_EQ(leaf.m_Upper.GetVertex(0).x, -0.425);
    EXPECT_EQ(leaf.m_Lower.GetVertex(8).x, 0.5);
}

TEST(LeafShape, ColoursOutsideTheirRangesFallBackToDefaults)
{
    // Each row gives the inputs to SetColors and the values expected after fallback. A mix outside
    // 0..1 becomes 0.5, and a variation such as 1.2 or -3.0 becomes 0.05. An invalid palette index
    // replaces both indices with 0 and 1; for example, a = 7 with a valid b = 2 still ends up as 0
    // and 1.
    struct Case {
        double mix;
        int a, b;
        double variation;
        double usedMix;
        int usedA, usedB;
        double usedVariation;
    };
    const Case cases[] = {
        {0.3, 2, 4, 0.2, 0.3, 2, 4, 0.2},
        {1.5, 3, 3, 0.0, 0.5, 3, 3, 0.0},
        {0.7, 7, 2, 1.2, 0.7, 0, 1, 0.05},
        {-0.1, 1, -1, -3.0, 0.5, 0, 1, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mix << " " << c.a << " " << c.b << " " << c.variation);
        CLeafShape leaf(0.0, 0);
        SeedRandom(9);
        leaf.SetColors(c.mix, c.a, c.b, c.variation);
        // Recording the next value after SetColors and checking it after the replay shows that
        // SetColors draws exactly as many numbers as the kNumColors calls to RandomColorVariation.
        const int next = NextRandom();
        SeedRandom(9);
        for (int i = 0; i < CLeafShape::kNumColors; ++i) {
            const COLORREF mixed =
                MixColors(c.usedMix, CLeafShape::kPalettes[c.usedA][i], CLeafShape::kPalettes[c.usedB][i]);
            EXPECT_EQ(leaf.m_Colors[i], RandomColorVariation(mixed, c.usedVariation)) << i;
        }
        EXPECT_EQ(NextRandom(), next) << "fifteen draws";
    }
}

TEST(LeafShape, DrawFillsEachHalfInItsColourAndDrawsTwoNumbersPerVein)
{
    CLeafShape leaf(0.0, 0);
    leaf.m_Colors[0] = RGB(200, 0, 0);
    leaf.m_Colors[1] = RGB(0, 200, 0);
    leaf.m_Colors[2] = RGB(100, 0, 0);
    leaf.m_Colors[3] = RGB(0, 100, 0);
    leaf.m_Colors[4] = RGB(0, 0, 200);
    // With a scale of 100 and a position of (60, 40), one leaf unit is 100 pixels. So y = 32 lies
    // 8 pixels into the upper half, y = 48 lies in the lower half, and an outline from -0.5 to 0.5
    // spans x from 10 to about 110.
    const CVec scale(100, 100, 1);
    const CVec position(60, 40, 0);
    TestCanvas canvas(120, 80);
    // Drawing takes 14 draws, which the test name counts as two numbers per vein.
    EXPECT_EQ(DrawsOf([&] { leaf.Draw(&canvas.dc, nullptr, &scale, 0.0, &position, 1); }), 14);
    EXPECT_EQ(canvas.At(60, 32), RGB(200, 0, 0));  // upper half
    EXPECT_EQ(canvas.At(60, 48), RGB(0, 200, 0));  // lower half
    EXPECT_EQ(canvas.At(60, 40), RGB(0, 0, 200));  // midrib
    EXPECT_FALSE(canvas.IsSet(60, 20));
    const RECT extent = canvas.Extent();
    EXPECT_GE(extent.left, 10);
    EXPECT_LE(extent.right, 111);
    // The guard check confirms that nothing was written outside the canvas.
    EXPECT_TRUE(canvas.GuardsIntact());

    // No canvas: only the writer (here none) would get the leaf, but the
    // veins still take their numbers.
    EXPECT_EQ(DrawsOf([&] { leaf.Draw(nullptr, nullptr, &scale, 0.0, &position, 1); }), 14);
}

// ---- Pearl

TEST(Pearl, ShineOneShowsTheFirstTripleAndZeroTheSecond)
{
    CPearl pearl;
    pearl.m_x = 20;
    pearl.m_y = 20;
    const COLORREF base = RGB(100, 60, 40);
    for (double shine : {1.0, 0.0, 7.0, -2.0}) {
        SCOPED_TRACE(shine);
        // Any shine of 1 or more, such as 7, shows triple 0; anything below 1, such as 0 or -2,
        // shows triple 1.
        const COLORREF* shown = shine >= 1.0 ? CPearl::kColorTriples[0] : CPearl::kColorTriples[1];
        TestCanvas canvas(40, 40);
        pearl.Draw(&canvas.dc, shine, base);
        EXPECT_EQ(canvas.At(10, 20), shown[0]);  // body: radius 10
        EXPECT_EQ(canvas.At(20, 20), shown[1]);  // inner body: radius 9
        EXPECT_EQ(canvas.At(31, 22), ScaleColor(base, 0.5));  // shadow, 2 down and right
        EXPECT_FALSE(canvas.IsSet(9, 20));
    }
}

TEST(Pearl, SizesAndHighlightsFollowThePercent)
{
    // 4% of the 500-pixel diagonal gives a radius of 20. With a second index of 9, the second
    // colours are expected to come from triple 0.
    const SIZE size(300, 400);  // diagonal 500
    CPearl pearl;
    pearl.SetSize(4.0, &size, 2, 9, 3);
    EXPECT_EQ(pearl.m_iRadius, 20);
    EXPECT_EQ(pearl.m_iInnerRadius, 18);
    EXPECT_EQ(pearl.m_First[2], CPearl::kColorTriples[2][2]);
    EXPECT_EQ(pearl.m_Second[0], CPearl::kColorTriples[0][0]);
    ASSERT_EQ(pearl.m_iNumHighlights, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Highlight i has a radius of 0.33 × 4 × (i + 1) / 4 percent of the diagonal. Its offset
        // lies on a circle of radius 10 at angles i × 120° − 30°, so the angles are −30°, 90° and
        // 210°. The y value is negated because screen y grows downward.
        EXPECT_EQ(pearl.m_HighlightRadius[i], PercentOfDiagonalInt(0.33 * 4.0 * (i + 1) / 4, size));
        const double a = i * kFullTurn / 3 - kHalfTurn / 6;
        EXPECT_EQ(pearl.m_HighlightOffset[i].x, TruncToInt(std::cos(a) * 10));
        EXPECT_EQ(pearl.m_HighlightOffset[i].y, -TruncToInt(std::sin(a) * 10));
    }
    // The first highlight lies right and below the centre, at -30 degrees.
    EXPECT_EQ(pearl.m_HighlightOffset[0].x, 8);
    // Worked example for the first highlight: cos(−30°) × 10 = 8.66, which truncates to 8, and
    // −sin(−30°) × 10 = 5.
    EXPECT_EQ(pearl.m_HighlightOffset[0].y, 5);

    // Asking for 9 highlights is capped at kMaxHighlights.
    pearl.SetSize(4.0, &size, 0, 1, 9);
    EXPECT_EQ(pearl.m_iNumHighlights, CPearl::kMaxHighlights);

    pearl.m_x = 50;
    pearl.m_y = 50;
    pearl.SetSize(4.0, &size, 0, 1, 1);
    TestCanvas canvas(100, 100);
    // The pearl is drawn at (50, 50) with shine 1. The first highlight's centre pixel should show
    // the third colour of triple 0.
    pearl.Draw(&canvas.dc, 1.0, RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(50 + pearl.m_HighlightOffset[0].x, 50 + pearl.m_HighlightOffset[0].y),
              CPearl::kColorTriples[0][2]);
}

// ---- Spiral

TEST(Spiral, SetDataKeepsSegmentsAngleAndDiameterInRange)
{
    MessageRecorder boxes;
    struct Case {
        unsigned segments;
        double angle;
        unsigned usedSegments;
        double usedAngle;
    };
    // Segments are kept between 5 and 150, and the start angle between 0 and kFullTurn. So 3
    // becomes 5, 400 becomes 150, -1 becomes 0 and 9 becomes kFullTurn, while 40 and 2.0 pass
    // through unchanged.
    const Case cases[] = {{3, -1.0, 5, 0.0}, {400, 9.0, 150, kFullTurn}, {40, 2.0, 40, 2.0}};
    CSpiral spiral;
    for (const Case& c : cases) {
        spiral.SetData(CVec(1, 2, 0), RGB(1, 2, 3), 30.0, 1.5, c.angle, c.segments, 2);
        EXPECT_EQ(spiral.m_nSegments, c.usedSegments);
        EXPECT_EQ(spiral.m_StartAngle, c.usedAngle);
    }
    // A negative diameter leaves m_Diameter at 30 and records an error with the logger.
    spiral.SetData(CVec(1, 2, 0), RGB(1, 2, 3), -5.0, 1.5, 0.0, 10, 1);
    EXPECT_EQ(spiral.m_Diameter, 30.0);
    EXPECT_EQ(gLogger.GetPendingError(), "CSpiral::SetData bad diameter param");
}

TEST(Spiral, DrawsItsSegmentsScaledInItsPenAndDrawsOnlyForDirectionTwo)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        CSpiral spiral;
        spiral.SetData(CVec(30, 30, 0), RGB(9, 200, 9), 40.0, 1.0, 0.0, 50, scale);
        TestCanvas canvas(140, 140);
        CPen own(PS_SOLID, 1, RGB(1, 1, 1));
        canvas.dc.SelectObject(&own);
        // The spiral paints only in its own colour, and with the default direction it takes no
        // random draws.
        EXPECT_EQ(DrawsOf([&] { spiral.Draw(&canvas.dc, scale); }), 0);
        // Starts at the centre; the radius reaches 20 after 49 of 50 steps
        // short of the end, so nothing lies further than 20 from it.
        EXPECT_EQ(canvas.At(30 * scale, 30 * scale), RGB(9, 200, 9));
        EXPECT_EQ(canvas.Count(RGB(9, 200, 9)), canvas.CountSet());
        const RECT extent = canvas.Extent();
        EXPECT_GE(extent.left, (30 - 20) * scale - scale);
        EXPECT_LE(extent.right, (30 + 20) * scale + scale);
        CPen other(PS_SOLID, 1, 0);
        // Selecting another pen returns the test's own pen, which shows that Draw restored the pen
        // that was selected before.
        EXPECT_EQ(canvas.dc.SelectObject(&other), &own);

        spiral.m_iDirection = 1;
        // Direction 1 also takes no draws; only direction 2 takes exactly one.
        EXPECT_EQ(DrawsOf([&] { spiral.Draw(&canvas.dc, scale); }), 0);
        spiral.m_iDirection = 2;
        EXPECT_EQ(DrawsOf([&] { spiral.Draw(&canvas.dc, scale); }), 1);
    }
}
