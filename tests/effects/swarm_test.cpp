/*
 * Tests the swarm effect by writing its sticks to PostScript or EPS files in a temporary folder
 * and reading back the text. Each insect gives two "lineto stroke" lines, and "setrgbcolor" lines
 * show where the colour changes. Regular expressions pull out the coordinates to check where the
 * sticks lie and how long they are. One test renders the file with Ghostscript when it is
 * installed, and others check random settings and the saved settings text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "effects/Swarm.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

const bool gPinned = PinReferencePicture(CSwarm::kType, 0x1a7b1f4b35c6371b, 0x0276fd43fc830bc4);

class SwarmTest : public ::testing::Test {
protected:
    SwarmTest()
    {
        bAbort = 0;
        swarm.m_iNumInsects = 150;
    }
    // Each ForceField taken from the pool must be returned by the end of a test.
    ~SwarmTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CSwarm swarm;
    TempDir dir;
};

// Black on the left half, white on the right.
CDADC HalfDark(int width, int height)
{
    CDADC picture(width, height, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(0, 0, width / 2, height, RGB(0, 0, 0));
    return picture;
}

}  // namespace

TEST_F(SwarmTest, DrawsTwiceTheCountOnBrightPlacesInOneColour)
{
    const VectorOutput out = ApplyWithVectorFile(swarm, HalfDark(40, 30), 1, dir.file("swarm.ps"));
    ASSERT_TRUE(out.ok);
    // 150 insects give 300 strokes, and the white foreground colour is set once.
    EXPECT_EQ(CountOf(out.text, "lineto stroke\n"), 300u);
    EXPECT_EQ(CountOf(out.text, "1.000000 1.000000 1.000000 setrgbcolor\n"), 1u);
    // Intensity: black places never take a stick (r would have to be below 0).
    const std::regex line("([-0-9.]+) [-0-9.]+ moveto ([-0-9.]+) [-0-9.]+ lineto stroke");
    int left = 0;
    for (std::sregex_iterator it(out.text.begin(), out.text.end(), line), end; it != end; ++it)
        left += (std::stod((*it)[1]) + std::stod((*it)[2])) / 2 < 20.0;
    EXPECT_EQ(left, 0);
}

TEST_F(SwarmTest, SticksOnBlackHaveNoLengthAndLieFlat)
{
    swarm.m_bIntensity = false;
    swarm.m_bAngle = false;
    const VectorOutput out = ApplyWithVectorFile(swarm, CDADC(20, 20, RGB(0, 0, 0)), 2, dir.file("flat.ps"));
    ASSERT_TRUE(out.ok);
    const std::regex line("([-0-9.]+) ([-0-9.]+) moveto ([-0-9.]+) ([-0-9.]+) lineto stroke");
    int sticks = 0;
    for (std::sregex_iterator it(out.text.begin(), out.text.end(), line), end; it != end; ++it, ++sticks) {
        // At scale 2, every stick runs exactly 2.0 units along x and has the same y text at both
        // ends.
        EXPECT_EQ(std::stod((*it)[3]) - std::stod((*it)[1]), 2.0) << it->str();
        EXPECT_EQ((*it)[2], (*it)[4]) << it->str();
    }
    EXPECT_EQ(sticks, 300);
}

TEST_F(SwarmTest, ColoursFromThePictureChangeWithEveryStick)
{
    swarm.m_bColFromOrig = true;
    swarm.m_bIntensity = false;
    swarm.m_colBack = RGB(255, 255, 255);
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    const VectorOutput out = ApplyWithVectorFile(swarm, picture, 1, dir.file("colours.ps"));
    ASSERT_TRUE(out.ok);
    // One colour is set at the start, plus one before each of the 300 sticks.
    EXPECT_EQ(CountOf(out.text, "setrgbcolor\n"), 1u + 300u);
}

TEST_F(SwarmTest, ACountBelowTheRangeSetInCodeIsRaisedToIt)
{
    for (int count : {0, -5}) {
        swarm.m_iNumInsects = count;
        const VectorOutput out = ApplyWithVectorFile(swarm, CDADC(20, 20, RGB(255, 255, 255)), 1, dir.file("few.ps"));
        ASSERT_TRUE(out.ok);
        // Both 0 and -5 end up at kMinInsects insects, which gives twice that many strokes.
        EXPECT_EQ(CountOf(out.text, "lineto stroke\n"), 2u * CSwarm::kMinInsects);
    }
}

TEST_F(SwarmTest, PostScriptAndEpsShowTheSticksOnThePicturesPlace)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    swarm.m_iNumInsects = 2000;
    swarm.m_LenPcent = 1.0;
    swarm.m_colFore = RGB(200, 0, 0);  // white sticks would not show on the page
    for (const char* name : {"swarm.ps", "swarm.eps"}) {
        SCOPED_TRACE(name);
        const VectorOutput out = ApplyWithVectorFile(swarm, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(CountOf(out.text, "lineto stroke\n"), 4000u);
        // GTEST_SKIP returns from the whole test, so without Ghostscript the .eps file is never
        // written or checked.
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        // InkWithin(0) must exceed a tenth of the picture's pixel count, and InkBeyond(10) must
        // find no ink at all.
        EXPECT_GT(out.InkWithin(0), out.picture.Width() * out.picture.Height() / 10);
        EXPECT_EQ(out.InkBeyond(10), 0);
    }
}

TEST_F(SwarmTest, RandomSettingsAlwaysTickAFlag)
{
    const SIZE size(640, 480);
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        swarm.AutoChooseFilterParams(nullptr, &size);
        EXPECT_GE(swarm.m_iNumInsects, 12500);
        EXPECT_TRUE(swarm.m_bAngle || swarm.m_bIntensity || swarm.m_bSize || swarm.m_bColFromOrig);
    }
}

TEST_F(SwarmTest, SettingsLines)
{
    swarm.m_iNumInsects = 2000;
    // The expected lines list the names in case-insensitive alphabetical order, colours as
    // three-digit triples and m_LenPcent padded to a fixed width with twelve decimals.
    EXPECT_EQ(SettingsText(swarm), "m_bAngle=1\nm_bColFromOrig=0\nm_bIntensity=1\nm_bSize=1\n"
                                   "m_colBack=000 000 000\nm_colFore=255 255 255\nm_iNumInsects=2000\n"
                                   "m_LenPcent=          2.050000000000\n");
}
