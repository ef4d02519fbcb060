#include "engine/helpers/BrickWall.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/FilterArgs.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/ParamIO.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/DrawTestSupport.h"
#include "support/TestSupport.h"

namespace {

std::string WrittenLines(CBrickWall wall)
{
    return WrittenSettings([&wall](FILE* file) { wall.ParamIO(file, 1); });
}

// The wall read from the text into *wall; the lines refused.
unsigned ReadLines(const std::string& text, CBrickWall* wall)
{
    return ReadSettings(text, [wall](FILE* file) { wall->ParamIO(file, 0); });
}

// Apply arguments on an input of the size and a filter canvas k times it.
struct WallCanvases {
    WallCanvases(SIZE size, int k) : in(size), fil(SIZE(size.cx * k, size.cy * k)), drw(size)
    {
        args.pdcIn = &in;
        args.pdcFil = &fil;
        args.pdcDrw = &drw;
        args.piPercent = nullptr;
    }
    CDADC in, fil, drw;
    CFilterArgs args;
};

CBrickWall RegularWall()
{
    CBrickWall wall;
    wall.m_BrickWidthPcent = 20.0;
    wall.m_GeomRegularity = 1.0;
    wall.m_ColorRegularity = 1.0;
    return wall;
}

// 400 x 200 at 20 percent: brick size 89, so bricks 44 long, courses of
// 22 rows (10 courses sharing 200 rows: bands of 20, inset 2).
constexpr SIZE kWallSize(400, 200);

}  // namespace

TEST(BrickWall, PresetLinesKeepTheirStoredFormAndReadBackIntoTheDialogRanges)
{
    CBrickWall written;
    written.m_BrickWidthPcent = 7.5;
    written.m_GeomRegularity = 0.5;
    written.m_ColorRegularity = 0.25;
    written.m_BaseBrickColor = RGB(1, 2, 3);
    written.m_BaseMortarColor = RGB(9, 9, 9);
    EXPECT_EQ(WrittenLines(written),
              "WALL_m_BrickWidthPcent=          7.500000000000\n"
              "WALL_m_GeomRegularity=          0.500000000000\n"
              "WALL_m_ColorRegularity=          0.250000000000\n"
              "WALL_m_BaseBrickColor=001 002 003\n"
              "WALL_m_BaseMortarColor=          7.500000000000\n"
              "WALL_m_MortarColor=009 009 009\n");

    // Lines without the mortar colour (older presets) leave the wall's own.
    const COLORREF own = CBrickWall::kMortarColors[0];
    struct Case {
        const char* what;
        std::string text;
        double width, geom, colour;
        COLORREF brick, mortar;
    };
    const Case cases[] = {
        {"written lines", WrittenLines(written), 7.5, 0.5, 0.25, RGB(1, 2, 3), RGB(9, 9, 9)},
        // The last line carries the width again and has the final word.
        {"old preset, last line wins",
         "WALL_m_BrickWidthPcent=10\nWALL_m_GeomRegularity=0.3\nWALL_m_ColorRegularity=0.9\n"
         "WALL_m_BaseBrickColor=140 100 108\nWALL_m_BaseMortarColor=15.25\n",
         15.25, 0.3, 0.9, RGB(140, 100, 108), own},
        {"keys in another case, CRLF line ends",
         "wall_m_brickwidthpcent=6\r\nWALL_M_GEOMREGULARITY=1\r\nWall_m_ColorRegularity=0\r\n"
         "WALL_m_BaseBrickColor=119 098 101\r\nwall_m_basemortarcolor=6\r\nwall_m_mortarcolor=001 002 003\r\n",
         6.0, 1.0, 0.0, RGB(119, 98, 101), RGB(1, 2, 3)},
        {"hand-edited values out of range",
         "WALL_m_BrickWidthPcent=90\nWALL_m_GeomRegularity=-4\nWALL_m_ColorRegularity=7\n"
         "WALL_m_BaseBrickColor=000 000 000\nWALL_m_BaseMortarColor=90\n",
         CBrickWall::kMaxBrickWidthPcent, 0.0, 1.0, RGB(0, 0, 0), own},
        // The line after the wall belongs to whatever follows it.
        {"old preset followed by other lines",
         "WALL_m_BrickWidthPcent=10\nWALL_m_GeomRegularity=0.3\nWALL_m_ColorRegularity=0.9\n"
         "WALL_m_BaseBrickColor=140 100 108\nWALL_m_BaseMortarColor=10\nm_colOther=001 002 003\n",
         10.0, 0.3, 0.9, RGB(140, 100, 108), own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageRecorder boxes;
        CBrickWall read;
        EXPECT_EQ(ReadLines(c.text, &read), 0u);
        EXPECT_DOUBLE_EQ(read.m_BrickWidthPcent, c.width);
        EXPECT_DOUBLE_EQ(read.m_GeomRegularity, c.geom);
        EXPECT_DOUBLE_EQ(read.m_ColorRegularity, c.colour);
        EXPECT_EQ(read.m_BaseBrickColor, c.brick);
        EXPECT_EQ(read.m_BaseMortarColor, c.mortar);
        EXPECT_TRUE(boxes.messages.empty());
    }
}

TEST(BrickWall, RoundTripOfRandomWallsKeepsEverySettingAndComparesEqual)
{
    for (unsigned seed : {1u, 17u, 4242u}) {
        SeedRandom(seed);
        CBrickWall written;
        written.AutoChooseParams();
        CBrickWall read;
        ASSERT_EQ(ReadLines(WrittenLines(written), &read), 0u);
        EXPECT_TRUE(read == written) << seed;
        EXPECT_EQ(WrittenLines(read), WrittenLines(written));
        read.m_BaseMortarColor = RGB(0, 0, 0);
        EXPECT_TRUE(read != written) << "the mortar colour takes part in the comparison";
    }
}

TEST(BrickWall, RandomSettingsDrawFiveNumbersInOrder)
{
    SeedRandom(99);
    CBrickWall wall;
    wall.AutoChooseParams();
    const int next = NextRandom();

    SeedRandom(99);
    const double width = RandomReal(5, 20);
    const int brick = RandomInt(0, 5);
    const int mortar = RandomInt(0, 4);
    const double geom = RandomReal(0.25, 0.95);
    const double colour = RandomReal(0.25, 0.95);
    EXPECT_EQ(NextRandom(), next);
    EXPECT_EQ(wall.m_BrickWidthPcent, width);
    EXPECT_EQ(wall.m_BaseBrickColor, CBrickWall::kBrickColors[brick]);
    EXPECT_EQ(wall.m_BaseMortarColor, CBrickWall::kMortarColors[mortar]);
    EXPECT_EQ(wall.m_GeomRegularity, geom);
    EXPECT_EQ(wall.m_ColorRegularity, colour);
}

TEST(BrickWall, RegularWallHasExactRectanglesBevelledTwoTimesKWide)
{
    const CBrickWall wall = RegularWall();
    const COLORREF mortar = wall.m_BaseMortarColor;
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        WallCanvases c(kWallSize, k);
        SeedRandom(3);
        ASSERT_TRUE(wall.Draw(&c.args));
        // First brick of the first course: (2, 2) to (42, 18); the next
        // starts at 46.
        EXPECT_EQ(Pixel(c.fil, k * 1, k * 10), mortar);
        EXPECT_EQ(Pixel(c.fil, k * 43, k * 10), mortar);
        EXPECT_EQ(Pixel(c.fil, k * 45, k * 10), mortar);
        EXPECT_EQ(Pixel(c.fil, k * 20, k * 1), mortar);
        EXPECT_EQ(Pixel(c.fil, k * 20, k * 18), mortar);
        EXPECT_NE(Pixel(c.fil, k * 46, k * 10), mortar);

        // The left edge is the highlight 2k wide, the right edge the shadow;
        // both are the brick's colour scaled, and that colour is the base
        // colour varied with strength 0.
        const int y = k * 10;
        const COLORREF highlight = Pixel(c.fil, k * 2, y);
        const COLORREF shadow = Pixel(c.fil, k * 42 - 1, y);
        int light = 0, dark = 0;
        while (Pixel(c.fil, k * 2 + light, y) == highlight)
            ++light;
        while (Pixel(c.fil, k * 42 - 1 - dark, y) == shadow)
            ++dark;
        EXPECT_EQ(light, 2 * k);
        EXPECT_EQ(dark, 2 * k);
        const COLORREF base = wall.m_BaseBrickColor;
        EXPECT_NEAR(GetRValue(highlight), GetRValue(ScaleColor(base, 1.5)), 3);
        EXPECT_NEAR(GetGValue(shadow), GetGValue(ScaleColor(base, 0.85)), 3);
    }
}

TEST(BrickWall, SameSeedGivesTheSameMortarLinesAtEveryQuality)
{
    CBrickWall wall;
    wall.m_BaseBrickColor = CBrickWall::kBrickColors[2];
    WallCanvases one(kWallSize, 1), two(kWallSize, 2);
    SeedRandom(11);
    ASSERT_TRUE(wall.Draw(&one.args));
    const int nextAfterOne = NextRandom();
    SeedRandom(11);
    ASSERT_TRUE(wall.Draw(&two.args));
    // The random numbers depend on input pixels only.
    EXPECT_EQ(NextRandom(), nextAfterOne);

    // Where the jittered corners leave the bricks' outlines slanted the two
    // rasterisations may differ by a pixel; count how much they agree.
    int agree = 0, mortarPixels = 0;
    for (int y = 0; y < kWallSize.cy; ++y)
        for (int x = 0; x < kWallSize.cx; ++x) {
            const bool isMortar = Pixel(one.fil, x, y) == wall.m_BaseMortarColor;
            mortarPixels += isMortar;
            agree += isMortar == (Pixel(two.fil, 2 * x, 2 * y) == wall.m_BaseMortarColor);
        }
    EXPECT_GT(mortarPixels, kWallSize.cx * kWallSize.cy / 20);
    EXPECT_GT(agree, kWallSize.cx * kWallSize.cy * 97 / 100);
}

TEST(BrickWall, StopEndsTheWallAfterTheFirstCourse)
{
    const CBrickWall wall = RegularWall();
    WallCanvases c(kWallSize, 1);
    bAbort = 1;
    SeedRandom(5);
    EXPECT_FALSE(wall.Draw(&c.args));
    bAbort = 0;
    EXPECT_NE(Pixel(c.fil, 20, 10), wall.m_BaseMortarColor);
    for (int y = 20; y < kWallSize.cy; ++y)
        for (int x = 0; x < kWallSize.cx; ++x)
            ASSERT_EQ(Pixel(c.fil, x, y), wall.m_BaseMortarColor) << x << "," << y;
}

TEST(BrickWall, TinyImagesDrawWithoutDividingByZero)
{
    // Bricks under 4 pixels: the row height, and under 2 the brick length,
    // would be 0.
    const SIZE sizes[] = {SIZE(1, 1), SIZE(2, 3), SIZE(7, 5), SIZE(20, 1)};
    for (const SIZE size : sizes)
        for (int k : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy << " at " << k);
            WallCanvases c(size, k);
            CBrickWall wall;
            wall.m_BrickWidthPcent = CBrickWall::kMinBrickWidthPcent;
            SeedRandom(1);
            EXPECT_TRUE(wall.Draw(&c.args));
        }
}

TEST(BrickWall, EveryBrickIsMirroredIntoTheVectorWriter)
{
    TempDir dir;
    const CBrickWall wall = RegularWall();
    WallCanvases c(kWallSize, 1);
    const std::string path = dir.file("wall.ps");
    c.args.psOp.SetData(path.c_str(), kWallSize, 0.0);
    c.args.psOp.WriteHeader();
    SeedRandom(8);
    ASSERT_TRUE(wall.Draw(&c.args));
    c.args.psOp.WriteEndAndClose();
    const std::string text = ReadWholeFile(path);
    int fills = 0;
    for (size_t at = text.find("fill\n"); at != std::string::npos; at = text.find("fill\n", at + 1))
        ++fills;
    // Ten courses; even ones start at 0, odd ones half a brick (22) to the
    // left; bricks every 44 while x <= 400: ten per course either way.
    const int bricks = 10 * 10;
    EXPECT_EQ(fills, 3 * bricks) << "brick, highlight and shadow";
}
