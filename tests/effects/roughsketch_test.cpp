/*
 * Runs the rough-sketch effect through AppliedEffect and checks several things. Dark-pass strokes
 * in m_col0 must land only on the black half of a split picture, and light-pass strokes in m_col1
 * only on the white half, at scales 1 and 2. A flat picture must use up its tries and draw an
 * exact count of random numbers. Passes with no strokes must draw nothing, and bAbort must make
 * the run fail. PostScript and EPS output must set one colour per stroke. The settings text must
 * list the background first, then the dark fields, then the light ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/RoughSketch.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

// The call runs during static initialisation because its result initialises a namespace-scope
// constant. It passes the effect's type and two 64-bit values.
const bool gPinned = PinReferencePicture(CRoughSketch::kType, 0x7f9431d42b3716ac, 0x8b673d0658191b51);

// This is the paper colour the default settings give, since the settings test expects BKG_Col1=150
// 150 150. Any output pixel exactly equal to it counts as paper that no stroke covered.
constexpr COLORREF kPaper = RGB(150, 150, 150);
// Pure red and pure green let the first test tell each pass's pixels apart with loose channel
// thresholds, even where stroke edges are blended.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class RoughSketchTest : public ::testing::Test {
protected:
    // bAbort is a global that the effect reads. Clearing it here keeps a stop left set by an
    // earlier test from failing this one.
    RoughSketchTest() { bAbort = 0; }
    // Every force field taken from the pool during the test must be back by teardown, including
    // after a stopped run.
    ~RoughSketchTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CRoughSketch sketch;
};

// Black on the left half, white on the right.
CDADC HalfDark(int width, int height)
{
    // A white picture with columns 0 to width/2-1 filled black. For width 80 that is columns 0 to
    // 39, which is why the first test splits the output at column 40*scale.
    CDADC picture(width, height, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(0, 0, width / 2, height, RGB(0, 0, 0));
    return picture;
}

}  // namespace

TEST_F(RoughSketchTest, DarkStrokesLieOnTheDarkHalfAndLightOnesOnTheLight)
{
    sketch.m_col0 = kRed;
    sketch.m_col1 = kGreen;
    sketch.m_iStrokes0 = 400;
    sketch.m_iStrokes1 = 400;
    sketch.m_LengthPcent0 = sketch.m_LengthPcent1 = 4.0;  // upright strokes of 5 pixels
    // The same 80 x 60 picture is rerun at each scale, and the pixel loops cover the output as
    // 80*scale by 60*scale.
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(sketch, HalfDark(80, 60), scale);
        ASSERT_TRUE(applied.ok);
        int redLeft = 0, redRight = 0, greenLeft = 0, greenRight = 0, paper = 0;
        for (int y = 0; y < 60 * scale; ++y)
            for (int x = 0; x < 80 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                // A band of 3*scale columns on each side of the middle is left out of both halves,
                // so strokes that cross the border by a few pixels count for neither. At scale 2,
                // left means x < 74 and right means x >= 86.
                const bool left = x < 40 * scale - 3 * scale;
                const bool right = x >= 40 * scale + 3 * scale;
                // Thresholds rather than exact colours, so blended stroke pixels still count as
                // red or green, while the grey paper (150, 150, 150) counts as neither.
                const bool red = GetRValue(c) > 150 && GetGValue(c) < 100;
                const bool green = GetGValue(c) > 150 && GetRValue(c) < 100;
                redLeft += red && left;
                redRight += red && right;
                greenLeft += green && left;
                greenRight += green && right;
                paper += c == kPaper;
            }
        // Each pass has 400 strokes. The test requires more than 300 stroke pixels on the matching
        // side, and more than 600 at scale 2.
        EXPECT_GT(redLeft, 300 * scale);
        EXPECT_GT(greenRight, 300 * scale);
        // No stray pixels are allowed outside the margin band: no red on the white half and no
        // green on the black half.
        EXPECT_EQ(redRight, 0);
        EXPECT_EQ(greenLeft, 0);
        // Some paper must still show, so the strokes must not cover the whole picture.
        EXPECT_GT(paper, 0);
    }
}

TEST_F(RoughSketchTest, AFlatPictureGivesUpAfterTheTriesAndLeavesThePaper)
{
    // A uniform map: the dark pass's threshold is 0 and p is always 0, the
    // light pass finds nothing above it. Each pass draws its two colour
    // variations, then for 100001 tries a place, and the dark pass its
    // chance too.
    const CDADC flat(30, 20, RGB(90, 90, 90));
    // Seed, run the effect, and read the next random number. Then reseed and skip the expected
    // count. If the two numbers match, the effect drew exactly that many.
    SeedRandom(5);
    const AppliedEffect applied(sketch, flat, 1);
    ASSERT_TRUE(applied.ok);
    const int next = NextRandom();
    SeedRandom(5);
    // The count is six numbers for each pass's colour variations, then three per dark try and two
    // per light try, each pass making kMaxTries + 1 tries.
    for (int i = 0; i < 6 + 3 * (CRoughSketch::kMaxTries + 1) + 6 + 2 * (CRoughSketch::kMaxTries + 1); ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
    // Opposite corners show only paper because neither pass placed a stroke.
    EXPECT_EQ(applied.At(0, 0), kPaper);
    EXPECT_EQ(applied.At(29, 19), kPaper);
}

TEST_F(RoughSketchTest, PassesWithoutStrokesAreSkippedAndAStopEndsEarly)
{
    // Both stroke counts are zero, so neither pass should run.
    sketch.m_iStrokes0 = 0;
    sketch.m_iStrokes1 = 0;
    SeedRandom(3);
    const AppliedEffect none(sketch, HalfDark(20, 20), 1);
    ASSERT_TRUE(none.ok);
    const int next = NextRandom();
    SeedRandom(3);
    // The first number after reseeding equals the one drawn after the run, so the effect took no
    // random numbers at all.
    EXPECT_EQ(NextRandom(), next) << "no pens, no tries";
    EXPECT_EQ(none.At(5, 5), kPaper);

    // Stopped: the dark pass makes one try, so does the light one.
    sketch.m_iStrokes0 = sketch.m_iStrokes1 = 100;
    // With the global stop set, AppliedEffect reports failure. The fixture's destructor still
    // checks that the force-field pool was emptied on this path.
    bAbort = 1;
    EXPECT_FALSE(AppliedEffect(sketch, HalfDark(20, 20), 1).ok);
    // Cleared straight away so no later AppliedEffect in this fixture sees the stop.
    bAbort = 0;
}

TEST_F(RoughSketchTest, PostScriptAndEpsShowTheStrokesOnThePicturesPlace)
{
    CDADC picture(SIZE(60, 40));
    // A 60 x 40 picture with varied content, so both passes find places for strokes.
    PaintPhotoLike(picture);
    sketch.m_iStrokes0 = sketch.m_iStrokes1 = 3000;
    for (const char* name : {"sketch.ps", "sketch.eps"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        // The effect is applied at scale 2 while a vector file is written into the temporary
        // directory; the extension picks PostScript or EPS.
        const VectorOutput out = ApplyWithVectorFile(sketch, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        // Every stroked line must have its own colour setting, so the two line counts are equal.
        EXPECT_EQ(CountOf(out.text, "lineto stroke\n"), CountOf(out.text, "setrgbcolor\n"));
        // Both passes ask for 3000 strokes, so more than 3000 strokes must appear in total.
        EXPECT_GT(CountOf(out.text, "lineto stroke\n"), 3000u);
        // The text checks above run without Ghostscript; only the rendered-page checks below are
        // skipped.
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        // A page wider than 500 pixels shows that Ghostscript actually rendered the file.
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        // InkWithin(0) must exceed a quarter of the picture's pixel area, and InkBeyond(12) must
        // be zero. Together these check that the strokes cover the picture's place on the page and
        // do not spill past it.
        EXPECT_GT(out.InkWithin(0), out.picture.Width() * out.picture.Height() / 4);
        EXPECT_EQ(out.InkBeyond(12), 0);
    }
}

TEST_F(RoughSketchTest, SettingsLinesFollowThePaperDarkThenLight)
{
    // The settings of a default-constructed sketch.
    const std::string text = SettingsText(sketch);
    // The background lines must start the text, at offset 0.
    EXPECT_EQ(text.find("BKG_Geom=0\nBKG_Col1=150 150 150\n"), 0u) << text;
    // The dark-pass fields end the text, followed by the light-pass fields in the same order.
    // Doubles are padded to a fixed width with twelve decimals, and colours are written as
    // zero-padded triples. Both passes default to 15000 strokes, length 2.55 and direction 89.
    EXPECT_TRUE(text.ends_with("m_AreaPcent0=         50.000000000000\n"
                               "m_col0=000 000 000\n"
                               "m_iDir0=89\n"
                               "m_iStrokes0=15000\n"
                               "m_LengthPcent0=          2.550000000000\n"
                               "m_AreaPcent1=         50.000000000000\n"
                               "m_col1=255 255 255\n"
                               "m_iDir1=89\n"
                               "m_iStrokes1=15000\n"
                               "m_LengthPcent1=          2.550000000000\n"))
        << text;
}
