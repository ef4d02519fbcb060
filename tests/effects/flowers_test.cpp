/*
 * Tests the flowers effect mostly through its PostScript output. Filled flower centres are counted
 * as "closepath fill" lines, and their positions are read from the circle paths. The tests also
 * check that leaf sizes of zero draw like the smallest, that a stop leaves no flower, that PS and
 * EPS omit the ground colour and stay near the picture, and what the settings text is. Each test's
 * fixture destructor requires the force-field pool to have nothing in use, so every run, a stopped
 * one included, must give back what it took.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "effects/Flowers.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

const bool gPinned = PinReferencePicture(CFlowers::kType, 0xc55e31c592a613a9, 0x8b9db749b1d85ac6);

class FlowersTest : public ::testing::Test {
protected:
    FlowersTest() { bAbort = 0; }
    // Runs after every test, so a leaked force field fails the test that leaked it.
    ~FlowersTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CFlowers flowers;
    TempDir dir;
};

// Black on the left half, white on the right.
CDADC HalfDark(int width, int height)
{
    // For 60 x 40, columns 0 to 29 are black and columns 30 to 59 are white.
    CDADC picture(width, height, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(0, 0, width / 2, height, RGB(0, 0, 0));
    return picture;
}

}  // namespace

TEST_F(FlowersTest, FlowersBlossomOnTheLightPartsWithACentreEach)
{
    struct Case {
        int flowers;
        size_t centres;
    } cases[] = {{0, 0}, {7, 7}, {40, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flowers);
        flowers.m_iNumFlowers = c.flowers;
        const VectorOutput out = ApplyWithVectorFile(flowers, HalfDark(60, 40), 1, dir.file("flowers.ps"));
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(CountOf(out.text, "closepath fill\n"), c.centres);
    }
    // Centres lie on the light half only: each circle's path starts at
    // its right end, centre x plus the radius.
    const std::string text = ApplyWithVectorFile(flowers, HalfDark(60, 40), 1, dir.file("light.ps")).text;
    // Captures the x before "moveto" on a path whose next line ends in "arct", which is the start
    // of each centre circle.
    const std::regex circle("([-0-9.]+) [-0-9.]+ moveto\n  [^\n]* arct\n");
    int centres = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), circle), end; it != end; ++it, ++centres)
        EXPECT_GE(std::stod((*it)[1]), 30.0) << it->str();
    // m_iNumFlowers is still 40, left over from the last case above.
    EXPECT_EQ(centres, 40);
}

TEST_F(FlowersTest, LeavesOfNoLengthOrWidthSetInCodeDrawAsTheSmallest)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    // These are the smallest leaf length and width the test expects the code to use.
    flowers.m_LeafLength = 1.0;
    flowers.m_LeafWidth = 5.0;
    SeedRandom(9);
    const AppliedEffect smallest(flowers, picture, 1);
    flowers.m_LeafLength = 0.0;
    flowers.m_LeafWidth = 0.0;
    SeedRandom(9);
    // Same seed 9 and same picture: if zero sizes are raised to the smallest, the two runs match
    // pixel for pixel.
    const AppliedEffect zero(flowers, picture, 1);
    ASSERT_TRUE(zero.ok);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(zero.At(x, y), smallest.At(x, y)) << x << "," << y;
}

TEST_F(FlowersTest, AStopDuringTheLeavesDrawsNoFlower)
{
    // Set before applying so the effect stops during its leaf pass, then cleared so that later
    // checks run normally.
    bAbort = 1;
    const VectorOutput out = ApplyWithVectorFile(flowers, HalfDark(60, 40), 1, dir.file("stop.ps"));
    bAbort = 0;
    EXPECT_FALSE(out.ok);
    // No centre fill may appear in the partial file.
    EXPECT_EQ(CountOf(out.text, "closepath fill\n"), 0u);
}

TEST_F(FlowersTest, PostScriptAndEpsShowLeavesAndFlowersButNotTheGround)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    flowers.m_LeafLength = flowers.m_PetalLength = 2.0;
    for (const char* name : {"flowers.ps", "flowers.eps"}) {
        SCOPED_TRACE(name);
        const VectorOutput out = ApplyWithVectorFile(flowers, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        // The ground is the leaf colour at half strength. It is formatted the same way as the
        // file's colour lines, so it can be searched for as text.
        const COLORREF ground = ScaleColor(flowers.m_colLeaves, 0.5);
        char groundText[64];
        std::snprintf(groundText, sizeof groundText, "%f %f %f setrgbcolor", GetRValue(ground) / 255.0,
                      GetGValue(ground) / 255.0, GetBValue(ground) / 255.0);
        EXPECT_EQ(out.text.find(groundText), std::string::npos);
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        // More than half the picture's area must carry ink once Ghostscript renders the file.
        EXPECT_GT(out.InkWithin(0), out.picture.Width() * out.picture.Height() / 2);
        // Petals and leaves reach 2 % of the diagonal from points on the
        // picture, 3 canvas pixels, and their outlines 2 more: 21 points.
        EXPECT_EQ(out.InkBeyond(30), 0);
    }
}

TEST_F(FlowersTest, SettingsLines)
{
    // Pins both the order and the default values of every setting, so changing either one breaks
    // this line.
    EXPECT_EQ(SettingsText(flowers),
              "m_bFlowerColFromImage=0\nm_colLeaves=005 100 005\nm_colPetals=100 150 000\n"
              "m_colCenter=255 100 020\nm_CenDiam=          2.150000000000\nm_LeafLength=          3.500000000000\n"
              "m_LeafWidth=         27.500000000000\nm_PetalLength=          3.500000000000\n"
              "m_PetalWidth=         27.500000000000\nm_iNumFlowers=1250\nm_iNumPetals=9\nm_iAreaPcent=50\n"
              "m_Variability=          0.375000000000\n");
}
