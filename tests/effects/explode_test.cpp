/*
 * Tests tracer drawing directly through DrawTracer, then the whole effect: colours blended from a
 * fixed start to a fixed end, a one-pixel picture, construction without random draws, the ranges
 * AutoChooseFilterParams picks, and the settings text read back. The fixture sets a flat black
 * design background, so any pixel that is not black was drawn by a tracer.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Explode.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CExplode::kType, 0x4cece81206f29dc0, 0x4bbf672e49af9dbf);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class ExplodeTest : public ::testing::Test {
protected:
    ExplodeTest()
    {
        bAbort = 0;
        explode.m_Bkg.m_eImageType = CBkg::kDesign;
        explode.m_Bkg.m_Geom = CBkg::kFlat;
        explode.m_Bkg.m_Col1 = kBlack;
    }
    MessageRecorder boxes;
    CExplode explode;
};

}  // namespace

TEST_F(ExplodeTest, ATracerShadesWidensAndSags)
{
    CDADC canvas(60, 60, kBlack);
    // After the two ends come the start and end colours, the end width and the sag, both 0 here.
    DrawTracer(canvas.m_pDC, POINT(0, 10), POINT(40, 10), kRed, kBlue, 0.0, 0.0);
    EXPECT_EQ(canvas.GetPixelClamped(1, 10), kRed);
    // The pixel near the end takes the colour 19/20 of the way from red to blue: red 255-242=13,
    // blue 242.
    EXPECT_EQ(canvas.GetPixelClamped(39, 10), RGB(255 - 255 * 19 / 20, 0, 255 * 19 / 20));
    EXPECT_EQ(canvas.GetPixelClamped(20, 12), kBlack) << "one pixel wide without an end width";

    // Sag 1: piece i ends i pixels lower than the straight line.
    CDADC sagging(60, 60, kBlack);
    DrawTracer(sagging.m_pDC, POINT(0, 10), POINT(40, 10), kRed, kRed, 0.0, 1.0);
    EXPECT_EQ(sagging.GetPixelClamped(1, 10), kRed);
    // At x 38 the line has sagged 18 rows below row 10, so row 10 itself stays black there.
    EXPECT_EQ(sagging.GetPixelClamped(38, 10 + 18), kRed);
    EXPECT_EQ(sagging.GetPixelClamped(38, 10), kBlack);

    // End width 20: the last piece's pen is 21 wide, the first one 2.
    CDADC wide(60, 60, kBlack);
    DrawTracer(wide.m_pDC, POINT(0, 30), POINT(40, 30), kRed, kRed, 20.0, 0.0);
    // The 21-wide pen reaches 9 rows below the line at the far end; the 2-wide pen at the start
    // does not reach 3 rows.
    EXPECT_EQ(wide.GetPixelClamped(39, 30 + 9), kRed);
    EXPECT_EQ(wide.GetPixelClamped(1, 30 + 3), kBlack);
}

TEST_F(ExplodeTest, FixedColoursShadeEveryTracerFromStartToEnd)
{
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    explode.m_bStartIsImage = explode.m_bEndIsImage = false;
    explode.m_colStart = kRed;
    explode.m_colEnd = kBlue;
    explode.m_iNumTracers = 200;
    for (int scale : {1, 2}) {
        const AppliedEffect applied(explode, picture, scale);
        ASSERT_TRUE(applied.ok);
        int drawn = 0;
        for (int y = 0; y < 40 * scale; ++y)
            for (int x = 0; x < 60 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                ASSERT_EQ(GetGValue(c), 0) << x << "," << y;
                // A blend of pure red and pure blue has no green, and is black only where nothing
                // was drawn.
                ASSERT_EQ(GetRValue(c) + GetBValue(c) > 0, c != kBlack);
                drawn += c != kBlack;
            }
        EXPECT_GT(drawn, 60 * 40 * scale * scale / 4);
    }
}

TEST_F(ExplodeTest, ATracerStartingOnTheCentreFliesRight)
{
    // A one-pixel picture: every tracer starts on the centre, where
    // atan2(0, 0) is 0, and flies right along the top row.
    explode.m_bStartIsImage = explode.m_bEndIsImage = false;
    explode.m_colStart = explode.m_colEnd = kRed;
    // Gravity 0 keeps the flight straight; scale 4 gives a 4x4 canvas whose top row the tracers
    // cover while row 3 stays black.
    explode.m_iGrav = 0;
    explode.m_iNumTracers = 10;
    const AppliedEffect applied(explode, CDADC(1, 1, RGB(9, 9, 9)), 4);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(0, 0), kRed);
    EXPECT_EQ(applied.At(3, 0), kRed);
    EXPECT_EQ(applied.At(0, 3), kBlack);
}

TEST_F(ExplodeTest, ConstructionDrawsNothingSoTheDefaultsArePlain)
{
    // A background drawn at construction would make the default picture
    // depend on whatever the thread drew before.
    SeedRandom(12);
    const CExplode fresh;
    // Had construction drawn a random number, this draw would differ from the first draw after
    // reseeding.
    const int next = NextRandom();
    SeedRandom(12);
    EXPECT_EQ(next, NextRandom());
    EXPECT_TRUE(fresh.m_Bkg == CBkg());
}

TEST_F(ExplodeTest, RandomSettings)
{
    const SIZE size(640, 480);
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        explode.AutoChooseFilterParams(nullptr, &size);
        // Over 30 seeds the counts, sizes, a centre within 0.5, at least one image end and a flat
        // background must hold.
        EXPECT_GE(explode.m_iNumTracers, 2550);
        EXPECT_GE(explode.m_TracerSize, 8.25);
        EXPECT_LE(std::abs(explode.m_colCenter.x), 0.5);
        EXPECT_LE(std::abs(explode.m_colCenter.y), 0.5);
        EXPECT_TRUE(explode.m_bStartIsImage || explode.m_bEndIsImage);
        EXPECT_EQ(explode.m_Bkg.m_Geom, CBkg::kFlat);
    }
}

TEST_F(ExplodeTest, SettingsLinesEndWithTheCentre)
{
    explode.m_colCenter = CVec(0.25, -0.5, 0.0);
    const std::string text = SettingsText(explode);
    // Doubles are written fixed-width with twelve decimals, colours as three three-digit channels
    // and the centre as three fields each ending in a semicolon.
    EXPECT_TRUE(text.ends_with("m_bStartIsImage=1\nm_bEndIsImage=1\nm_iNumTracers=2550\nm_iGrav=50\n"
                               "m_TracerSize=          8.250000000000\nm_TracerWide=          2.250000000000\n"
                               "m_colStart=255 000 000\nm_colEnd=255 128 255\n"
                               "m_colCenter=    0.250000;   -0.500000;    0.000000;\n"))
        << text;
    CExplode read;
    // Reading the text into a fresh object returns 0 and must give an object equal to the one
    // written.
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_TRUE(read.IsEqual(&explode));
}
