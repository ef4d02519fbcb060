// Ribbons: bands across the line's longer side, nothing on a flat picture,
// and level counts outside 1..10.
#include <gtest/gtest.h>

#include "effects/Ribbons.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Runs once at program start, before any test.
const bool gPinned = PinReferencePicture(CRibbons::kType, 0xa817cf59bccbb683, 0xc143ff2e51a9cf83);

class RibbonsTest : public ::testing::Test {
protected:
    // The bands' colours vary with the generator: start it where a fresh
    // thread starts, whatever tests ran before.
    RibbonsTest()
    {
        bAbort = 0;
        SeedRandom(1);
    }
    ~RibbonsTest() override
    {
        bAbort = 0;
        // Each test must leave no pooled force field or DADC in use.
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kGround = RGB(10, 20, 30);
constexpr COLORREF kRibbon = RGB(200, 100, 50);

// Both ribbon colours and the outline are one colour, so any ribbon pixel reads kRibbon whichever
// band or edge drew it.
CRibbons PlainRibbons()
{
    CRibbons effect;
    effect.m_Bkg.m_Col1 = kGround;
    effect.m_colRibbon1 = effect.m_colRibbon2 = kRibbon;
    effect.m_colOutline = kRibbon;
    effect.m_StrokeWidthPcent = 5.0;  // 14 pixels on 200 x 200
    effect.m_iNumLevels = 1;
    return effect;
}

}  // namespace

TEST_F(RibbonsTest, HorizontalLinesGetUprightBandsAndVerticalOnesSidewaysBands)
{
    CRibbons effect = PlainRibbons();
    // Black on top and white below give one horizontal edge at y 100.
    CDADC topDark(200, 200, RGB(255, 255, 255));
    topDark.m_pDC->FillSolidRect(0, 0, 200, 100, RGB(0, 0, 0));
    const AppliedEffect across(effect, topDark);
    ASSERT_TRUE(across.ok);
    // The band lies across the edge: y 99 is ribbon, while y 92 and y 112, about 7 and 12 pixels
    // away, are ground.
    EXPECT_EQ(across.At(100, 99), kRibbon);
    EXPECT_EQ(across.At(100, 92), kGround);
    EXPECT_EQ(across.At(100, 112), kGround);
    // Nowhere else.
    EXPECT_EQ(across.At(100, 30), kGround);

    CDADC leftDark(200, 200, RGB(255, 255, 255));
    // The same test turned a quarter: a vertical edge at x 100 must give a band across it
    // horizontally.
    leftDark.m_pDC->FillSolidRect(0, 0, 100, 200, RGB(0, 0, 0));
    const AppliedEffect upright(effect, leftDark);
    ASSERT_TRUE(upright.ok);
    EXPECT_EQ(upright.At(99, 100), kRibbon);
    EXPECT_EQ(upright.At(92, 100), kGround);
    EXPECT_EQ(upright.At(112, 100), kGround);
}

TEST_F(RibbonsTest, AFlatPictureKeepsOnlyTheBackground)
{
    CRibbons effect = PlainRibbons();
    effect.m_iNumLevels = 10;
    // A uniform grey has no edges, so even 10 levels at 2x draw nothing; every 7th pixel in each
    // direction is sampled.
    const AppliedEffect applied(effect, CDADC(120, 90, RGB(90, 90, 90)), 2);
    ASSERT_TRUE(applied.ok);
    for (int y = 0; y < applied.filter.Height(); y += 7)
        for (int x = 0; x < applied.filter.Width(); x += 7)
            ASSERT_EQ(applied.At(x, y), kGround);
}

TEST_F(RibbonsTest, LevelCountsOutsideTheRangeAreBroughtIn)
{
    CRibbons read;
    // A level count of -1 in the settings text is raised to 1 when read, and the read reports 0.
    EXPECT_EQ(ReadSettings(read, "BKG_Geom=0\nBKG_Col1=000 000 000\nBKG_Col2=255 255 255\nm_eImageType=0\n"
                                 "BKG_RippleFreq=0.0\nBKG_Center=0.5;0.5;0;\nBKG_DegsAngle=0.0\n"
                                 "m_colOutline=000 000 000\nm_colRibbon1=255 000 000\nm_colRibbon2=000 255 127\n"
                                 "m_iNumLevels=-1\nm_StrokeWidthPcent=2.0\n"),
              0u);
    EXPECT_EQ(read.m_iNumLevels, 1);
    // Set in code, a count of 0 or 1000 still draws (and ends).
    CDADC topDark(200, 200, RGB(255, 255, 255));
    topDark.m_pDC->FillSolidRect(0, 0, 200, 100, RGB(0, 0, 0));
    // Set in code, 0 and 1000 are not corrected by reading, yet applying still finishes and the
    // band at the edge is still drawn.
    for (int levels : {0, 1000}) {
        SCOPED_TRACE(levels);
        CRibbons effect = PlainRibbons();
        effect.m_iNumLevels = levels;
        const AppliedEffect applied(effect, topDark);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(100, 99), kRibbon);
    }
}
