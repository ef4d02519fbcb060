/*
 * Tests the fur effect: which colours the hairs take inside and outside spots, how a column count
 * below the minimum is handled, pictures only one pixel across, very tall pictures, where PS and
 * EPS place the hairs, random settings and the settings text. The fixture asks for 1000 hairs, so
 * hairs can be counted in the PostScript as "arc stroke" and colour lines. It also sets a flat
 * white background and, after each test, requires the force-field pool to have nothing in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>

#include "effects/Fur.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

const bool gPinned = PinReferencePicture(CFur::kType, 0x67a9be3529f4aa1a, 0x3d4e1ab2d0868e7d);

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class FurTest : public ::testing::Test {
protected:
    FurTest()
    {
        bAbort = 0;
        // 1000 hairs is the count that the colour and stroke tallies below expect.
        fur.m_iFurriness = 1000;
        fur.m_Bkg.m_Geom = CBkg::kFlat;
        fur.m_Bkg.m_Col1 = RGB(255, 255, 255);
    }
    ~FurTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CFur fur;
    TempDir dir;
};

}  // namespace

TEST_F(FurTest, HairsInSpotsTakeTheSpotColoursAndTheRestTheMainOnes)
{
    // Red marks hairs inside spots and blue marks the rest, so each colour line shows which set a
    // hair took its colour from.
    fur.m_colSpot1 = fur.m_colSpot2 = kRed;
    fur.m_colMain1 = fur.m_colMain2 = kBlue;
    CDADC picture(SIZE(80, 60));
    PaintPhotoLike(picture);
    const VectorOutput out = ApplyWithVectorFile(fur, picture, 1, dir.file("fur.ps"));
    ASSERT_TRUE(out.ok);
    // A mix of a colour with itself may lose a unit to truncation.
    const std::regex colour("([0-9.]+) ([0-9.]+) ([0-9.]+) setrgbcolor");
    int red = 0, blue = 0;
    for (std::sregex_iterator it(out.text.begin(), out.text.end(), colour), end; it != end; ++it) {
        // Blue exactly 0 with red above 0.99 counts as red; the 0.99 allows for truncation when a
        // colour is mixed with itself.
        red += std::stod((*it)[1]) > 0.99 && std::stod((*it)[3]) == 0.0;
        blue += std::stod((*it)[3]) > 0.99 && std::stod((*it)[1]) == 0.0;
    }
    // Every one of the 1000 hairs must be either red or blue.
    EXPECT_EQ(red + blue, 1000);
    // Spots of radius W / 13 / 2 every W / 11: about half the area.
    EXPECT_GT(red, 300);
    EXPECT_LT(red, 700);
    EXPECT_EQ(CountOf(out.text, "arc stroke\n"), 1000u);
}

TEST_F(FurTest, FewerThanTwoSpotColumnsSetInCodeDrawAsTheFewestTheDialogAllows)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    // The reference run uses the fewest columns the dialog allows, with seed 3.
    fur.m_iNumXTiles = CFur::kMinXTiles;
    SeedRandom(3);
    const AppliedEffect four(fur, picture, 1);
    // Each of 1, 0 and -3 must draw pixel for pixel like the minimum, which shows the count is
    // raised to it.
    for (int nx : {1, 0, -3}) {
        SCOPED_TRACE(nx);
        fur.m_iNumXTiles = nx;
        SeedRandom(3);
        const AppliedEffect clamped(fur, picture, 1);
        ASSERT_TRUE(clamped.ok);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(clamped.At(x, y), four.At(x, y)) << x << "," << y;
    }
}

TEST_F(FurTest, PicturesOnePixelAcrossReadOnlyTheirOwnPixels)
{
    // Hairs from -1 to the width: on a one-pixel picture every hair reads
    // that pixel, whose intensity picks the light colour.
    fur.m_colMain1 = kRed;
    fur.m_colMain2 = kBlue;
    fur.m_colSpot1 = kRed;
    fur.m_colSpot2 = kBlue;
    // Pictures one pixel wide, one pixel high, or both, drawn at scale 2.
    for (SIZE size : {SIZE(1, 30), SIZE(30, 1), SIZE(1, 1)}) {
        SCOPED_TRACE(size.cx);
        const VectorOutput out = ApplyWithVectorFile(fur, CDADC(size.cx, size.cy, RGB(90, 90, 90)), 2,
                                                     dir.file("thin.ps"));
        ASSERT_TRUE(out.ok);
        // A uniform picture's intensity map is all 0: the dark colour.
        EXPECT_EQ(CountOf(out.text, "0.000000 0.000000 1.000000 setrgbcolor\n"), 1000u);
    }
}

TEST_F(FurTest, APictureFarTallerThanWideRendersWithABoundedNumberOfSpots)
{
    // Unbounded, 1 x 4000 asked for 1.6 million spots: gigabytes of polygons.
    EXPECT_TRUE(AppliedEffect(fur, CDADC(1, 4000, RGB(90, 90, 90))).ok);
}

TEST_F(FurTest, PostScriptAndEpsShowTheHairsOnThePicturesPlace)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    // m_Length 1.0 is the hair length that the 20-point bound below is worked out for.
    fur.m_Length = 1.0;
    for (const char* name : {"fur.ps", "fur.eps"}) {
        SCOPED_TRACE(name);
        const VectorOutput out = ApplyWithVectorFile(fur, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        // More than a quarter of the picture's area must carry ink.
        EXPECT_GT(out.InkWithin(0), out.picture.Width() * out.picture.Height() / 4);
        // Hairs start a pixel beyond the picture and bend 2.4 % of the
        // diagonal to the left: 3.5 canvas pixels, 15 points.
        EXPECT_EQ(out.InkBeyond(20), 0);
    }
}

TEST_F(FurTest, RandomSettingsPickOneOfTheColourSets)
{
    const SIZE size(640, 480);
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        // A null colour pointer is passed; only the size is given.
        fur.AutoChooseFilterParams(nullptr, &size);
        EXPECT_LE(fur.m_iNumXTiles, 10);
        EXPECT_GE(fur.m_iFurriness, 8000);
        // Every random choice gets a background of RGB(128, 0, 0) and a first spot colour from the
        // four below.
        EXPECT_EQ(fur.m_Bkg.m_Col1, RGB(128, 0, 0));
        const COLORREF spots[] = {RGB(173, 174, 178), RGB(132, 102, 100), RGB(46, 41, 45), RGB(41, 42, 46)};
        EXPECT_NE(std::find(std::begin(spots), std::end(spots), fur.m_colSpot1), std::end(spots));
    }
}

TEST_F(FurTest, SettingsLinesFollowTheBackground)
{
    CFur fresh;
    const std::string text = SettingsText(fresh);
    // A fresh object's settings start with the background's lines and end with the fur's own lines
    // in this order.
    EXPECT_EQ(text.find("BKG_Geom"), 0u);
    EXPECT_TRUE(text.ends_with("m_colMain1=127 076 059\nm_colSpot1=046 041 045\nm_colMain2=209 208 213\n"
                               "m_colSpot2=154 083 053\nm_iFurriness=8000\nm_iNumXTiles=12\n"
                               "m_Length=          2.750000000000\nm_Thickness=          0.255000000000\n"))
        << text;
}
