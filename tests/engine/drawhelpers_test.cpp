/*
 * Tests the engine's small drawing helpers group by group: backgrounds, random colours, point
 * arithmetic, strokes, leaf outlines, frames, reduced sizes, tiled textures, stock phrases, random
 * circles, force-field bands and circle reflection. Many cases reseed the shared generator, repeat
 * the helper's draws by hand, then reseed and compare, so the order of random draws is part of
 * what is checked, and DrawsOf pins their counts. The TiledTexture fixture points the texture
 * directory at a temporary folder and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "engine/FilterArgs.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Circles.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/FieldBands.h"
#include "engine/helpers/Frames.h"
#include "engine/helpers/Leaves.h"
#include "engine/helpers/Phrases.h"
#include "engine/helpers/Points.h"
#include "engine/helpers/Strokes.h"
#include "engine/helpers/Textures.h"
#include "imaging/AppServices.h"
#include "imaging/Bkg.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/DrawTestSupport.h"
#include "support/TestCanvas.h"
#include "support/TestSupport.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255);

// A 2 x 2 input of four colours.
CDADC MakeQuadrants()
{
    // Red is top-left, green top-right, blue bottom-left and white bottom-right; the background
    // and copy checks below rely on this layout.
    CDADC in(SIZE(2, 2));
    Put(in, 0, 0, kRed);
    Put(in, 1, 0, kGreen);
    Put(in, 0, 1, kBlue);
    Put(in, 1, 1, kWhite);
    return in;
}

}  // namespace

// ---- Backgrounds

TEST(DrawBackground, ImageTypesDrawDesignImageOrGreyImage)
{
    const CDADC in = MakeQuadrants();
    CBkg bkg;
    // Both colours are equal, so the design fill comes out uniform however the two are combined.
    bkg.m_Col1 = bkg.m_Col2 = RGB(10, 20, 30);

    CDADC out(SIZE(4, 4));
    bkg.m_eImageType = CBkg::kDesign;
    EXPECT_TRUE(DrawBackground(&out, &in, bkg));
    EXPECT_EQ(Pixel(out, 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(Pixel(out, 3, 3), RGB(10, 20, 30));

    bkg.m_eImageType = CBkg::kImage;
    // Stretching 2 x 2 to 4 x 4 turns each sample into a 2 x 2 block.
    EXPECT_TRUE(DrawBackground(&out, &in, bkg));
    const struct {
        int x, y;
        COLORREF c;
    } stretched[] = {{0, 0, kRed}, {1, 1, kRed}, {2, 0, kGreen}, {3, 1, kGreen}, {0, 2, kBlue}, {3, 3, kWhite}};
    for (const auto& s : stretched)
        EXPECT_EQ(Pixel(out, s.x, s.y), s.c) << s.x << "," << s.y;

    bkg.m_eImageType = CBkg::kGreyImage;
    // Grey is (r + 2g + b) / 4, truncated: red gives 255 / 4 = 63, green 510 / 4 = 127, and white
    // 1020 / 4 = 255.
    EXPECT_TRUE(DrawBackground(&out, &in, bkg));
    EXPECT_EQ(Pixel(out, 0, 0), RGB(63, 63, 63)) << "(255 + 0 + 0) / 4";
    EXPECT_EQ(Pixel(out, 3, 0), RGB(127, 127, 127)) << "green counts double";
    EXPECT_EQ(Pixel(out, 3, 3), kWhite);
}

TEST(DrawBackground, BadImageTypeIsReportedAndDrawsNothing)
{
    MessageRecorder recorder;
    const CDADC in = MakeQuadrants();
    CDADC out(SIZE(4, 4));
    CBkg bkg;
    // 7 is none of the image types: the call returns false and the output stays black.
    bkg.m_eImageType = 7;
    EXPECT_FALSE(DrawBackground(&out, &in, bkg));
    EXPECT_TRUE(recorder.Saw("DrawBackground, bad image type:7"));
    EXPECT_EQ(Pixel(out, 0, 0), RGB(0, 0, 0));
}

TEST(DrawBackground, CopyInputToFilterStretchesTheInput)
{
    CDADC in = MakeQuadrants();
    CDADC fil(SIZE(4, 4)), drw(SIZE(2, 2));
    CFilterArgs args;
    args.pdcIn = &in;
    args.pdcFil = &fil;
    args.pdcDrw = &drw;
    // Each quadrant becomes a 2 x 2 block of the 4 x 4 filter canvas; a null argument block
    // returns false.
    EXPECT_TRUE(CopyInputToFilter(&args));
    EXPECT_EQ(Pixel(fil, 3, 0), kGreen);
    EXPECT_EQ(Pixel(fil, 0, 3), kBlue);
    EXPECT_FALSE(CopyInputToFilter(nullptr));
}

// ---- Colours

TEST(DrawHelpersColours, ContrastColourDrawsThreeNumbersInItsOrder)
{
    const COLORREF base = RGB(200, 60, 60);
    CHsvColor baseHsv;
    baseHsv.SetFromRgb(base);
    bool sawTurn = false, sawInvert = false;
    for (unsigned k = 0; k < 12; ++k) {
        const unsigned seed = 1 + k * 7919u;  // apart: the first draws of near seeds are alike
        SeedRandom(seed);
        // Repeats the helper's draws in order: a coin, then a value (turn) or a hue (invert), then
        // saturation. Turn puts the hue 180 degrees opposite; invert keeps the drawn hue and flips
        // the value.
        const bool turn = RandomBool();
        const double second = turn ? RandomReal(0.0, 1.0) : RandomReal(0.0, 359.9);
        const double sat = RandomReal(0.0, 1.0);
        CHsvColor expected;
        if (turn)
            expected.SetHsv(baseHsv.GetHue() + 180.0, sat, second);
        else
            expected.SetHsv(second, sat, 1.0 - baseHsv.GetVal());
        SeedRandom(seed);
        EXPECT_EQ(RandomContrastColor(base), expected.GetColorRef()) << "seed " << seed;
        (turn ? sawTurn : sawInvert) = true;
    }
    EXPECT_TRUE(sawTurn && sawInvert) << "both branches exercised";
    EXPECT_EQ(DrawsOf([&] { RandomContrastColor(base); }), 3);
}

TEST(DrawHelpersColours, ColourPairIsBrightenedRandomColourAndItsContrast)
{
    SeedRandom(9);
    const COLORREF c = RandomColor();
    // The expected pair from seed 9 is a random colour scaled by 1.2, then the contrast colour of
    // that scaled colour.
    const COLORREF contrast = RandomContrastColor(ScaleColor(c, 1.2));
    SeedRandom(9);
    COLORREF first = 0, second = 0;
    RandomColorPair(&first, &second);
    EXPECT_EQ(first, ScaleColor(c, 1.2));
    EXPECT_EQ(second, contrast);
    EXPECT_EQ(DrawsOf([] { RandomColorPair(nullptr, nullptr); }), 6);
}

TEST(DrawHelpersColours, VariedPixelPaintsOnePixelOrABlock)
{
    TestCanvas canvas(8, 8);
    // Positions are multiplied by the size: size 1 sets just (2, 3), while size 3 at (1, 1) covers
    // pixels 3..5 in both directions.
    PutVariedPixel(&canvas.dc, 2, 3, 1, kWhite, 0.0);
    EXPECT_EQ(canvas.CountSet(), 1);
    EXPECT_TRUE(canvas.IsSet(2, 3));
    canvas.Clear(RGB(0, 0, 0));
    PutVariedPixel(&canvas.dc, 1, 1, 3, kWhite, 0.0);
    EXPECT_EQ(canvas.CountSet(), 9);
    EXPECT_EQ(canvas.Extent(), RECT(3, 3, 6, 6));
    EXPECT_EQ(DrawsOf([&] { PutVariedPixel(&canvas.dc, 0, 0, 2, kRed, 0.3); }), 3);
}

TEST(DrawHelpersColours, NearestPaletteColourWeighsGreenDouble)
{
    const COLORREF target = RGB(100, 100, 100);
    const struct {
        const char* what;
        std::vector<COLORREF> palette;
        COLORREF expected;
    } cases[] = {
        {"red by 10 beats green by 6", {RGB(100, 106, 100), RGB(110, 100, 100)}, RGB(110, 100, 100)},
        {"first of equals wins", {RGB(104, 100, 100), RGB(100, 100, 96), RGB(100, 102, 100)}, RGB(104, 100, 100)},
        {"exact match", {RGB(0, 0, 0), target, RGB(255, 255, 255)}, target},
        {"single entry", {RGB(1, 2, 3)}, RGB(1, 2, 3)},
    };
    // Distance counts green twice: red off by 10 beats green off by 6 (cost 12). In the tie case,
    // red 4, blue 4 and green 2 × 2 all cost 4, so the first entry wins.
    for (const auto& c : cases)
        EXPECT_EQ(FindNearestPaletteColor(c.palette.data(), static_cast<unsigned>(c.palette.size()), target),
                  c.expected)
            << c.what;
    const COLORREF one = RGB(9, 9, 9);
    // With a count of 0, entry 0 is returned anyway, so the pointer must still point at a colour.
    EXPECT_EQ(FindNearestPaletteColor(&one, 0, target), one) << "no entries: entry 0";
}

TEST(DrawHelpersColours, DistanceAndLevelScaling)
{
    // The distance is the sum of absolute channel differences: 10 + 20 + 1 = 31, and black to
    // white is 3 × 255 = 765.
    EXPECT_EQ(ColorDistance(RGB(10, 20, 30), RGB(20, 0, 31)), 31u);
    EXPECT_EQ(ColorDistance(RGB(255, 255, 255), RGB(0, 0, 0)), 765u);
    const struct {
        int r, g, b, level;
        COLORREF expected;
    } cases[] = {
        {255, 128, 0, 255, RGB(255, 128, 0)},
        {255, 128, 10, 128, RGB(128, 64, 5)},
        {300, 0, 0, 255, RGB(300 & 0xFF, 0, 0)},  // low 8 bits only
        {200, 200, 200, 0, RGB(0, 0, 0)},
    };
    // Each channel becomes channel × level / 255, truncated: 128 × 128 / 255 = 64.25 gives 64, and
    // 10 gives 5; a channel over 255 keeps only its low 8 bits.
    for (const auto& c : cases)
        EXPECT_EQ(ScaleRgbByLevel(c.r, c.g, c.b, c.level), c.expected) << c.r << " at " << c.level;
}

// ---- Points

TEST(DrawHelpersPoints, ScaleAndMean)
{
    const POINT in[3] = {{1, 2}, {4, 5}, {2, 0}};
    POINT out[3];
    // Every coordinate is multiplied by 3, so (4, 5) becomes (12, 15).
    ScalePoints(out, in, 3, 3);
    EXPECT_EQ(out[1], POINT(12, 15));
    EXPECT_EQ(GetMeanPoint(in, 3), POINT(2, 2)) << "7 / 3 and 7 / 3 truncated";
    EXPECT_EQ(GetMeanPoint(in, 0), POINT(0, 0));
}

TEST(DrawHelpersPoints, JitterDrawsXThenYAndStaysWithinTheImage)
{
    SeedRandom(3);
    // The offset for x is drawn before the one for y, each in -4..4.
    const int dx = RandomInt(-4, 4);
    const int dy = RandomInt(-4, 4);
    SeedRandom(3);
    POINT p(10, 20);
    JitterPoint(&p, 4);
    EXPECT_EQ(p, POINT(10 + dx, 20 + dy));

    const SIZE size(5, 3);
    // Corners of a 5 x 3 image jittered by up to 50 must stay within 0..4 by 0..2 for every seed
    // tried.
    for (unsigned seed = 1; seed < 40; ++seed) {
        SeedRandom(seed);
        POINT corner(seed % 2 ? 0 : 4, seed % 3 ? 0 : 2);
        JitterPointWithin(&corner, 50, &size);
        EXPECT_TRUE(corner.x >= 0 && corner.x <= 4 && corner.y >= 0 && corner.y <= 2)
            << corner.x << "," << corner.y;
    }
    POINT far(100, -100);
    JitterPointWithin(&far, 0, &size);
    EXPECT_EQ(far, POINT(4, 0)) << "at or past the limit: limit - 1; negative: 0";
    // Two draws are made even when the jitter is 0.
    EXPECT_EQ(DrawsOf([&] { JitterPointWithin(&far, 0, &size); }), 2);
}

TEST(DrawHelpersPoints, VaryByFractionAndNormalisedPoints)
{
    SeedRandom(4);
    const double r = RandomReal(-0.5, 0.5);
    SeedRandom(4);
    // For a fraction of 0.5 the helper makes one draw in -0.5..0.5 and adds draw × value to the
    // value.
    EXPECT_DOUBLE_EQ(VaryByFraction(10.0, 0.5), 10.0 + r * 10.0);
    EXPECT_EQ(DrawsOf([] { VaryByFraction(1.0, 0.0); }), 1);

    const SIZE size(200, 100);
    const struct {
        double u, v, x, y;
    } cases[] = {{-1, 1, 0, 0}, {1, -1, 200, 100}, {0, 0, 100, 50}, {0.5, 0.5, 150, 25}};
    for (const auto& c : cases) {
        const CVec p = NormToImagePoint(c.u, c.v, &size);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.u << "," << c.v;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.u << "," << c.v;
        EXPECT_DOUBLE_EQ(p.z, 0.0);
    }
}

// ---- Strokes

TEST(DrawHelpersStrokes, EndPointsFollowTheTruncatedHalfExtents)
{
    const struct {
        double angle, length;
        POINT from, to;
    } cases[] = {
        {0.0, 10.0, {49, 45}, {51, 55}},            // vertical; dx 0 grows to 1
        {kQuarterTurn, 10.0, {44, 50}, {56, 50}},   // dy 0: dx 5 grows to 6
        {kHalfTurn / 4, 10.0, {47, 47}, {53, 53}},  // trunc(7.07) / 2 = 3 both ways
        {kHalfTurn, 10.0, {49, 55}, {51, 45}},      // upside down
        {0.0, 1.0, {49, 50}, {51, 50}},             // trunc(1) / 2 = 0 both ways
        {0.3, 0.0, {49, 50}, {51, 50}},
    };
    // Half extents are truncated separately: at 45 degrees, 10 × 0.707 = 7.07 truncates to 7 and
    // halves to 3 each way. A zero extent is widened, so a zero-length stroke still spans 49..51.
    for (const auto& c : cases) {
        CStroke stroke;
        stroke.x = 50;
        stroke.y = 50;
        stroke.angle = c.angle;
        stroke.length = c.length;
        POINT from, to;
        GetStrokeEnds(stroke, &from, &to);
        EXPECT_EQ(from, c.from) << c.angle << " x " << c.length;
        EXPECT_EQ(to, c.to) << c.angle << " x " << c.length;
    }
}

TEST(DrawHelpersStrokes, DrawsOnTheCanvasAndIntoTheWriter)
{
    TempDir dir;
    CStroke stroke;
    stroke.x = 10;
    stroke.y = 10;
    stroke.length = 10.0;
    TestCanvas canvas(20, 20);
    CPen pen(PS_SOLID, 1, kWhite);
    canvas.dc.SelectObject(&pen);
    CPsOp ps(dir.file("stroke.ps").c_str(), SIZE(20, 20), 0.0);
    ps.WriteHeader();
    // Angle 0 with length 10 around (10, 10) gives ends (9, 5) and (11, 15), drawn on the canvas
    // and written to the file as moveto and lineto.
    DrawStroke(&stroke, &canvas.dc, &ps);
    ps.WriteEndAndClose();
    EXPECT_TRUE(canvas.IsSet(9, 5));
    EXPECT_FALSE(canvas.IsSet(11, 15)) << "line-to leaves out its last pixel";
    // The extent's right edge is exclusive, and the line is more than one pixel wide at its start.
    EXPECT_EQ(canvas.Extent(), RECT(9, 5, 12, 15));
    EXPECT_NE(ReadWholeFile(dir.file("stroke.ps")).find("9.000000 5.000000 moveto 11.000000 15.000000 lineto"),
              std::string::npos);
    DrawStroke(&stroke, nullptr, nullptr);  // neither target: nothing to do
}

TEST(DrawHelpersStrokes, AngleToPointCountsYUpwards)
{
    const POINT c(10, 10);
    // Screen y grows downward, so the angle uses the centre's y minus the point's y: a point
    // straight above gives atan2(10, 0), which is +90 degrees.
    EXPECT_DOUBLE_EQ(GetAngleToPoint(POINT(20, 10), c), 0.0);
    EXPECT_DOUBLE_EQ(GetAngleToPoint(POINT(10, 0), c), std::atan2(10.0, 0.0)) << "above the centre: +90";
    EXPECT_DOUBLE_EQ(GetAngleToPoint(POINT(0, 10), c), std::atan2(0.0, -10.0));
    EXPECT_DOUBLE_EQ(GetAngleToPoint(POINT(10, 20), c), std::atan2(-10.0, 0.0));
}

// ---- Outlines

TEST(DrawHelpersOutlines, LeafShapesAndTheirMirroredHalves)
{
    const struct {
        int shape;
        unsigned vertices;
    } counts[] = {{1, 10}, {2, 16}, {0, 10}, {7, 10}};
    // Shapes 0 and 7 also give 10 vertices, the same as shape 1.
    for (const auto& c : counts) {
        const auto leaf = MakeLeafPolygon(c.shape, 0.5);
        ASSERT_TRUE(leaf);
        EXPECT_EQ(leaf->GetNumVertices(), c.vertices) << "shape " << c.shape;
        EXPECT_TRUE(leaf->IsClosed());
        // The offset shifts x, so with 0.5 the outline's smallest x falls on 0.
        EXPECT_DOUBLE_EQ(leaf->GetMin(0), 0.0) << "offset 0.5 starts the outline at the origin";
    }

    const auto leaf = MakeLeafPolygon(1, 0.0);
    EXPECT_DOUBLE_EQ(leaf->GetVertex(2).x, 0.15);
    EXPECT_DOUBLE_EQ(leaf->GetVertex(2).y, 1.0);

    // The petal: nine upper points, then the eighth back to the second mirrored.
    const auto petal = MakeLeafPolygon(2, 0.25);
    EXPECT_DOUBLE_EQ(petal->GetVertex(8).x, 0.45 + 0.25);
    EXPECT_DOUBLE_EQ(petal->GetVertex(9).x, 0.37 + 0.25);
    EXPECT_DOUBLE_EQ(petal->GetVertex(9).y, -0.02);
    EXPECT_DOUBLE_EQ(petal->GetVertex(15).x, -0.47 + 0.25);
    EXPECT_DOUBLE_EQ(petal->GetVertex(15).y, -0.1);

    // The lens: six points of a sine arc, then the fifth back to the second mirrored.
    const auto lens = MakeLeafPolygon(3, 0.0);
    EXPECT_DOUBLE_EQ(lens->GetVertex(0).x, -0.5);
    EXPECT_DOUBLE_EQ(lens->GetVertex(5).x, 0.5);
    EXPECT_DOUBLE_EQ(lens->GetVertex(6).x, lens->GetVertex(4).x);
    EXPECT_DOUBLE_EQ(lens->GetVertex(6).y, -lens->GetVertex(4).y);
    // Vertex 9 mirrors vertex 1, so the arc's points lie at x steps of 0.2 with height sin(π t) /
    // 2.
    EXPECT_DOUBLE_EQ(lens->GetVertex(9).y, -std::sin(kHalfTurn * 0.2) / 2.0);
}

// ---- Frames

TEST(DrawHelpersFrames, FillTheInsideWithoutOutlineAndRestoreThePen)
{
    const SIZE size(40, 24);
    const int b = 4;
    const COLORREF fill = RGB(0, 200, 0);
    using Filler = void (*)(CDC*, const SIZE*, int, COLORREF);
    const struct {
        const char* name;
        Filler fill;
        bool cornerFilled;  // pixel (b, b)
    } frames[] = {{"rectangle", FillFrameRectangle, true}, {"oval", FillFrameOval, false},
                  {"octagon", FillFrameOctagon, false}};
    for (const auto& f : frames) {
        TestCanvas canvas(size.cx, size.cy);
        CPen red(PS_SOLID, 1, kRed);
        CBrush blue(kBlue);
        canvas.dc.SelectObject(&red);
        canvas.dc.SelectObject(&blue);
        // Each filler paints inside border b without an outline from the selected red pen;
        // SelectObject's return then shows that the earlier pen and brush were put back.
        f.fill(&canvas.dc, &size, b, fill);
        EXPECT_EQ(canvas.Count(kRed), 0) << f.name << ": no outline";
        EXPECT_EQ(canvas.At(20, 12), fill) << f.name;
        EXPECT_EQ(canvas.Extent(), RECT(b, b, size.cx - b, size.cy - b)) << f.name;
        // Only the rectangle reaches the inner corner; the oval and octagon cut it off.
        EXPECT_EQ(canvas.IsSet(b, b), f.cornerFilled) << f.name;
        EXPECT_EQ(canvas.dc.SelectObject(&red), &red) << f.name << ": previous pen back";
        EXPECT_EQ(canvas.dc.SelectObject(&blue), &blue) << f.name << ": previous brush back";
    }
}

TEST(DrawHelpersFrames, OctagonCutsTheCornersAtQuarters)
{
    const SIZE size(40, 24);
    TestCanvas canvas(size.cx, size.cy);
    // Corners are cut at a quarter of each side: 40 / 4 = 10 across and 24 / 4 = 6 down.
    FillFrameOctagon(&canvas.dc, &size, 0, kWhite);
    // Edges from (10, 0) to (0, 6): pixels well inside and outside the cut.
    EXPECT_TRUE(canvas.IsSet(10, 1));
    EXPECT_FALSE(canvas.IsSet(8, 0));
    EXPECT_FALSE(canvas.IsSet(0, 3));
    EXPECT_TRUE(canvas.IsSet(0, 12));
    EXPECT_FALSE(canvas.IsSet(38, 22));
}

// ---- Sizes

TEST(DrawHelpersSizes, ReducedOnlyWhenBothSidesStayOverTwenty)
{
    const struct {
        SIZE in;
        int factor;
        SIZE expected;
    } cases[] = {
        {{100, 40}, 2, {100, 40}}, {{100, 50}, 2, {50, 25}}, {{40, 40}, 2, {40, 40}},
        {{42, 42}, 2, {21, 21}},   {{400, 300}, 4, {100, 75}}, {{100, 50}, 0, {100, 50}},
    };
    // A size is reduced only when both divided sides exceed 20: 100 x 40 / 2 would leave 20 rows
    // and is refused, while 42 x 42 gives 21 and is accepted; factor 0 leaves the size unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(GetReducedSize(&c.in, c.factor), c.expected) << c.in.cx << "x" << c.in.cy << " / " << c.factor;
}

// ---- Textures

class TiledTexture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the texture directory at a temporary folder; TearDown restores the old path so
        // later tests see the original.
        m_OldDir = AppServices().m_csTextureDir;
        AppServices().m_csTextureDir = m_Dir.path().string();
    }
    void TearDown() override { AppServices().m_csTextureDir = m_OldDir; }

    TempDir m_Dir;
    std::string m_OldDir;
};

TEST_F(TiledTexture, MissingFileGivesNullAndTakesNoCanvas)
{
    const int inUse = GetDadcPool().CountInUse();
    const SIZE size(50, 50);
    EXPECT_EQ(MakeTiledTexture("No-Such-Texture", &size, 1), nullptr);
    EXPECT_EQ(MakeTiledTexture("", &size, 1), nullptr);
    // A failed lookup must not keep a pooled canvas.
    EXPECT_EQ(GetDadcPool().CountInUse(), inUse);
}

TEST_F(TiledTexture, TilesScaledCopiesFromTheOrigin)
{
    // 16 x 8: left half red, right half blue (whole JPEG blocks).
    CDADC texture(SIZE(16, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            Put(texture, x, y, x < 8 ? kRed : kBlue);
    // Each half matches JPEG's 8 x 8 blocks, so it stays one colour after compression; pixels are
    // compared as red versus blue to allow for lossy error.
    ASSERT_TRUE(texture.WriteImageFile(m_Dir.file("Stripes.JPG").c_str()));

    const int inUse = GetDadcPool().CountInUse();
    const SIZE size(70, 20);
    CDADC* tiled = MakeTiledTexture("stripes", &size, 2);  // the name matches in any case
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->GetSize(), size);
    // Any working canvas is returned to the pool; only the result stays out, and the caller
    // releases it.
    EXPECT_EQ(GetDadcPool().CountInUse(), inUse + 1) << "only the tiled canvas stays out";
    // Tiles of 32 x 16: red over x 0..15, blue over 16..31, again from 32 and 64.
    const struct {
        int x, y;
        bool red;
    } samples[] = {{2, 2, true}, {14, 14, true}, {18, 2, false}, {30, 18, false}, {34, 5, true},
                   {50, 5, false}, {66, 18, true}};
    for (const auto& s : samples) {
        const COLORREF c = Pixel(*tiled, s.x, s.y);
        EXPECT_EQ(GetRValue(c) > GetBValue(c), s.red) << s.x << "," << s.y;
    }
    // Hands the tiled canvas back, which restores the pool count.
    GetDadcPool().ReleaseDADC(tiled);
}

// ---- Phrases

TEST(DrawHelpersPhrases, EveryStockPhraseCanBeDrawn)
{
    std::set<std::string> seen;
    SeedRandom(1);
    // Keeps drawing until every stock phrase has appeared, capped at 2000 tries so that an
    // unreachable phrase fails rather than looping forever.
    for (int i = 0; i < 2000 && seen.size() < kNumStockPhrases; ++i) {
        const char* phrase = GetRandomPhrase();
        ASSERT_NE(phrase, nullptr);
        seen.insert(phrase);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kNumStockPhrases));
    EXPECT_EQ(seen.count("The cold earth slept below, above the cold sky shone "), 1u) << "trailing blank kept";
    EXPECT_EQ(seen.count("Double click to change this phrase."), 1u);
    // One draw is made per phrase picked.
    EXPECT_EQ(DrawsOf([] { GetRandomPhrase(); }), 1);
}

// ---- Random circles

namespace {

bool AnyOverlap(const std::vector<CCircleRecord>& circles)
{
    for (size_t i = 0; i < circles.size(); ++i)
        for (size_t j = i + 1; j < circles.size(); ++j) {
            const double d = std::hypot(circles[i].centre.x - circles[j].centre.x,
                                        circles[i].centre.y - circles[j].centre.y);
            // The tolerance of 1e-9 keeps circles that only touch from counting as an overlap.
            if (circles[i].radius + circles[j].radius > d + 1e-9)
                return true;
        }
    return false;
}

}  // namespace

TEST(DrawHelpersCircles, PlacesNonOverlappingCirclesAndCountsThem)
{
    const struct {
        const char* what;
        SIZE area;
        int asked;
        double r0, f;
        bool allFit;
    } cases[] = {
        {"room for all", {400, 400}, 10, 10.0, 0.2, true},
        {"cannot fit", {20, 20}, 10, 30.0, 0.0, false},
        {"none asked", {100, 100}, 0, 10.0, 0.2, true},
    };
    for (const auto& c : cases) {
        SeedRandom(11);
        int count = c.asked;
        // count goes in as the number asked for and comes back as the number placed, which must
        // match the list's length.
        const auto circles = MakeRandomCircles(&count, &c.area, c.r0, c.f);
        EXPECT_EQ(count, static_cast<int>(circles.size())) << c.what;
        if (c.allFit)
            EXPECT_EQ(count, c.asked) << c.what;
        else
            EXPECT_LT(count, c.asked) << c.what;
        EXPECT_FALSE(AnyOverlap(circles)) << c.what;
        for (const auto& circle : circles) {
            EXPECT_TRUE(circle.centre.x >= 0 && circle.centre.x <= c.area.cx) << c.what;
            // Radii must stay between a fifth of r0 × (1 - f) and r0 × (1 + f).
            EXPECT_TRUE(circle.radius >= c.r0 / 5 * (1 - c.f) && circle.radius <= c.r0 * (1 + c.f)) << c.what;
        }
    }
}

TEST(DrawHelpersCircles, FirstCircleDrawsYThenXThenRadius)
{
    SeedRandom(21);
    // The first circle draws y, then x, then its radius through VaryByFraction.
    const double y = RandomReal(0.0, 50.0);
    const double x = RandomReal(0.0, 80.0);
    const double r = VaryByFraction(5.0, 0.3);
    SeedRandom(21);
    int count = 1;
    const SIZE area(80, 50);
    const auto circles = MakeRandomCircles(&count, &area, 5.0, 0.3);
    ASSERT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(circles[0].centre.x, x);
    EXPECT_DOUBLE_EQ(circles[0].centre.y, y);
    EXPECT_DOUBLE_EQ(circles[0].radius, r);
}

// ---- Bands from a force field

TEST(DrawHelpersLevels, BandsRiseFromTheStartToHalfAPeriod)
{
    // Period 4, half 2: g = v mod 4, folded back above 2; t = (g / 2)^2.
    const COLORREF a = RGB(200, 100, 0), b = RGB(0, 0, 200);
    const BYTE field[6] = {0, 1, 2, 3, 4, 250};  // 250 mod 4 = 2
    const SIZE size(3, 2);
    TestCanvas canvas(6, 4);
    ProgressValue progress{0};
    bAbort = 0;
    // With block size 2 and period 4, each value fills a 2 x 2 block. v = 1 gives g = 1 and t =
    // 0.25; v = 3 folds to 4 - 3 = 1 and gets the same mix. v = 2 and 250 give t = 1, colour a; v
    // = 0 and 4 give t = 0, colour b.
    DrawLevelsFromForceField(&canvas.dc, 2, 4, a, b, field, &size, &progress, 10, 20, "Banding");
    const struct {
        int x, y;
        COLORREF c;
    } blocks[] = {{0, 0, b}, {2, 0, MixColors(0.25, a, b)}, {4, 0, a}, {0, 2, MixColors(0.25, a, b)},
                  {2, 2, b}, {4, 2, a}};
    for (const auto& blk : blocks) {
        EXPECT_EQ(canvas.At(blk.x, blk.y), blk.c) << blk.x << "," << blk.y;
        EXPECT_EQ(canvas.At(blk.x + 1, blk.y + 1), blk.c) << "whole block " << blk.x << "," << blk.y;
    }
    EXPECT_EQ(progress.load(), 15) << "last row reports 50 percent of 10..20";
    // The last argument is shown as the status text.
    EXPECT_EQ(AppServices().GetStatusText(), "Banding");
}

TEST(DrawHelpersLevels, NullFieldIsLoggedAndAbortStopsAfterARow)
{
    MessageRecorder recorder;
    const SIZE size(2, 3);
    TestCanvas canvas(2, 3);
    // A null field is logged and nothing is drawn.
    DrawLevelsFromForceField(&canvas.dc, 1, 4, kWhite, kWhite, nullptr, &size, nullptr, 0, 100, nullptr);
    EXPECT_NE(gLogger.GetPendingError().find("DLFF with NUL force field"), std::string::npos);
    EXPECT_EQ(canvas.CountSet(), 0);

    const BYTE field[6] = {2, 2, 2, 2, 2, 2};
    // The first row of two pixels is still drawn, so abort is read only after a row; it is cleared
    // right after the call.
    bAbort = 1;
    DrawLevelsFromForceField(&canvas.dc, 1, 4, kWhite, RGB(0, 0, 0), field, &size, nullptr, 0, 100, nullptr);
    bAbort = 0;
    EXPECT_EQ(canvas.CountSet(), 2) << "only the first row";

    canvas.Clear(RGB(0, 0, 0));
    // A period of 0 or 1 puts every value at a band's start, so all six pixels take the second
    // colour.
    for (int period : {0, 1}) {
        DrawLevelsFromForceField(&canvas.dc, 1, period, kWhite, kGreen, field, &size, nullptr, 0, 100, nullptr);
        EXPECT_EQ(canvas.Count(kGreen), 6) << "period " << period << ": every value at a band's start";
    }
}

// ---- Mirrors

TEST(DrawHelpersMirror, PointsBeyondTheRadiusAreReflectedBack)
{
    CDADC canvas(SIZE(20, 1));
    for (int x = 0; x < 20; ++x)
        Put(canvas, x, 0, RGB(x * 10, 0, 0));
    const CVec centre(5.0, 0.0, 0.0);
    const struct {
        int x;
        double radius;
        int readX;
    } cases[] = {
        {7, 4.0, 7},    // inside: its own pixel
        {9, 4.0, 9},    // on the circle
        {12, 4.0, 6},   // d 7: at 4 - 3 from the centre
        {19, 4.0, 0},   // d 14: -6 from the centre, clamped into the canvas
        {0, 3.0, 4},    // to the left: back along its own ray
    };
    // Beyond the radius, a pixel is read at radius - (d - radius) along its own ray, then clamped
    // into the canvas. For example, x 12 lies 7 from the centre, giving 4 - 3 = 1 and x 6; x 0
    // with radius 3 gives 3 - 2 = 1 left of the centre, x 4.
    for (const auto& c : cases)
        EXPECT_EQ(GetPixelReflectedInCircle(c.x, 0, centre, &canvas, c.radius), RGB(c.readX * 10, 0, 0))
            << "x " << c.x;
}
