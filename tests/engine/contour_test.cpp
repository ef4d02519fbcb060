/*
 * Exercises contour tracing and drawing on small byte fields built with MakeField. Each field goes
 * through MakeRequest and then either to TraceContourLines, whose callback Trace gathers as
 * level-tagged point lists, or to DrawContours, which paints a TestCanvas in one of five styles.
 * The tracing cases check the level lattice, progress reporting, refusal of bad steps, and the
 * order and start points of border, closed and inside lines, and saddles. The drawing cases use
 * StyleFixture to fill every style's settings, then check point-count minimums, random draw
 * counts, colours, logged bad input and the global bAbort stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/helpers/Contour.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "support/FieldSupport.h"
#include "support/RandomDraws.h"
#include "support/TestCanvas.h"
#include "support/TestSupport.h"

namespace {

// low on the left half, high on the right.
std::vector<BYTE> Plateaus(int w, int h, int low = 0, int high = 255)
{
    // Columns with x < w / 2 take low and the rest take high, so an odd width has the narrower low
    // side: w = 9 gives four low columns and five high ones.
    return MakeField(w, h, [&](int x, int) { return x < w / 2 ? low : high; });
}

// Only the field, its size and the level lattice are set. The request keeps just the vector's data
// pointer, so the field must outlive every use of the request.
CContourRequest MakeRequest(const std::vector<BYTE>& field, int w, int h, double first, double step)
{
    CContourRequest r;
    r.pField = field.data();
    r.iWidth = w;
    r.iHeight = h;
    r.dFirstLevel = first;
    r.dLevelStep = step;
    return r;
}

// Holds one callback's output: the level, and the points copied from the callback's pointer and
// count into storage the line owns.
struct TracedLine {
    double level;
    std::vector<CContourPoint> points;
};

// Runs the tracer and returns the lines in the order the callback delivered them; the border and
// column-order checks below depend on that order.
std::vector<TracedLine> Trace(const CContourRequest& request)
{
    std::vector<TracedLine> lines;
    TraceContourLines(request, [&](double level, const CContourPoint* p, int n) {
        lines.push_back(TracedLine{level, std::vector<CContourPoint>(p, p + n)});
    });
    return lines;
}

// Only adjacent repeats are merged, so the result equals an expected level list only when lines of
// one level arrive together.
std::vector<double> LevelsOf(const std::vector<TracedLine>& lines)
{
    std::vector<double> levels;
    for (const TracedLine& line : lines)
        if (levels.empty() || levels.back() != line.level)
            levels.push_back(line.level);
    return levels;
}

// bAbort is global, so it is cleared both before and after every case, and a raised stop cannot
// carry into the next one.
class ContourTest : public ::testing::Test {
protected:
    void SetUp() override { bAbort = 0; }
    void TearDown() override { bAbort = 0; }
    MessageRecorder recorder;
};

}  // namespace

// ---- Levels

TEST_F(ContourTest, FirstLevelStepsBackToTheSmallestValueAndNeverBelowOneStep)
{
    // Lines exist at the levels L with smallest < L < largest; the first
    // level only decides on which lattice they lie.
    const struct {
        double first, step;
        int smallest, largest;
        std::vector<double> levels;
    } cases[] = {
        {32, 32, 10, 200, {32, 64, 96, 128, 160, 192}},
        {32, 32, 10, 192, {32, 64, 96, 128, 160}},  // a level at the largest value is not traced
        {10, 32, 5, 100, {32, 64, 96}},             // 10 steps back to -22: the step itself
        {5, 16, 0, 60, {16, 32, 48}},
        {0, 25, 0, 80, {25, 50, 75}},
        {40, 32, 20, 120, {40, 72, 104}},  // back to 8, which lies below the smallest value
        {100, 30, 10, 120, {40, 70, 100}}, // back to 10, at the smallest value
        {32, 20, 40, 130, {52, 72, 92, 112}},
        {7.5, 50, 0, 200, {50, 100, 150}},  // back to -42.5: the step itself
        {57.5, 50, 10, 200, {57.5, 107.5, 157.5}},
    };
    // The field holds exactly smallest and largest, so every traced level is listed once. For
    // example, first 100 with step 30 steps back through 70 and 40 to 10. That equals the smallest
    // value and is not traced, which leaves 40, 70 and 100.
    for (const auto& c : cases) {
        const auto field = Plateaus(8, 6, c.smallest, c.largest);
        EXPECT_EQ(LevelsOf(Trace(MakeRequest(field, 8, 6, c.first, c.step))), c.levels)
            << "first " << c.first << " step " << c.step << " smallest " << c.smallest;
    }
}

TEST_F(ContourTest, ProgressRunsOverTheLevelsAndAUniformFieldReportsNone)
{
    const auto field = Plateaus(8, 6, 10, 200);
    CContourRequest r = MakeRequest(field, 8, 6, 32, 32);
    // -1 stands for "never written", so the flat-field half can tell a report apart from no report
    // at all.
    ProgressValue progress{-1};
    r.pProgress = &progress;
    r.iProgressLow = 50;
    r.iProgressHigh = 100;
    // The last of six levels has index 5, so 5 * 100 / 6 = 83 percent, which maps into 50..100 as
    // 50 + 83 * 50 / 100 = 91.
    Trace(r);
    // Six levels from 32, indices 0..5: the last reports 5 * 100 / 6 = 83.
    EXPECT_EQ(progress.load(), 50 + 83 * 50 / 100);

    // Every sample is 77, so no level lies strictly between the smallest and largest values: there
    // are no lines and no progress report.
    const auto flat = MakeField(8, 6, [](int, int) { return 77; });
    progress = -1;
    r.pField = flat.data();
    EXPECT_TRUE(Trace(r).empty());
    EXPECT_EQ(progress.load(), -1);
}

TEST_F(ContourTest, BadLevelStepsAreRefused)
{
    const auto field = Plateaus(8, 6);
    const struct {
        double first, step;
    } cases[] = {{32, 0.0}, {32, -32.0}, {32, 1e-9}, {0, 1e-3}, {std::nan(""), 32}, {32, std::nan("")}};
    // Zero, negative, very small and NaN inputs each return no lines and log a bad-levels error.
    // The logger is reset for each case, so one message cannot satisfy a later check.
    for (const auto& [first, step] : cases) {
        gLogger.Reset();
        EXPECT_TRUE(Trace(MakeRequest(field, 8, 6, first, step)).empty()) << step;
        EXPECT_NE(gLogger.GetPendingError().find("Contour: bad levels"), std::string::npos) << step;
    }
}

// ---- Tracing

TEST_F(ContourTest, TwoPlateausGiveOneVerticalLineFromTheTopAtEveryLevel)
{
    const struct {
        int w, h;
    } sizes[] = {{8, 8}, {9, 12}, {2, 5}, {31, 3}};
    for (const auto& s : sizes) {
        const auto field = Plateaus(s.w, s.h);
        const auto lines = Trace(MakeRequest(field, s.w, s.h, 32, 32));
        // Levels run 32, 64, up to 224; the next, 256, lies above 255, which gives seven lines.
        ASSERT_EQ(lines.size(), 7u) << s.w << "x" << s.h << ": levels 32 .. 224, one line each";
        for (const TracedLine& line : lines) {
            ASSERT_EQ(line.points.size(), static_cast<size_t>(s.h)) << "one point per row";
            // Coordinates are normalised by h - 1 and w - 1, so the top row is y = 0 and the
            // bottom row is y = 1.
            EXPECT_EQ(line.points.front().y, 0.0) << "started on the top border";
            EXPECT_EQ(line.points.back().y, 1.0);
            // Between the last low column and the first high one.
            const double t = (255 - line.level) / 255;
            // For w = 8 and level 32, t = 223 / 255 ≈ 0.875, so the crossing lies at column 4 -
            // 0.875 = 3.125, and x = 3.125 / 7 ≈ 0.446.
            const double x = (s.w / 2 - t) / (s.w - 1);
            for (const CContourPoint& p : line.points)
                EXPECT_DOUBLE_EQ(p.x, x);
        }
    }
}

TEST_F(ContourTest, BorderLinesComeLeftBottomRightTopThenInside)
{
    // Bright top-left and bottom-right quadrants: the first line enters from
    // the left border, the second from the right.
    const auto field = MakeField(8, 8, [](int x, int y) { return (x < 4) == (y < 4) ? 200 : 0; });
    // Level 100 lies between 0 and 200, and each bright quadrant touches two borders, so the field
    // yields two open lines.
    const auto lines = Trace(MakeRequest(field, 8, 8, 100, 100));
    ASSERT_EQ(lines.size(), 2u);
    // The first line starts on the left border (x = 0) and the second on the right (x = 1), so the
    // left border is searched before the right.
    EXPECT_EQ(lines[0].points.front().x, 0.0);
    EXPECT_EQ(lines[1].points.front().x, 1.0);
}

TEST_F(ContourTest, AClosedLineIsTracedOnceAndEndsWhereItStarted)
{
    // A bright square in a dark field: one closed line per level.
    const auto field = MakeField(12, 12, [](int x, int y) { return x >= 4 && x < 8 && y >= 4 && y < 8 ? 200 : 0; });
    const auto lines = Trace(MakeRequest(field, 12, 12, 100, 100));
    ASSERT_EQ(lines.size(), 1u);
    const auto& p = lines[0].points;
    ASSERT_GE(p.size(), 9u);
    // The closing point repeats the first one, so the front and back coordinates coincide.
    EXPECT_DOUBLE_EQ(p.front().x, p.back().x);
    EXPECT_DOUBLE_EQ(p.front().y, p.back().y);
}

TEST_F(ContourTest, InsideLinesStartColumnByColumnWhereverTheyLie)
{
    // Bright 3 x 3 squares whose bottom rows fall at either side of the
    // sixteen-row blocks the search looks at, and in the rows after them.
    const struct {
        int left, bottom;
    } squares[] = {{3, 15}, {10, 16}, {17, 31}, {24, 36}, {31, 5}, {35, 38}};
    const auto field = MakeField(40, 40, [&](int x, int y) {
        for (const auto& q : squares)
            if (x >= q.left && x < q.left + 3 && y > q.bottom - 3 && y <= q.bottom)
                return 200;
        return 0;
    });
    // The squares are listed by left column, so the lines must come in column order whatever their
    // rows, including those near the block edges.
    const auto lines = Trace(MakeRequest(field, 40, 40, 100, 100));
    ASSERT_EQ(lines.size(), std::size(squares));
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line starts on its square's left column, halfway between the bottom row (200) and the
        // dark row below (0). Level 100 gives t = 0.5, so the first square starts at (3 / 39, 15.5
        // / 39).
        EXPECT_DOUBLE_EQ(lines[i].points.front().x, squares[i].left / 39.0) << i;
        EXPECT_DOUBLE_EQ(lines[i].points.front().y, (squares[i].bottom + 0.5) / 39.0) << i;
    }

    // A sample at the level counts as above it.
    const auto dots = MakeField(40, 40, [](int x, int y) { return x == 5 && y == 20 ? 100 : x == 30 && y == 30 ? 200 : 0; });
    const auto atLevel = Trace(MakeRequest(dots, 40, 40, 100, 100));
    ASSERT_FALSE(atLevel.empty());
    // The 100 sample equals the level and counts as inside, so its line starts exactly on the
    // sample. It comes before the 200 dot because column 5 is searched before column 30.
    EXPECT_DOUBLE_EQ(atLevel[0].points.front().x, 5 / 39.0);
    EXPECT_DOUBLE_EQ(atLevel[0].points.front().y, 20 / 39.0);
}

TEST_F(ContourTest, TinyFieldsTraceNothing)
{
    // Fields only one sample wide or tall yield no lines, even though their values vary.
    for (const SIZE s : {SIZE(1, 1), SIZE(1, 5), SIZE(5, 1)}) {
        const auto field = MakeField(s.cx, s.cy, [](int x, int y) { return (x + y) * 40; });
        EXPECT_TRUE(Trace(MakeRequest(field, s.cx, s.cy, 10, 10)).empty());
    }
}

// ---- Drawing

namespace {

// Gathers every style's settings and resources, so each drawing case only has to pick a style;
// source is a flat 64 x 64 canvas for pointilism colour lookups.
struct StyleFixture {
    CRibbonsContourStyle ribbons;
    CPsycheContourStyle psyche;
    CPsOp ps;
    TestCanvas source{64, 64, RGB(0, 200, 100)};
    int paletteCalls = 0;
    std::vector<COLORREF> avoided;

    StyleFixture()
    {
        ribbons.m_colOutline = RGB(255, 0, 0);
        ribbons.m_colRibbon1 = RGB(0, 0, 255);
        ribbons.m_colRibbon2 = RGB(0, 255, 0);
        ribbons.m_StrokeWidthPcent = 5.0;
        psyche.m_DotDiamPcent = 4.0;
        // Returns red unless told to avoid red, in which case it returns green; it counts and
        // records every avoided colour so the call sequence can be checked.
        psyche.GetRandomPaletteColor = [this](COLORREF avoid) {
            ++paletteCalls;
            avoided.push_back(avoid);
            return avoid == RGB(250, 10, 10) ? RGB(10, 250, 10) : RGB(250, 10, 10);
        };
    }

    // Only level 128 is traced, so a two-plateau field gives exactly one line. All relief
    // thresholds map to white, so any relief line sets pixels.
    CContourRequest Request(const std::vector<BYTE>& field, int w, int h, int style, TestCanvas& canvas)
    {
        CContourRequest r = MakeRequest(field, w, h, 128, 128);  // the one level 128
        r.pDC = &canvas.dc;
        r.iCanvasWidth = canvas.Width();
        r.iCanvasHeight = canvas.Height();
        r.iStyle = style;
        r.relief.colBelow = r.relief.colBetween = r.relief.colAbove = RGB(255, 255, 255);
        r.indigo.colDot = RGB(255, 255, 0);
        r.indigo.iDotRadius = 2;
        r.indigo.iDensity = 10;
        r.pointilism.iDotRadius = 2;
        r.pointilism.iDensity = 25;
        r.pointilism.pSourceDC = &source.dc;
        r.pRibbons = &ribbons;
        r.pPsyche = &psyche;
        r.pPsOp = &ps;
        return r;
    }
    // The request points into the fixture's styles, writer and source canvas, so the fixture must
    // outlive the call.
    void Draw(const std::vector<BYTE>& field, int w, int h, int style, TestCanvas& canvas)
    {
        const CContourRequest r = Request(field, w, h, style, canvas);
        DrawContours(&r);
    }
};

}  // namespace

TEST_F(ContourTest, EachStyleSkipsLinesBelowItsLeastNumberOfPoints)
{
    // Two plateaus of height h trace one line of h points at level 128.
    const struct {
        int style;
        int leastPoints;
    } styles[] = {
        {kContourRelief, 8}, {kContourRibbons, 5}, {kContourIndigo, 20}, {kContourPointilism, 20}, {kContourPsyche, 2},
    };
    for (const auto& s : styles) {
        // One line with one point too few and one with exactly enough: only the second may set
        // pixels. A field needs two rows to trace at all, so Psyche's h = 1 case is skipped.
        for (int h : {s.leastPoints - 1, s.leastPoints}) {
            if (h < 2)
                continue;
            StyleFixture fixture;
            TestCanvas canvas(64, 64);
            const auto field = Plateaus(8, h);
            fixture.Draw(field, 8, h, s.style, canvas);
            EXPECT_EQ(canvas.CountSet() > 0, h >= s.leastPoints) << "style " << s.style << ", " << h << " points";
            EXPECT_TRUE(canvas.GuardsIntact());
        }
    }
}

TEST_F(ContourTest, RandomDrawsPerLineFollowTheStyle)
{
    const auto field = Plateaus(8, 24);  // one line of 24 points
    StyleFixture fixture;
    TestCanvas canvas(64, 64);
    // Counts the random draws made by one full drawing of the 24-point line in the given style.
    auto draws = [&](int style) {
        return DrawsOf([&] { fixture.Draw(field, 8, 24, style, canvas); });
    };
    EXPECT_EQ(draws(kContourRelief), 0);
    EXPECT_EQ(draws(kContourRibbons), 1) << "the fill mix";
    EXPECT_EQ(draws(kContourIndigo), 24 * 3) << "a varied colour (three draws) at every point for density 10";
    EXPECT_EQ(draws(kContourPsyche), 0) << "the palette picks are the effect's own";
    const int pointilism = draws(kContourPointilism);
    EXPECT_GE(pointilism, 24);
    EXPECT_LE(pointilism, 48) << "one or two coin flips per point";

    // Reset so that only the following Psyche drawing is counted: two palette picks, the first
    // avoiding 0 and the second avoiding the red that the first returned.
    fixture.paletteCalls = 0;
    fixture.avoided.clear();
    draws(kContourPsyche);
    EXPECT_EQ(fixture.paletteCalls, 2);
    EXPECT_EQ(fixture.avoided, (std::vector<COLORREF>{0, RGB(250, 10, 10)})) << "the second avoids the first";
}

TEST_F(ContourTest, ReliefColoursFollowTheThresholds)
{
    // A ramp rising to the right, 32 a column: the line of level 32k lies at
    // x = k - 0.5 of 8, column 10k - 5 of the canvas.
    const auto field = MakeField(9, 10, [](int x, int) { return x * 32 + 16 > 255 ? 255 : x * 32 + 16; });
    TestCanvas canvas(80, 90);
    CContourRequest r = MakeRequest(field, 9, 10, 32, 32);
    r.pDC = &canvas.dc;
    r.iCanvasWidth = 80;
    r.iCanvasHeight = 90;
    r.iStyle = kContourRelief;
    r.relief.colBelow = RGB(0, 0, 255);
    r.relief.colBetween = RGB(0, 255, 0);
    r.relief.colAbove = RGB(255, 0, 0);
    // Per the expected table, levels below 64 take colBelow, levels from 64 up to and including
    // 160 take colBetween, and levels above 160 take colAbove.
    r.relief.dLower = 64;
    r.relief.dUpper = 160;
    DrawContours(&r);
    const struct {
        int level;
        COLORREF colour;
    } expected[] = {{32, RGB(0, 0, 255)},  {64, RGB(0, 255, 0)},  {96, RGB(0, 255, 0)}, {160, RGB(0, 255, 0)},
                    {192, RGB(255, 0, 0)}, {224, RGB(255, 0, 0)}};
    // Row 45 is mid-height, away from the ends of each vertical line.
    for (const auto& e : expected)
        EXPECT_EQ(canvas.At(e.level / 32 * 10 - 5, 45), e.colour) << "level " << e.level;
}

TEST_F(ContourTest, RibbonsRunAcrossTheLineItsBandFollows)
{
    StyleFixture fixture;
    fixture.ribbons.m_StrokeWidthPcent = 20.0;  // a half width of 9 on 64 x 64
    const auto tall = Plateaus(8, 8);
    const auto wide = MakeField(8, 8, [](int, int y) { return y < 4 ? 0 : 255; });

    TestCanvas a(64, 64), b(64, 64);
    fixture.Draw(tall, 8, 8, kContourRibbons, a);
    fixture.Draw(wide, 8, 8, kContourRibbons, b);
    // Extent is the bounding box of the set pixels; a vertical line must widen sideways and a
    // horizontal one vertically, each by 18 to 20 pixels.
    const RECT ta = a.Extent(), tb = b.Extent();
    EXPECT_GE(ta.right - ta.left, 18) << "a vertical line gets a band to its left and right";
    EXPECT_LE(ta.right - ta.left, 20);
    EXPECT_GE(tb.bottom - tb.top, 18) << "a horizontal line gets a band above and below";
    EXPECT_LE(tb.bottom - tb.top, 20);
    // The band's leftmost pixel at mid-height is drawn in m_colOutline.
    EXPECT_EQ(a.At(ta.left, 32), RGB(255, 0, 0)) << "outlined";
}

TEST_F(ContourTest, PointilismDotsTakeTheSourceColourUnderThem)
{
    StyleFixture fixture;
    TestCanvas source(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            source.Put(x, y, RGB(x * 8, y * 8, 77));
    const auto field = Plateaus(8, 24);
    TestCanvas canvas(64, 64);
    CContourRequest r = fixture.Request(field, 8, 24, kContourPointilism, canvas);
    // With scale 2, canvas x 32 reads source x 16, whose red is 16 * 8 = 128.
    r.iScale = 2;
    r.pointilism.pSourceDC = &source.dc;
    r.pointilism.iDensity = 0;  // a spacing of 26 at least: the first point alone
    // A fixed seed keeps the per-point coin flips repeatable.
    SeedRandom(3);
    DrawContours(&r);
    // The line's first point is (4 - 127 / 255) / 7 of the width, on row 0:
    // canvas (32, 0), source (16, 0).
    EXPECT_EQ(canvas.At(32, 0), RGB(16 * 8, 0, 77));
}

TEST_F(ContourTest, PsychedelicDotsAndRaysAreMirroredIntoTheWriter)
{
    StyleFixture fixture;
    TempDir dir;
    const std::string file = dir.file("contour.eps");
    // The writer is opened before drawing and closed after it, so the file holds a complete page
    // when its text is searched.
    fixture.ps.SetData(file.c_str(), SIZE(64, 64), 0.0);
    fixture.ps.WriteHeader();
    const auto field = Plateaus(8, 8);
    TestCanvas canvas(64, 64);
    fixture.Draw(field, 8, 8, kContourPsyche, canvas);
    fixture.ps.WriteEndAndClose();
    // Dots take one of the two colours the palette lambda returns.
    EXPECT_GT(canvas.Count(RGB(250, 10, 10)) + canvas.Count(RGB(10, 250, 10)), 0);
    const std::string text = ReadWholeFile(file);
    EXPECT_NE(text.find("arc"), std::string::npos) << "filled circles";
    EXPECT_NE(text.find("lineto"), std::string::npos) << "rays";
}

TEST_F(ContourTest, BadRequestsAndStylesAreLogged)
{
    // A null request is only logged.
    DrawContours(nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "BAD PTR to contour\n");

    StyleFixture fixture;
    TestCanvas canvas(64, 64);
    const auto field = Plateaus(8, 8);
    CContourRequest r = fixture.Request(field, 8, 8, kContourRelief, canvas);
    r.pField = nullptr;
    gLogger.Reset();
    DrawContours(&r);
    EXPECT_EQ(gLogger.GetPendingError(), "WARNING,Contour, no ram allocated for data field in Contour");

    // Style 12 is none of the five styles and is reported with its number.
    r = fixture.Request(field, 8, 8, 12, canvas);
    gLogger.Reset();
    DrawContours(&r);
    EXPECT_EQ(gLogger.GetPendingError(), "DrawContour, bad switch: 12");

    // Each missing Psyche resource is logged on its own, and nothing reaches the canvas in any of
    // these cases.
    r = fixture.Request(field, 8, 8, kContourPsyche, canvas);
    r.pPsyche = nullptr;
    gLogger.Reset();
    DrawContours(&r);
    EXPECT_EQ(gLogger.GetPendingError(), "BAD pPsyche in Psyche contour\n");
    r.pPsyche = &fixture.psyche;
    r.pPsOp = nullptr;
    gLogger.Reset();
    DrawContours(&r);
    EXPECT_EQ(gLogger.GetPendingError(), "BAD pPsOp in Psyche contour\n");
    EXPECT_EQ(canvas.CountSet(), 0);
}

TEST_F(ContourTest, ARaisedStopDrawsNothing)
{
    StyleFixture fixture;
    const auto field = Plateaus(8, 24);
    for (int style : {kContourRelief, kContourRibbons, kContourIndigo, kContourPointilism, kContourPsyche}) {
        TestCanvas canvas(64, 64);
        // Lowered right after the draw, so a failing check cannot leave the stop raised for the
        // next style.
        bAbort = 1;
        fixture.Draw(field, 8, 24, style, canvas);
        bAbort = 0;
        EXPECT_EQ(canvas.CountSet(), 0) << style;
    }
}

TEST_F(ContourTest, HeightLabelsComeAfterEveryNinetyPoints)
{
    // One vertical line of 200 points at level 128, x = 50 on the canvas:
    // labels "500m" at points 91 and 182 (rows 182 and 365 of 400).
    const auto field = Plateaus(8, 200);
    auto draw = [&](bool labels) {
        TestCanvas canvas(100, 400);
        CContourRequest r = MakeRequest(field, 8, 200, 128, 128);
        r.pDC = &canvas.dc;
        r.iCanvasWidth = 100;
        r.iCanvasHeight = 400;
        r.iStyle = kContourRelief;
        r.relief.colBelow = r.relief.colBetween = r.relief.colAbove = RGB(255, 255, 255);
        r.relief.bLabels = labels;
        DrawContours(&r);
        // Counts, for each row, the set pixels outside column 50 where the line runs; labels are
        // the only thing that can put ink there.
        std::vector<int> offLine;  // pixels off the line's column, by row
        for (int y = 0; y < 400; ++y) {
            int n = 0;
            for (int x = 0; x < 100; ++x)
                n += x != 50 && canvas.IsSet(x, y);
            offLine.push_back(n);
        }
        return offLine;
    };
    const auto plain = draw(false);
    const auto labelled = draw(true);
    // Without labels the line stays within column 50 on every row.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 0), 400);
    // Sums the 11 rows ending at the given row, where a label's glyphs sit above their baseline.
    auto inkAbove = [&](int row) {
        int n = 0;
        for (int y = row - 10; y <= row; ++y)
            n += labelled[static_cast<size_t>(y)];
        return n;
    };
    EXPECT_GT(inkAbove(182), 0) << "a label sits on its baseline at point 91";
    EXPECT_GT(inkAbove(365), 0);
    // Row 120 lies between the two labels and must stay clear.
    EXPECT_EQ(inkAbove(120), 0);
}

TEST_F(ContourTest, TheSameRequestDrawsTheSamePictureEveryTime)
{
    // Height labels are counted per call, so a seed reproduces its picture.
    const auto field = MakeField(40, 40, [](int x, int y) { return (x * 7 + y * 3) % 256; });
    auto draw = [&] {
        TestCanvas canvas(160, 160);
        CContourRequest r = MakeRequest(field, 40, 40, 32, 32);
        r.pDC = &canvas.dc;
        r.iCanvasWidth = r.iCanvasHeight = 160;
        r.iStyle = kContourRelief;
        r.relief.colBelow = r.relief.colBetween = r.relief.colAbove = RGB(255, 255, 255);
        r.relief.bLabels = true;
        DrawContours(&r);
        // Two draws of the same request must produce identical snapshots.
        return canvas.Snapshot();
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
}

TEST_F(ContourTest, ASaddleJoinsTheHighCornersAtLevelsFromTheMeanUp)
{
    // Two bright samples touching at a corner, and a far bright band that
    // lifts the mean above the level when it is present.
    for (const bool band : {false, true}) {
        // Samples (1, 1) and (2, 2) touch only at a corner, which makes a saddle cell. With the
        // band, 24 of the 48 samples are 255, which lifts the mean above 127, well over level 100.
        const auto field = MakeField(12, 4, [&](int x, int y) {
            if ((x == 1 && y == 1) || (x == 2 && y == 2))
                return 200;
            return band && x >= 6 ? 255 : 0;
        });
        const auto lines = Trace(MakeRequest(field, 12, 4, 100, 100));
        int aroundTheSaddle = 0;
        for (const TracedLine& line : lines)
            aroundTheSaddle += line.level == 100 && line.points.front().x < 4.0 / 11;
        EXPECT_EQ(aroundTheSaddle, band ? 1 : 2) << (band ? "below the mean: one line around both"
                                                          : "above the mean: a line around each");
    }
}
