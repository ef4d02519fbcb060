// Wood: the grain's bands, flecks on the dominant band, and presets whose
// counts would divide by zero or index past the schemes.
#include <gtest/gtest.h>

#include <set>

#include "effects/Wood.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CWood::kType, 0x4ee405d0ce69e563, 0xbf86b5ae28910e30);

class WoodTest : public ::testing::Test {
protected:
    // The abort flag is cleared both here and in the destructor, so a test that raises it cannot
    // leak it into the next.
    WoodTest() { bAbort = 0; }
    ~WoodTest() override
    {
        bAbort = 0;
        // Every force field and DADC taken from the pools during the test must have been returned
        // by the time the fixture ends.
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// Columns 0..255 in the grey of their index.
CDADC GreyRamp()
{
    // Black first, then each column x is painted grey level x, so the 256 columns cover every
    // level once.
    CDADC picture(256, 6, RGB(0, 0, 0));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 256; ++x)
            picture.m_pDC->SetPixelV(x, y, RGB(x, x, x));
    return picture;
}

}  // namespace

TEST_F(WoodTest, EveryPeriodRunsThroughTheFourColours)
{
    CWood effect;
    // With a period of 8, levels 0..7, 8..15 and so on repeat the same four colours.
    effect.m_iModNum = 8;
    effect.m_iNumFlex = 1;  // no flecks
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, GreyRamp(), scale);
        ASSERT_TRUE(applied.ok);
        std::set<COLORREF> colours;
        for (int x = 0; x < 256; ++x) {
            const COLORREF c = applied.At(x * scale, 3 * scale);
            colours.insert(c);
            // Two levels to a colour, the pattern repeating every 8.
            EXPECT_EQ(c, applied.At((x ^ 1) * scale + scale - 1, 3 * scale)) << x;
            if (x >= 8) {
                EXPECT_EQ(c, applied.At((x - 8) * scale, 3 * scale)) << x;
            }
        }
        // Exactly four colours over all 256 columns confirms no other colour appears.
        EXPECT_EQ(colours.size(), 4u);
        EXPECT_TRUE(colours.count(RGB(105, 64, 41)));
        EXPECT_TRUE(colours.count(RGB(142, 97, 70)));
    }
}

TEST_F(WoodTest, AFlatPictureIsOneWoodColourWithDarkerFlecks)
{
    CWood effect;
    // Scheme 6 is the value an over-range scheme is brought to when read below.
    effect.m_iColScheme = 6;
    effect.m_iNumFlex = 200;
    // A flat grey has one level, so the grain is a single colour and anything else is a fleck.
    const AppliedEffect applied(effect, CDADC(120, 80, RGB(50, 50, 50)));
    ASSERT_TRUE(applied.ok);
    std::set<COLORREF> colours;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            colours.insert(applied.At(x, y));
    ASSERT_EQ(colours.size(), 2u);
    // The corner pixel is taken as the wood and the other of the two colours as the fleck.
    const COLORREF wood = applied.At(0, 0) == *colours.begin() ? *colours.begin() : *colours.rbegin();
    const COLORREF fleck = wood == *colours.begin() ? *colours.rbegin() : *colours.begin();
    EXPECT_EQ(fleck, ScaleColor(wood, 0.5));
}

TEST_F(WoodTest, PresetValuesThatWouldBreakTheGrainAreBroughtIn)
{
    CWood read;
    // ReadSettings returns the count of refused lines; 0 means even the out-of-range values were
    // accepted and brought into range.
    EXPECT_EQ(ReadSettings(read, "Fleck_Angle=0.5\nFleck_iType=2\nm_iColScheme=9\nm_iModNum=0\nm_iNumFlex=0\n"), 0u);
    EXPECT_EQ(read.m_iColScheme, 6);
    EXPECT_EQ(read.m_iModNum, CWood::kMinModNum);
    EXPECT_EQ(read.m_iNumFlex, 1);
    // The fleck type is read through unchanged.
    EXPECT_EQ(read.m_Fleck.m_iType, 2);
    // Set in code they are read through their ranges.
    CWood effect;
    effect.m_iColScheme = -3;
    effect.m_iModNum = 0;
    effect.m_iNumFlex = 0;
    // Values set directly skip the reading checks, yet the effect still applies without dividing
    // by zero or indexing past the schemes.
    EXPECT_TRUE(AppliedEffect(effect, GreyRamp()).ok);
}
