/*
 * Checks the Balla effect: the background alone when there are no arcs, stroke colours between the
 * picture's colour and white, the PostScript and EPS text written for the arcs, the ranges of its
 * random choice of settings, and its settings text. The fixture gives every test a flat blue
 * background, so blue pixels show where no stroke fell. It also records message boxes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "effects/Balla.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

const bool gPinned = PinReferencePicture(CBalla::kType, 0x52ca147e8cce657e, 0x8c14cdd4ca5ea591);

constexpr COLORREF kBlack = RGB(0, 0, 0);

class BallaTest : public ::testing::Test {
protected:
    BallaTest()
    {
        // Clears the global abort flag so the effect runs to its end.
        bAbort = 0;
        balla.m_Bkg.m_Geom = CBkg::kFlat;
        balla.m_Bkg.m_Col1 = RGB(0, 0, 255);
    }
    MessageRecorder boxes;
    CBalla balla;
};

}  // namespace

TEST_F(BallaTest, WithoutArcsTheBackgroundIsTheDesignOrThePicture)
{
    CDADC picture(SIZE(20, 10));
    PaintPhotoLike(picture);
    balla.m_iNumArcs = 0;
    const AppliedEffect design(balla, picture, 2);
    ASSERT_TRUE(design.ok);
    // At scale 2 the 20 x 10 picture becomes 40 x 20, so (39, 19) is the far corner.
    EXPECT_EQ(design.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(design.At(39, 19), RGB(0, 0, 255));

    balla.m_Bkg.m_eImageType = CBkg::kImage;
    const AppliedEffect image(balla, picture, 2);
    ASSERT_TRUE(image.ok);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(image.At(2 * x + 1, 2 * y + 1), picture.GetPixelClamped(x, y)) << x << "," << y;
}

TEST_F(BallaTest, StrokesRunBetweenThePicturesColoursAtTheEnds)
{
    // A red picture: ends on it read red, ends beyond it white, so every
    // stroke lies between the two.
    CDADC picture(60, 40, RGB(200, 30, 30));
    balla.m_ColorVar = 0.0;
    balla.m_Radius = 10.0;
    balla.m_iNumArcs = 30;
    const AppliedEffect applied(balla, picture, 1);
    ASSERT_TRUE(applied.ok);
    int red = 0, blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const COLORREF c = applied.At(x, y);
            if (c == RGB(0, 0, 255)) {
                ++blue;
                continue;
            }
            red += c == RGB(200, 30, 30);
            // Mixing (200, 30, 30) with white moves red from 200 toward 255 and green and blue
            // together from 30, so red stays at least 199 and green and blue differ only by
            // rounding.
            ASSERT_GE(GetRValue(c), 199) << x << "," << y;
            ASSERT_NEAR(GetGValue(c), GetBValue(c), 2) << x << "," << y;
        }
    // Each count must exceed 60 of the 2400 pixels, so both strokes and background show.
    EXPECT_GT(red, 60);
    EXPECT_GT(blue, 60);
}

TEST_F(BallaTest, AnArcWhoseEndsMeetStillDrawsTwoStrokes)
{
    // A radius under a pixel: both ends fall on the centre.
    TempDir dir;
    balla.m_iNumArcs = 1;
    balla.m_Radius = 1.0;
    const VectorOutput out = ApplyWithVectorFile(balla, CDADC(10, 10, kBlack), 1, dir.file("one.ps"));
    ASSERT_TRUE(out.ok);
    // Two strokes but one line width: the width is set once per arc.
    EXPECT_EQ(CountOf(out.text, "lineto stroke\n"), 2u);
    EXPECT_EQ(CountOf(out.text, "4.000000 setlinewidth\n"), 1u);
}

TEST_F(BallaTest, EndsOutsideThePictureReadAsWhite)
{
    // Arcs of radius 1.7 to 2.5 on a black 3 x 3 picture: some ends fall
    // outside, and the strokes fade between black and white, greys only.
    TempDir dir;
    balla.m_iNumArcs = 100;
    balla.m_Radius = 50.0;
    balla.m_ColorVar = 0.0;
    const VectorOutput out = ApplyWithVectorFile(balla, CDADC(3, 3, kBlack), 1, dir.file("grey.ps"));
    ASSERT_TRUE(out.ok);
    // Both extremes appear: white from an end beyond the picture, black from an end on it.
    EXPECT_NE(out.text.find("1.000000 1.000000 1.000000 setrgbcolor\n"), std::string::npos);
    EXPECT_NE(out.text.find("0.000000 0.000000 0.000000 setrgbcolor\n"), std::string::npos);
    const std::regex colour("([0-9.]+) ([0-9.]+) ([0-9.]+) setrgbcolor");
    int colours = 0;
    for (std::sregex_iterator it(out.text.begin(), out.text.end(), colour), end; it != end; ++it, ++colours) {
        // The captured components are compared as text, so a grey prints three identical numbers.
        ASSERT_EQ((*it)[1], (*it)[2]) << it->str();
        ASSERT_EQ((*it)[2], (*it)[3]) << it->str();
    }
    // Each stroke sets its own colour.
    EXPECT_EQ(static_cast<size_t>(colours), CountOf(out.text, "lineto stroke\n"));
}

TEST_F(BallaTest, PostScriptAndEpsShowTheArcsOnThePicturesPlace)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    balla.m_Radius = 5.0;
    balla.m_ArcThickness = 1.0;
    for (const char* name : {"balla.ps", "balla.eps"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const VectorOutput out = ApplyWithVectorFile(balla, picture, 2, dir.file(name));
        ASSERT_TRUE(out.ok);
        // The default 500 arcs each set the width once. This count is checked before the
        // Ghostscript skip, so it runs on every machine.
        EXPECT_EQ(CountOf(out.text, "8.000000 setlinewidth\n"), 500u);
        if (!HaveGhostscript())
            GTEST_SKIP() << "Ghostscript (gs) is not installed";
        // A page wider than 500 pixels shows that Ghostscript rendered the file.
        ASSERT_GT(out.page.width, 500) << "Ghostscript did not render the file";
        EXPECT_GT(out.InkWithin(0), out.picture.Width() * out.picture.Height() / 2);
        // The centres lie on the picture; arcs reach 6 % of the diagonal
        // beyond them and strokes 2 % more, 12 canvas pixels of 4.2 points,
        // and half the pen's 8 pixels further.
        EXPECT_EQ(out.InkBeyond(70), 0);
    }
}

TEST_F(BallaTest, ChoosesFromTheNarrowerRandomRanges)
{
    const SIZE size(640, 480);
    // Thirty seeds sample the random choice, and every draw must fall within the ranges below.
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        balla.AutoChooseFilterParams(nullptr, &size);
        EXPECT_GE(balla.m_iNumArcs, 750);
        EXPECT_LE(balla.m_iNumArcs, 1500);
        EXPECT_LE(balla.m_Radius, 25.0);
        EXPECT_GE(balla.m_Radius, 5.0);
        EXPECT_LE(balla.m_ColorVar, 0.5 / 3.0);
        EXPECT_LE(balla.m_DegsAngle, 45.0);
        EXPECT_EQ(balla.m_Bkg.m_RippleFreq, 0.0);
        // The image type is compared by its order as an enum.
        EXPECT_LE(balla.m_Bkg.m_eImageType, CBkg::kImage);
    }
}

TEST_F(BallaTest, SettingsLinesFollowTheBackground)
{
    const std::string text = SettingsText(balla);
    EXPECT_NE(text.find("m_eImageType=0\n"), std::string::npos);
    // The five effect lines come last, in this order and this padded twelve-decimal format, and
    // hold the defaults.
    EXPECT_TRUE(text.ends_with("m_iNumArcs=500\n"
                               "m_ArcThickness=          2.000000000000\n"
                               "m_ColorVar=          0.250000000000\n"
                               "m_DegsAngle=         90.000000000000\n"
                               "m_Radius=         25.500000000000\n"))
        << text;
    // The background's lines come first.
    EXPECT_EQ(text.find("BKG_Geom"), 0u);
}
