/*
 * Tests the Reyes star effect on a flat black background, so any non-black pixel is star ink.
 * DrawRey is called directly for one, two and four branches, then for a sub-pixel width and a zero
 * branch count. Stars are checked to take the picture's colour, and the PostScript and EPS outputs
 * are checked for stroke and colour counts and, when Ghostscript is present, their ink extent. The
 * last test checks the settings order, with the background lines first.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Reyes.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

const bool gPinned = PinReferencePicture(CReyes::kType, 0xbe84d328e4e9df8c, 0x723b48b63ac125b1);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

class ReyesTest : public ::testing::Test {
protected:
    ReyesTest()
    {
        bAbort = 0;
        reyes.m_Bkg.m_Geom = CBkg::kFlat;
        reyes.m_Bkg.m_Col1 = kBlack;
    }
    MessageRecorder boxes;
    CReyes reyes;
    CPsOp idle;
};

}  // namespace

TEST_F(ReyesTest, AStarsBranchesStartUpwardsAndTurnClockwise)
{
    struct Case {
        int branches;
        // DrawRey gets centre (20, 20), 10.0 and width 1.5: one branch reaches (20, 16) above the
        // centre, two also reach (20, 23) below, and four also reach (28, 20) to the right.
        POINT on;   // a pixel of a branch
        POINT off;  // a pixel no branch reaches
    } cases[] = {
        // The program's quarter turn is a little above pi / 2, so upright
        // branches lean a pixel to the left at their far ends.
        {1, {20, 16}, {20, 28}},  // one upright stroke
        {2, {20, 23}, {28, 20}},  // up and down
        {4, {28, 20}, {26, 26}},  // up, right, down, left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branches);
        CDADC canvas(40, 40, kBlack);
        reyes.m_iNumBranches = c.branches;
        reyes.DrawRey(canvas.m_pDC, &idle, 20, 20, 10.0, 1.5, kRed);
        EXPECT_EQ(canvas.GetPixelClamped(20, 20), kRed);
        EXPECT_EQ(canvas.GetPixelClamped(c.on.x, c.on.y), kRed);
        EXPECT_EQ(canvas.GetPixelClamped(c.off.x, c.off.y), kBlack);
    }
    // Below a pixel wide, a hairline.
    CDADC canvas(40, 40, kBlack);
    reyes.m_iNumBranches = 1;
    reyes.DrawRey(canvas.m_pDC, &idle, 20, 20, 10.0, 0.3, kRed);
    // At width 0.3 the branch is a single column: (20, 15) is inked but (21, 15) is not.
    EXPECT_EQ(canvas.GetPixelClamped(20, 15), kRed);
    EXPECT_EQ(canvas.GetPixelClamped(21, 15), kBlack);
}

TEST_F(ReyesTest, StarsTakeThePicturesColourAtTheirCentres)
{
    const CDADC picture(40, 30, kRed);
    for (int scale : {1, 2}) {
        const AppliedEffect applied(reyes, picture, scale);
        ASSERT_TRUE(applied.ok);
        int red = 0;
        for (int y = 0; y < 30 * scale; ++y)
            for (int x = 0; x < 40 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                ASSERT_TRUE(c == kRed || c == kBlack);
                red += c == kRed;
            }
        // On an all-red picture, every star is red, and at least a quarter but not all of the
        // canvas is covered, leaving black gaps.
        EXPECT_GT(red, 40 * 30 * scale * scale / 4);
        EXPECT_LT(red, 40 * 30 * scale * scale);
    }
}

TEST_F(ReyesTest, ABranchCountBelowOneSetInCodeDrawsOneBranch)
{
    CDADC canvas(40, 40, kBlack);
    // A count of 0 set directly draws the single upright branch, the same as a count of 1.
    reyes.m_iNumBranches = 0;
    reyes.DrawRey(canvas.m_pDC, &idle, 20, 20, 10.0, 1.0, kRed);
    EXPECT_EQ(canvas.GetPixelClamped(20, 15), kRed);
}

TEST_F(ReyesTest, PostScriptAndEpsShowTheStarsOnThePicturesPlace)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    reyes.m_RadiusPcent = 3.0;
    reyes.m_Bkg.m_Col1 = RGB(255, 255, 255);
    for (const char* name : {"reyes.ps", "reyes.eps"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const VectorOutput out = ApplyWithVectorFile(reyes, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        // The defaults of 140 stars with 7 branches give 980 stroked lines, and one setrgbcolor
        // per star.
        EXPECT_EQ(CountOf(out.text, "lineto stroke\n"), 140u * 7u);
        EXPECT_EQ(CountOf(out.text, "setrgbcolor\n"), 140u);
        // The width is kept exact: 0.4 % of the 144.2-pixel diagonal.
        EXPECT_EQ(CountOf(out.text, "0.576888 setlinewidth\n"), 1u);
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        // A page wider than 500 shows that Ghostscript actually rendered the file before the ink
        // is measured.
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        EXPECT_GT(out.InkWithin(0), 2000);
        // Branches reach 3 % of the diagonal (4.3 canvas pixels, 18 points).
        EXPECT_EQ(out.InkBeyond(20), 0);
    }
}

TEST_F(ReyesTest, SettingsLinesFollowTheBackground)
{
    const std::string text = SettingsText(reyes);
    // find returning 0 means the background lines come first.
    EXPECT_EQ(text.find("BKG_Geom"), 0u);
    // The four star settings must close the text in this order with these default values.
    EXPECT_TRUE(text.ends_with("m_iNumReyes=140\nm_iNumBranches=7\nm_RadiusPcent=          7.000000000000\n"
                               "m_WidthPcent=          0.400000000000\n"))
        << text;
}
