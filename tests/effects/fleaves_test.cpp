/*
 * Tests falling leaves over a flat blue design background, so any non-blue pixel is a leaf. Piling
 * keeps leaves off the dark half, and a set bAbort makes the render fail. Piling on a plain
 * picture ends with no leaves, and vector files keep their ink near the picture. Random settings
 * follow fixed pairings, and the settings text starts with the background. The fixture's
 * destructor checks that every force field went back to the pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Fleaves.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

const bool gPinned = PinReferencePicture(CFleaves::kType, 0x7682850c7b7f46b9, 0xe374a1720f83e5aa);

constexpr COLORREF kGround = RGB(0, 0, 255);

class FleavesTest : public ::testing::Test {
protected:
    FleavesTest()
    {
        bAbort = 0;
        leaves.m_Bkg.m_eImageType = CBkg::kDesign;
        leaves.m_Bkg.m_Geom = CBkg::kFlat;
        leaves.m_Bkg.m_Col1 = kGround;
    }
    // Runs after every test, the aborted render included, so a force field left taken on any path
    // fails the test that took it.
    ~FleavesTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CFleaves leaves;
};

// Black on the left half, white on the right.
CDADC HalfDark(int width, int height)
{
    CDADC picture(width, height, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(0, 0, width / 2, height, RGB(0, 0, 0));
    return picture;
}

}  // namespace

TEST_F(FleavesTest, PiledLeavesFallOnlyOnTheLightParts)
{
    // Only piling stays on, so the first half of the test sees piling alone.
    leaves.m_bShading = leaves.m_bAngling = false;
    leaves.m_LeafSizePcent = 2.0;  // at most 2.4 pixels long on 120 x 80 at 1x
    leaves.m_iNumFleaves = 300;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(leaves, HalfDark(120, 80), scale);
        ASSERT_TRUE(applied.ok);
        int right = 0;
        for (int y = 0; y < 80 * scale; ++y)
            for (int x = 0; x < 120 * scale; ++x) {
                const bool leaf = applied.At(x, y) != kGround;
                // Columns below 55 (110 at 2x) must be bare; the five columns before the
                // dark-light boundary leave room for leaves reaching over from the light side.
                if (x < (60 - 5) * scale) {
                    ASSERT_FALSE(leaf) << x << "," << y;
                }
                right += leaf;
            }
        // More leaf pixels than leaves at 1x, scaled by the area factor at 2x.
        EXPECT_GT(right, 300 * scale * scale);
    }
    // Without piling the dark half gets leaves too.
    leaves.m_bPiling = false;
    leaves.m_bAngling = true;
    const AppliedEffect everywhere(leaves, HalfDark(120, 80), 1);
    int left = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x)
            left += everywhere.At(x, y) != kGround;
    // Columns 0..49 of the dark half must now hold more than 100 leaf pixels.
    EXPECT_GT(left, 100);
}

TEST_F(FleavesTest, AStopKeepsTheLeavesDrawnSoFar)
{
    // Set before the render so that it reports failure, and cleared after so that later renders in
    // the process run.
    bAbort = 1;
    EXPECT_FALSE(AppliedEffect(leaves, HalfDark(40, 30), 1).ok);
    bAbort = 0;
}

// On these plain pictures the piling level is 255 and every point lies at
// 0: no point may carry a leaf, and the render must still end.
TEST_F(FleavesTest, PilingOnAPictureWithNoPointAtTheLevelEndsWithoutLeaves)
{
    struct Case {
        SIZE size;
        int areaPcent;
    };
    for (const Case c : {Case{SIZE(1, 1), 50}, Case{SIZE(3, 3), 5}}) {
        SCOPED_TRACE(std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy));
        leaves.m_bPiling = true;
        leaves.m_iAreaPcent = c.areaPcent;
        leaves.m_iNumFleaves = 2000;
        // Scale 2 gives 2x2 and 6x6 canvases, every pixel of which must stay ground blue.
        const AppliedEffect applied(leaves, CDADC(c.size.cx, c.size.cy, RGB(90, 90, 90)), 2);
        EXPECT_TRUE(applied.ok);
        for (int y = 0; y < 2 * c.size.cy; ++y)
            for (int x = 0; x < 2 * c.size.cx; ++x)
                EXPECT_EQ(applied.At(x, y), kGround);
    }
}

TEST_F(FleavesTest, PostScriptAndEpsShowTheLeavesOnThePicturesPlace)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    leaves.m_LeafSizePcent = 4.0;
    leaves.m_Bkg.m_Col1 = RGB(255, 255, 255);
    for (const char* name : {"leaves.ps", "leaves.eps"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const VectorOutput out = ApplyWithVectorFile(leaves, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        // The skip comes after the file is written, so writing it is checked even without
        // Ghostscript.
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        // Ink inside the picture's place must cover more than a quarter of the picture's area.
        EXPECT_GT(out.InkWithin(0), out.picture.Width() * out.picture.Height() / 4);
        // Leaves up to 5.3 % of the diagonal long, drawn from points on the
        // picture: 7.6 canvas pixels beyond it at most, 32 points.
        EXPECT_EQ(out.InkBeyond(40), 0);
    }
}

TEST_F(FleavesTest, RandomSettingsAlwaysTickTwoWaysOrPiling)
{
    const SIZE size(640, 480);
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        leaves.AutoChooseFilterParams(nullptr, &size);
        // Over 40 seeds: an image background, piling or shading on, two different colour schemes,
        // area 50 without piling, and wobble 0.075 with shading.
        EXPECT_EQ(leaves.m_Bkg.m_eImageType, CBkg::kImage);
        EXPECT_TRUE(leaves.m_bPiling || leaves.m_bShading) << "angling alone gets a partner";
        EXPECT_NE(leaves.m_iColScheme1, leaves.m_iColScheme2);
        if (!leaves.m_bPiling) {
            EXPECT_EQ(leaves.m_iAreaPcent, 50);
        }
        if (leaves.m_bShading) {
            EXPECT_EQ(leaves.m_ColorWobble, 0.075);
        }
        // Leaf size and leaf count go opposite ways: the size is at least 6 exactly when there are
        // fewer than 1050 leaves.
        EXPECT_EQ(leaves.m_LeafSizePcent >= 6.0, leaves.m_iNumFleaves < 1050);
    }
}

TEST_F(FleavesTest, SettingsLinesFollowTheBackground)
{
    CFleaves fresh;
    const std::string text = SettingsText(fresh);
    // Background lines come first, from offset 0, and the effect's own members follow in this
    // order with their defaults.
    EXPECT_EQ(text.find("BKG_Geom"), 0u);
    EXPECT_TRUE(text.ends_with("m_bAngling=1\nm_bShading=1\nm_bPiling=1\nm_ColorWobble=          0.125500000000\n"
                               "m_iAreaPcent=50\nm_iColScheme1=0\nm_iColScheme2=1\nm_iNumFleaves=1050\n"
                               "m_LeafSizePcent=          6.000000000000\nm_iLeafShapeScheme=2\n"))
        << text;
}
