#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/Mosaic.h"
#include "engine/FilSpec.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/MeanLevel.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CMosaic::kType, 0x8b753c7f57a3b4d2, 0xef49b7007ba41929);

constexpr COLORREF kStone = RGB(200, 40, 90);
constexpr COLORREF kFloor = RGB(250, 250, 250);
constexpr COLORREF kLight = RGB(100, 200, 255);

class MosaicTest : public ::testing::Test {
protected:
    MosaicTest() { bAbort = 0; }
    MessageRecorder boxes;
};

// Tiles of one colour on a flat light floor, without highlights.
CMosaic PlainMosaic(int geom, double tileSide)
{
    CMosaic mosaic;
    mosaic.m_eGeom = geom;
    mosaic.m_TileSide = tileSide;
    mosaic.m_eDir = 0;
    mosaic.m_Bkg.m_Col1 = kFloor;
    mosaic.m_colHilite = kLight;
    return mosaic;
}

int CountColour(const CDADC& canvas, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            n += canvas.GetPixelClamped(x, y) == colour ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(MosaicTest, GridTilesSitInTheirCellsWithTheFloorInTheJoints)
{
    const CDADC stone(50, 40, kStone);
    CMosaic mosaic = PlainMosaic(MOSAIC_RECTANGULAR, 8.0);  // 4-pixel tiles, corners pulled by 1
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(mosaic, stone, scale);
        ASSERT_TRUE(applied.ok);
        const int t = 4 * scale;
        // 12 x 10 cells; each tile's middle is stone, its cell's corner floor.
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 12; ++j) {
                const int x = 50 * scale * j / 12, y = 40 * scale * i / 10;
                ASSERT_EQ(applied.At(x + t / 2, y + t / 2), kStone) << j << "," << i;
                ASSERT_EQ(applied.At(x, y), kFloor) << j << "," << i;
            }
    }
    // A canvas lower than one tile keeps only the floor.
    const CDADC thin(50, 3, kStone);
    const AppliedEffect floorOnly(mosaic, thin, 1);
    EXPECT_TRUE(floorOnly.ok);
    EXPECT_EQ(CountColour(floorOnly.filter, kFloor), 150);
}

TEST_F(MosaicTest, RingsCoverTheCanvasAroundACentreStone)
{
    const CDADC stone(60, 40, kStone);
    for (int geom : {MOSAIC_CIRCULAR, MOSAIC_RECT_AND_CIRCLE}) {
        SCOPED_TRACE(geom);
        CMosaic mosaic = PlainMosaic(geom, 8.0);
        const AppliedEffect applied(mosaic, stone, 2);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(60, 40), kStone) << "the centre stone";
        const int stones = CountColour(applied.filter, kStone);
        EXPECT_GT(stones, 120 * 80 / 3);
        EXPECT_EQ(stones + CountColour(applied.filter, kFloor), 120 * 80);
    }
    // Tiles wider than the circle: neither rings nor a stone, nor a division
    // by their count.
    CMosaic wide = PlainMosaic(MOSAIC_RECT_AND_CIRCLE, 8.0);
    const CDADC flat(200, 10, kStone);
    const AppliedEffect floorOnly(wide, flat, 1);
    EXPECT_TRUE(floorOnly.ok);
    EXPECT_EQ(CountColour(floorOnly.filter, kFloor), 2000);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(MosaicTest, AGeometryOutsideTheTableIsReadAsTheNearestOne)
{
    const CDADC stone(30, 20, kStone);
    CMosaic outside = PlainMosaic(5, 8.0);
    CMosaic nearest = PlainMosaic(MOSAIC_RECT_AND_CIRCLE, 8.0);
    SeedRandom(3);
    const AppliedEffect applied(outside, stone, 1);
    SeedRandom(3);
    const AppliedEffect expected(nearest, stone, 1);
    EXPECT_TRUE(applied.ok);
    EXPECT_EQ(bAbort, 0);
    EXPECT_TRUE(std::equal(applied.filter.pBits, applied.filter.pBits + applied.filter.m_iImageSize,
                           expected.filter.pBits));
}

TEST_F(MosaicTest, GridTilesInsideTheCircleAreLeftOutOrPushedClear)
{
    const POINT centre(100, 100);
    const long long R2 = 50 * 50;
    const struct {
        POINT corners[4];
        bool leftOut;
        POINT after[4];
    } cases[] = {
        // Outside: untouched.
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // Three corners inside.
        {{{90, 90}, {110, 90}, {110, 160}, {90, 110}}, true, {{90, 90}, {110, 90}, {110, 160}, {90, 110}}},
        // One corner inside, pushed down (|dy| > |dx|) by half of 10: clear.
        {{{95, 148}, {105, 160}, {105, 170}, {95, 170}}, false, {{95, 153}, {105, 160}, {105, 170}, {95, 170}}},
        // One corner pushed but still inside: left out.
        {{{100, 140}, {105, 160}, {105, 170}, {95, 170}}, true, {{100, 145}, {105, 160}, {105, 170}, {95, 170}}},
        // Two corners inside, pushed right (ties and |dx| larger go along x).
        {{{148, 95}, {160, 95}, {160, 105}, {148, 105}}, false, {{153, 95}, {160, 95}, {160, 105}, {153, 105}}},
    };
    for (const auto& c : cases) {
        POINT corners[4] = {c.corners[0], c.corners[1], c.corners[2], c.corners[3]};
        EXPECT_EQ(ClipTileToCircle(corners, centre, R2, 10), c.leftOut) << c.corners[0].x << "," << c.corners[0].y;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(corners[i].x, c.after[i].x) << i;
            EXPECT_EQ(corners[i].y, c.after[i].y) << i;
        }
    }
    POINT onCentre = centre;
    PushCornerOutward(&onCentre, centre, 7);
    EXPECT_EQ(onCentre.x, 93) << "no offset at all moves left";
    EXPECT_TRUE(IsPointInCircle(POINT(150, 100), centre, R2));
    EXPECT_FALSE(IsPointInCircle(POINT(150, 101), centre, R2));
}

TEST_F(MosaicTest, ThePullOfAZeroLimitIsOneAndTheCentreStoneTurnsClockwise)
{
    SeedRandom(9);
    EXPECT_EQ(PullCorner(0), 1);
    const int next = NextRandom();
    SeedRandom(9);
    NextRandom();
    EXPECT_EQ(NextRandom(), next) << "a pull draws a number even when its limit is 0";

    POINT corners[8];
    MakeCentreOctagon(corners, 21, 0, POINT(50, 60));
    const POINT expected[8] = {{50, 80}, {36, 74}, {30, 60}, {36, 46}, {50, 40}, {64, 46}, {70, 60}, {64, 74}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(corners[i].x, expected[i].x) << i;
        EXPECT_EQ(corners[i].y, expected[i].y) << i;
    }
}

TEST_F(MosaicTest, TheEdgesFacingTheLightAreDrawnInTheHighlightByHowSquarelyTheyFaceIt)
{
    // A clockwise 10 x 10 square: top edge rightwards, right edge downwards.
    const POINT square[4] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    const struct {
        int dir;
        POINT lit;     // a pixel of the one lit edge
        POINT unlit;   // a pixel of an edge left alone
        COLORREF colour;
    } cases[] = {
        {2, {10, 5}, {10, 15}, kLight},                   // top: d = 100 = A
        {4, {15, 10}, {5, 10}, kLight},                   // right
        {6, {10, 15}, {10, 5}, kLight},                   // bottom
        {8, {5, 10}, {15, 10}, kLight},                   // left
        {1, {10, 5}, {10, 15}, RGB(70, 140, 178)},        // top left: d = 70, 0.7 of the colour
        {0, {10, 5}, {10, 15}, kLight},                   // off reads as the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        CDADC canvas(20, 20, RGB(0, 0, 0));
        const CMosaicLight light = GetLightSetup(10, c.dir);
        EXPECT_EQ(light.A, 100);
        CPsOp idle;
        DrawLitEdges(canvas.m_pDC, &idle, light, square, 4, kLight, 1);
        EXPECT_EQ(canvas.GetPixelClamped(c.lit.x, c.lit.y), c.colour);
        EXPECT_EQ(canvas.GetPixelClamped(c.unlit.x, c.unlit.y), RGB(0, 0, 0));
    }
    EXPECT_EQ(GetLightSetup(0, 2).A, 1);
    EXPECT_EQ(EdgeDotLight(POINT(3, -4), POINT(7, 7)), -7);
}

TEST_F(MosaicTest, EveryTileAndHighlightIsMirroredIntoTheVectorFile)
{
    TempDir dir;
    const std::string path = dir.file("mosaic.ps");
    const SIZE size(50, 40);
    CDADC input(50, 40, kStone), filter(size), drawing(size);
    CFilSpec spec;
    spec.SetFilter(CMosaic::kType, false);
    spec.SetProgress(nullptr);
    auto* mosaic = static_cast<CMosaic*>(spec.GetFilter());
    *mosaic = PlainMosaic(MOSAIC_RECTANGULAR, 8.0);
    mosaic->m_eDir = 2;
    const CPsOp source(path.c_str(), SIZE(597, 842), 0.0);
    ASSERT_TRUE(spec.SetDCs(&drawing, &filter, &input, &source));
    ASSERT_TRUE(spec.Apply());

    // 12 x 10 tiles of side 4 pulled in by 1: top edges 2 long, d = 20 > 40 / 4.
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(CountOf(text, "    fill\n"), 120u);
    EXPECT_EQ(CountOf(text, "lineto stroke\n"), 120u);
    EXPECT_EQ(CountOf(text, "0.784314 0.156863 0.352941 setrgbcolor\n"), 120u);  // the stone
    EXPECT_NE(text.find("newpath\n1.000000 1.000000 moveto\n  3.000000 1.000000 lineto\n"), std::string::npos);
    EXPECT_NE(text.find("1.000000 1.000000 moveto 3.000000 1.000000 lineto stroke\n"), std::string::npos);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(MosaicTest, TheChooserPicksRingsALightAndFivePercentSpacing)
{
    for (int seed = 1; seed <= 50; ++seed) {
        CMosaic mosaic;
        const SIZE size(400, 300);
        SeedRandom(seed);
        mosaic.AutoChooseFilterParams(nullptr, &size);
        EXPECT_EQ(mosaic.m_BordWide, 5.0);
        EXPECT_GE(mosaic.m_eGeom, MOSAIC_CIRCULAR);
        EXPECT_GE(mosaic.m_eDir, 1);
        EXPECT_GE(mosaic.m_TileSide, 1.25) << "tiles of at least 5 pixels";
        EXPECT_EQ(mosaic.m_Bkg.m_eImageType, CBkg::kDesign);
    }
    // On a picture too narrow for 5-pixel tiles the hundredth draw stands.
    SeedRandom(4);
    double last = 0.0;
    for (int i = 0; i < 100; ++i)
        last = RandomReal(1.0, 4.5);
    const int next = NextRandom();
    CMosaic narrow;
    const SIZE small(100, 80);
    SeedRandom(4);
    narrow.AutoChooseFilterParams(nullptr, &small);
    EXPECT_EQ(narrow.m_TileSide, last);
    SeedRandom(4);
    for (int i = 0; i < 100; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
}

TEST_F(MosaicTest, TheRandomFloorsAreAsBrightAt2xAsAt1x)
{
    // At 5 % spacing the corner pulls are all at their least: one filter
    // pixel made the joints twice as wide, in input pixels, at 1x as at 2x,
    // and the highlights were three filter pixels wide at 2x.
    CDADC picture(SIZE(640, 480));
    PaintPhotoLike(picture);
    SeedRandom(5);
    for (int draw = 0; draw < 10; ++draw) {
        CMosaic mosaic;
        mosaic.AutoChooseFilterParams(nullptr, &picture.GetSize());
        EXPECT_NEAR(MeanLevelAtScale(mosaic, picture, 2) / MeanLevelAtScale(mosaic, picture, 1), 1.0, 0.04)
            << SettingsText(mosaic);
    }
}

TEST_F(MosaicTest, ThePullIsAtLeastOneInputPixel)
{
    // Pulls at their least are the scale; wider limits draw from the
    // scale up, and every pull takes one number.
    const struct {
        int J, least, lo, hi;
    } cases[] = {{0, 1, 1, 1}, {1, 1, 1, 1}, {0, 2, 2, 2}, {1, 2, 2, 2}, {2, 2, 2, 2}, {12, 2, 2, 12}, {6, 1, 1, 6}};
    for (const auto& c : cases) {
        SeedRandom(3);
        for (int i = 0; i < 50; ++i) {
            const int pull = PullCorner(c.J, c.least);
            ASSERT_GE(pull, c.lo) << c.J << "," << c.least;
            ASSERT_LE(pull, c.hi) << c.J << "," << c.least;
        }
        const int next = NextRandom();
        SeedRandom(3);
        for (int i = 0; i < 50; ++i)
            NextRandom();
        EXPECT_EQ(NextRandom(), next);
    }
}

TEST_F(MosaicTest, SettingsLinesStartWithTheFloor)
{
    CMosaic mosaic;
    const std::string text = SettingsText(mosaic);
    EXPECT_EQ(text.rfind("BKG_Geom=0\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nm_TileSide=          4.500000000000\nm_BordWide=         22.500000000000\n"
                        "m_eGeom=1\nm_colHilite=255 255 255\nm_eDir=1\n"),
              std::string::npos)
        << text;
}
