// Indigo: the pattern in the dark zone, the cloth with contour dots in the
// light one, and a background level under 10.
#include <gtest/gtest.h>

#include "effects/Indigo.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/ColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CIndigo::kType, 0x866da0ab2fdb2c83, 0xf885fe6a519334fd);

class IndigoTest : public ::testing::Test {
protected:
    IndigoTest() { bAbort = 0; }
    ~IndigoTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// Left half black, right half white.
CDADC HalfDark(int width = 200, int height = 120)
{
    CDADC picture(width, height, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(0, 0, width / 2, height, RGB(0, 0, 0));
    return picture;
}

}  // namespace

TEST_F(IndigoTest, DecorationTextsRoundTrip)
{
    for (int v = IND_DEC_SINGLE; v <= IND_DEC_DIAMOND; ++v)
        EXPECT_EQ(GetIndDecTypeFromDesc(GetIndDecTypeDesc(v)), v);
    EXPECT_EQ(GetIndDecTypeFromDesc("diamond (4 DOTS)"), IND_DEC_DIAMOND);
}

TEST_F(IndigoTest, DarkZoneIsPatternedAndLightZoneIsCloth)
{
    CIndigo effect;
    effect.m_iBkgLevel = 100;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, HalfDark(), scale);
        ASSERT_TRUE(applied.ok);
        const int half = applied.filter.Width() / 2;
        const int area = half * applied.filter.Height();
        // Decorations cover a good part of the dark half.
        const int dark = CountColour(applied.filter, 0, half - 4 * scale, effect.m_colDecor);
        EXPECT_GT(dark, area / 20);
        // The light half is cloth, with at most the dots of the one edge.
        const int light = CountColour(applied.filter, half + 20 * scale, 2 * half, effect.m_colBkg);
        EXPECT_EQ(light, (half - 20 * scale) * applied.filter.Height());
    }
}

TEST_F(IndigoTest, ALevelUnderTenStartsTheContourZoneAtZero)
{
    // Both zones then cover the black half: the contour zone, laid last,
    // leaves it cloth instead of an empty zone leaving the pattern.
    CIndigo effect;
    effect.m_iBkgLevel = 5;
    const AppliedEffect applied(effect, HalfDark());
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(CountColour(applied.filter, 0, 90, effect.m_colDecor), 0);
    EXPECT_EQ(CountColour(applied.filter, 0, 90, effect.m_colBkg), 90 * 120);
}
