/*
 * These tests cover CLiquidDrops with one drop of fixed radius and no variability on a grey
 * picture. The liquid and highlight colours are the same green, so any green seen comes from the
 * drop. Apply and Centre both seed the generator with 7. Centre then replays the two random reals
 * that place the drop, y before x, each over the scaled picture size. Swapping that order would
 * look at the wrong spot.
 */
#include <gtest/gtest.h>

#include "effects/LiquidDrops.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CLiquidDrops::kType, 0xf0e355d7540dd9e9, 0xecb2a0eeb55deadf);

constexpr COLORREF kGrey = RGB(100, 100, 100);
constexpr COLORREF kLiquid = RGB(0, 200, 0);

class LiquidDropsTest : public ::testing::Test {
protected:
    LiquidDropsTest()
    {
        bAbort = 0;
        effect.m_colLiquid = kLiquid;
        effect.m_colHighlight = kLiquid;
        effect.m_iNumDrops = 1;
        effect.m_Variability = 0.0;
        effect.m_RadiusPcent = 4.0;  // 11 pixels on a 200 x 200 picture
    }
    ~LiquidDropsTest() override { EXPECT_EQ(GetDadcPool().CountInUse(), 0); }
    // The one drop's centre: the first circle MakeRandomCircles places.
    POINT Centre(int scale) const
    {
        SeedRandom(7);
        const int y = static_cast<int>(RandomReal(0, 200.0 * scale));
        const int x = static_cast<int>(RandomReal(0, 200.0 * scale));
        return POINT(x, y);
    }
    AppliedEffect Apply(int scale)
    {
        SeedRandom(7);
        return AppliedEffect(effect, picture, scale);
    }
    MessageRecorder boxes;
    CLiquidDrops effect;
    const CDADC picture{200, 200, kGrey};
};

}  // namespace

TEST_F(LiquidDropsTest, ADropIsOpaqueAtItsRimAndClearerAtItsCentre)
{
    // Hardness 0 keeps the shadow from darkening the pixels being compared.
    effect.m_ShadowHardness = 0.0;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied = Apply(scale);
        ASSERT_TRUE(applied.ok);
        const POINT c = Centre(scale);
        const COLORREF middle = applied.At(c.x, c.y);
        // 10 * scale from the centre is just inside the 11 * scale radius, so it is on the rim. 14
        // * scale lies outside the drop.
        const COLORREF rim = applied.At(c.x + 10 * scale, c.y);
        EXPECT_GT(GetGValue(rim), GetGValue(middle));
        EXPECT_NEAR(GetGValue(rim), 200, 15);
        EXPECT_GT(GetRValue(middle), 30) << "the picture shows through the middle";
        EXPECT_EQ(applied.At(c.x + 14 * scale, c.y), kGrey) << "outside the drop";
    }
}

TEST_F(LiquidDropsTest, WithoutTransparencyDropsAreSolid)
{
    effect.m_Transparency = 0.0;
    effect.m_ShadowHardness = 0.0;
    const AppliedEffect applied = Apply(1);
    ASSERT_TRUE(applied.ok);
    const POINT c = Centre(1);
    // With transparency 0 the centre and a point 5 pixels off it both show pure liquid, with no
    // picture mixed in.
    EXPECT_EQ(applied.At(c.x, c.y), kLiquid);
    EXPECT_EQ(applied.At(c.x + 5, c.y), kLiquid);
}

TEST_F(LiquidDropsTest, TheShadowFallsDownAndRightOnlyWhenItHasHardnessAndOffset)
{
    effect.m_colShadow = RGB(0, 0, 0);
    effect.m_ShadowHardness = 1.0;
    effect.m_ShadowOffset = 2.0;  // 7 pixels
    const AppliedEffect shadowed = Apply(1);
    const POINT c = Centre(1);
    // Below and right of the drop's rim, inside the offset disc.
    EXPECT_EQ(shadowed.At(c.x + 12, c.y + 12), RGB(0, 0, 0));
    EXPECT_EQ(shadowed.At(c.x - 12, c.y - 12), kGrey);

    effect.m_ShadowHardness = 0.0;
    // With no hardness, or an offset under one pixel, the same spot keeps the grey picture.
    EXPECT_EQ(Apply(1).At(c.x + 12, c.y + 12), kGrey);
    effect.m_ShadowHardness = 1.0;
    effect.m_ShadowOffset = 0.2;  // under one pixel
    EXPECT_EQ(Apply(1).At(c.x + 12, c.y + 12), kGrey);
}
