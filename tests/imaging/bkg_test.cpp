/*
 * Checks the CBkg background design: its defaults and equality, the setters that clamp, and the
 * round trip of its settings text through ParamIO. It also checks how bad or hand-edited lines are
 * read, the order in which Randomize draws its numbers, and the ripple in ShadingWeight. A last
 * test covers MixColors and ScaleColor. Each settings test writes to a temporary file and reads it
 * back, so that what is written and what is read are checked against each other.
 */
#include "imaging/Bkg.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "imaging/ColorHelpers.h"
#include "imaging/Random.h"
#include "support/TestSupport.h"

namespace {

// Settings text written by one block and read back by another.
std::string WriteBlock(CBkg& bkg, const char* suffix)
{
    // Calls ParamIO with 1 to write the block into a temporary file, then rewinds and reads the
    // text back.
    FILE* f = std::tmpfile();
    bkg.ParamIO(f, 1, suffix);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// Writes the text into a temporary file and calls ParamIO with 0 to read the block back into bkg.
void ReadBlock(CBkg& bkg, const std::string& text, const char* suffix)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    bkg.ParamIO(f, 0, suffix);
    std::fclose(f);
}

// Every field differs from its default, so a field that is lost on the round trip shows up as a
// difference.
CBkg Designed()
{
    CBkg bkg;
    bkg.m_Col1 = RGB(10, 20, 30);
    bkg.m_Col2 = RGB(200, 150, 100);
    bkg.m_Geom = CBkg::kElliptical;
    bkg.m_eImageType = CBkg::kGreyImage;
    bkg.m_RippleFreq = 2.5;
    bkg.m_Center = CVec(0.25, 0.75, 0);
    bkg.m_DegsAngle = -45.5;
    return bkg;
}

}  // namespace

TEST(Bkg, DefaultsEqualityAndClampingSetters)
{
    CBkg bkg;
    EXPECT_EQ(bkg.m_Col1, RGB(0, 0, 0));
    EXPECT_EQ(bkg.m_Col2, RGB(255, 255, 255));
    EXPECT_EQ(bkg.m_Center, CVec(0.5, 0.5, 0));
    EXPECT_EQ(bkg, CBkg());
    CBkg other;
    other.m_Center.w = 1;  // all four centre components count
    EXPECT_NE(bkg, other);

    // Out-of-range values are clamped, not wrapped: an angle of 270 becomes 180, and a ripple
    // frequency of 60 becomes 50.
    bkg.SetDegsAngle(270);
    EXPECT_EQ(bkg.m_DegsAngle, 180.0);
    bkg.SetDegsAngle(-200);
    EXPECT_EQ(bkg.m_DegsAngle, -180.0);
    bkg.SetRippleFreq(60);
    EXPECT_EQ(bkg.m_RippleFreq, 50.0);
    bkg.SetRippleFreq(-1);
    EXPECT_EQ(bkg.m_RippleFreq, 0.0);
    bkg.Reset();
    EXPECT_EQ(bkg, CBkg());
}

TEST(Bkg, SettingsBlockRoundTripsWithAndWithoutSuffix)
{
    for (const char* suffix : {static_cast<const char*>(nullptr), "1"}) {
        CBkg original = Designed();
        const std::string text = WriteBlock(original, suffix);
        // Each key is BKG plus the suffix. The block must begin with Geom and then Col1, whose
        // channels are written as three digits. m_eImageType has no prefix, and the centre is
        // written as three fixed six-decimal fields.
        const std::string stem = suffix ? "BKG1" : "BKG";
        EXPECT_EQ(text.rfind(stem + "_Geom=4\n" + stem + "_Col1=010 020 030\n", 0), 0u) << text;
        EXPECT_NE(text.find("\nm_eImageType=2\n"), std::string::npos);
        EXPECT_NE(text.find(stem + "_Center=    0.250000;    0.750000;    0.000000;\n"), std::string::npos);
        CBkg back;
        ReadBlock(back, text, suffix);
        EXPECT_EQ(back, original);
    }
}

TEST(Bkg, AGeometryLineThatFailsItsCheckReadsAsFlat)
{
    MessageRecorder boxes;
    CBkg original = Designed();
    std::string text = WriteBlock(original, "2");
    // Replacing the first key with BKGX makes the geometry key fail to match. The geometry then
    // reads as flat, the lines after it are still read, and a message is recorded.
    text.replace(0, text.find('\n'), "BKGX_Geom=4");
    CBkg back = Designed();
    back.m_Geom = CBkg::kTilted;
    ReadBlock(back, text, "2");
    EXPECT_EQ(back.m_Geom, CBkg::kFlat);
    EXPECT_EQ(back.m_Col2, original.m_Col2);
    EXPECT_EQ(back.m_DegsAngle, original.m_DegsAngle);
    EXPECT_TRUE(boxes.Saw("Error reading preset. Expected BKG2_Geom"));

    // A hand-edited preset is brought into the designer's ranges.
    text = WriteBlock(original, nullptr);
    // A ripple of 99 reads as kMaxRippleFreq. Below, a geometry of 9 reads as kTilted and an image
    // type of -4 reads as kDesign.
    text.replace(text.find("BKG_RippleFreq="), std::string("BKG_RippleFreq=").size(), "BKG_RippleFreq=99 ");
    ReadBlock(back, text, nullptr);
    EXPECT_EQ(back.m_RippleFreq, CBkg::kMaxRippleFreq);
    text.replace(0, text.find('\n'), "BKG_Geom=9");
    text.replace(text.find("m_eImageType="), std::string("m_eImageType=0").size(), "m_eImageType=-4");
    ReadBlock(back, text, nullptr);
    EXPECT_EQ(back.m_Geom, CBkg::kTilted);
    EXPECT_EQ(back.m_eImageType, CBkg::kDesign);
}

TEST(Bkg, RandomizeDrawsInItsFixedOrder)
{
    // With the image chosen, one draw and nothing else changes.
    SeedRandom(7);
    NextRandom();
    const int secondValue = NextRandom();
    SeedRandom(7);
    CBkg bkg = Designed();
    bkg.m_eImageType = CBkg::kDesign;
    bkg.Randomize(1.0, 100, 0);
    EXPECT_EQ(bkg.m_eImageType, CBkg::kImage);
    CBkg expectedImage = Designed();
    expectedImage.m_eImageType = CBkg::kImage;
    EXPECT_EQ(bkg, expectedImage);
    EXPECT_EQ(NextRandom(), secondValue);

    // A design with a geometry: the draws replayed one by one.
    SeedRandom(99);
    // In the replay, the second argument sets the image threshold and the third the geometry
    // threshold. A threshold of 0 never picks the image, and 101 always picks a geometry. The
    // first argument scales the two random colours.
    const bool image = RandomInt(0, 100) < 0;
    const COLORREF c1 = ScaleColor(RandomColor(), 0.5);
    const COLORREF c2 = ScaleColor(RandomColor(), 0.5);
    const bool geometry = RandomInt(0, 100) < 101;
    // One time in five the ripple is 1.0; otherwise it is drawn from 0 to 50/3. The geometry is
    // then drawn from 1 to 5. Note that y is drawn before x.
    const double ripple = RandomInt(0, 100) < 20 ? 1.0 : RandomReal(0, 16.666666666666668);
    const int geom = RandomInt(1, 5);
    const double y = RandomReal(0, 1);
    const double x = RandomReal(0, 1);
    const double angle = RandomReal(-180, 180);
    ASSERT_FALSE(image);
    ASSERT_TRUE(geometry);
    SeedRandom(99);
    CBkg design;
    design.Randomize(0.5, 0, 101);
    EXPECT_EQ(design.m_eImageType, CBkg::kDesign);
    EXPECT_EQ(design.m_Col1, c1);
    EXPECT_EQ(design.m_Col2, c2);
    EXPECT_EQ(design.m_RippleFreq, ripple);
    EXPECT_EQ(design.m_Geom, geom);
    EXPECT_EQ(design.m_Center, CVec(x, y, 0));
    EXPECT_EQ(design.m_DegsAngle, angle);

    // Without a geometry the design is flat and keeps ripple, centre, angle.
    CBkg flat = Designed();
    // A geometry threshold of 0 gives a flat design, and the centre is left as it was.
    flat.Randomize(1.0, 0, 0);
    EXPECT_EQ(flat.m_Geom, CBkg::kFlat);
    EXPECT_EQ(flat.m_Center, Designed().m_Center);
}

TEST(Bkg, RippleStartsAtHalfAFrequency)
{
    CBkg bkg;
    bkg.m_RippleFreq = 0.4;
    // Below a frequency of 0.5 the weight is linear, so 0.3 gives 0.3. From 0.5 upward it is (1 −
    // cos(2π f t)) / 2, so f = 1 and t = 0.5 give (1 − cos π) / 2 = 1.
    EXPECT_EQ(bkg.ShadingWeight(0.3), 0.3);
    bkg.m_RippleFreq = 0.5;
    EXPECT_NEAR(bkg.ShadingWeight(0.3), (1 - std::cos(0.5 * 0.3 * 6.28318530718)) / 2, 1e-15);
    bkg.m_RippleFreq = 1.0;
    EXPECT_NEAR(bkg.ShadingWeight(0.5), 1.0, 1e-12);
}

TEST(ColorHelpers, MixAndScaleClampAndTruncate)
{
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_EQ(MixColors(1.5, red, blue), red);
    EXPECT_EQ(MixColors(-0.5, red, blue), blue);
    // The mix amount is clamped to 0..1 and channels are truncated: 0.5 of 255 is 127.5, giving
    // 127, and 2/101 of 255 is 5.05, giving 5. ScaleColor clamps each channel to 0..255 and also
    // truncates, so 51 × 0.5 = 25.5 gives 25.
    EXPECT_EQ(MixColors(0.5, red, blue), RGB(127, 0, 127));
    EXPECT_EQ(MixColors(99.0 / 101.0, RGB(0, 0, 0), RGB(255, 255, 255)), RGB(5, 5, 5));
    EXPECT_EQ(ScaleColor(RGB(200, 100, 50), 2), RGB(255, 200, 100));
    EXPECT_EQ(ScaleColor(RGB(200, 100, 51), 0.5), RGB(100, 50, 25));
    EXPECT_EQ(ScaleColor(RGB(200, 100, 50), -1), RGB(0, 0, 0));
}
