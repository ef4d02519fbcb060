/*
 * Tests for the spirals effect: whether colours come from the picture or are fixed, how segment
 * counts are raised to a minimum of five, and how the maximum diameter is written to and read from
 * settings text. The fixture draws 40 spirals in a fixed colour on a black background with a line
 * width of 0.5. Render reseeds the generator to 77 before each run, so runs that end up with the
 * same segment count give equal checksums.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Spirals.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/CanvasColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSpirals::kType, 0x01d0b45184875e9f, 0x65501e1ecd0c9d3e);

constexpr COLORREF kGround = RGB(0, 0, 0);
constexpr COLORREF kPicture = RGB(40, 200, 120);
constexpr COLORREF kFixedColour = RGB(250, 60, 10);

class SpiralsTest : public ::testing::Test {
protected:
    SpiralsTest()
    {
        bAbort = 0;
        spirals.m_Bkg.m_Col1 = kGround;
        spirals.m_Color = kFixedColour;
        spirals.m_iNumSpirals = 40;
        spirals.m_LineWidthPcen = 0.5;
    }
    // The picture at the scale, every random draw from the same seed.
    AppliedEffect Render(const CDADC& picture, int s = 1)
    {
        SeedRandom(77);
        return AppliedEffect(spirals, picture, s);
    }
    MessageRecorder boxes;
    CSpirals spirals;
};


}  // namespace

TEST_F(SpiralsTest, ColoursComeFromThePictureOrAreFixed)
{
    const CDADC picture(160, 120, kPicture);
    spirals.m_eColorsReact = CSpirals::kImage;
    spirals.m_eDiamReact = CSpirals::kFixed;
    spirals.m_eLenReact = CSpirals::kFixed;
    const AppliedEffect fromPicture = Render(picture);
    ASSERT_TRUE(fromPicture.ok);
    // The picture is uniform, so image colours are kPicture itself; every pixel must be either
    // that colour or the ground.
    EXPECT_GT(CountCanvasColour(fromPicture.filter, kPicture), 0);
    EXPECT_EQ(CountCanvasColour(fromPicture.filter, kPicture) + CountCanvasColour(fromPicture.filter, kGround), 160 * 120);

    spirals.m_eColorsReact = CSpirals::kFixed;
    const AppliedEffect fixed = Render(picture);
    EXPECT_GT(CountCanvasColour(fixed.filter, kFixedColour), 0);
    EXPECT_EQ(CountCanvasColour(fixed.filter, kFixedColour) + CountCanvasColour(fixed.filter, kGround), 160 * 120);
}

TEST_F(SpiralsTest, SegmentCountsBelowFiveAreRaisedToFive)
{
    // A fixed length of 0.1 gives 1 segment and 0.34 gives 5; on a uniform
    // picture (brightness 0) the image reaction gives 0. All draw 5.
    const CDADC picture(160, 120, kPicture);
    spirals.m_eDiamReact = CSpirals::kFixed;
    spirals.m_eAngleReact = CSpirals::kFixed;
    spirals.m_eColorsReact = CSpirals::kFixed;
    spirals.m_eLenReact = CSpirals::kFixed;
    spirals.m_Len = 0.34;
    const AppliedEffect five = Render(picture);
    spirals.m_Len = 0.1;
    const AppliedEffect one = Render(picture);
    spirals.m_eLenReact = CSpirals::kImage;
    spirals.m_Len = 10.0;
    const AppliedEffect none = Render(picture);
    ASSERT_TRUE(five.ok);
    EXPECT_GT(CountCanvasColour(five.filter, kFixedColour), 0);
    // Lengths 0.1 and 0.34 and the image reaction all end up at five segments, so the three
    // pictures match.
    EXPECT_EQ(PictureChecksum(one.filter), PictureChecksum(five.filter));
    EXPECT_EQ(PictureChecksum(none.filter), PictureChecksum(five.filter));
    spirals.m_eLenReact = CSpirals::kFixed;
    const AppliedEffect longest = Render(picture);
    // A fixed length of 10 gives more than five segments, so this picture differs.
    EXPECT_NE(PictureChecksum(longest.filter), PictureChecksum(five.filter));
}

TEST_F(SpiralsTest, APresetKeepsTheDiameterAndAnOlderOneGivesEleven)
{
    spirals.m_MaxDiamPcent = 20.0;
    const std::string text = SettingsText(spirals);
    // The diameter line directly follows the line-width line in the written text.
    EXPECT_NE(text.find("m_LineWidthPcen=          0.500000000000\nm_MaxDiamPcent=         20.000000000000\n"),
              std::string::npos)
        << text;
    CSpirals read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_TRUE(read.IsEqual(&spirals));

    CSpirals older;
    // Cutting before the m_MaxDiamPcent line drops it and every later line, so the older preset
    // reads the default of 11.
    EXPECT_EQ(ReadSettings(older, text.substr(0, text.find("m_MaxDiamPcent="))), 0u);
    EXPECT_EQ(older.m_MaxDiamPcent, 11.0);
    EXPECT_FALSE(older.IsEqual(&spirals)) << "the diameter counts for equality";
}
