/*
 * Renders the star-flash effect on a black 200 by 200 picture and checks pixels at distances
 * worked out from the radius settings. Those settings are percentages of the picture's 282-pixel
 * diagonal. Each test shrinks the other parts so that only the spikes, the ring or the glow is
 * drawn, then reads the result through AppliedEffect.
 */
#include <gtest/gtest.h>

#include "effects/StarFlash.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// A namespace-scope constant, so the call runs during static initialisation before any test; the
// flag itself is never read.
const bool gPinned = PinReferencePicture(CStarFlash::kType, 0x57f256f861872ec1, 0x095c8bb9202ac478);

constexpr COLORREF kBlack = RGB(0, 0, 0);

class StarFlashTest : public ::testing::Test {
protected:
    // Clears the shared abort flag so that each render runs to its end.
    StarFlashTest() { bAbort = 0; }
    // Every pooled DADC the effect takes must be back in the pool when a test ends.
    ~StarFlashTest() override { EXPECT_EQ(GetDadcPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CStarFlash effect;
    const CDADC picture{200, 200, kBlack};  // diagonal 282
};

}  // namespace

TEST_F(StarFlashTest, TheStarIsBrightAtItsHeartAndFadesToItsTips)
{
    effect.m_RingWidthPcent = 0.0;
    effect.m_DiskRadiusPcent = 0.5;   // no glow
    effect.m_OuterRadiusPcent = 30.0;  // 84 pixels
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        const int s = scale;
        // At scale 2 every coordinate doubles, so the same spot of the picture is read at each
        // scale.
        const int heart = GetRValue(applied.At(100 * s + 1, 100 * s + 1));
        EXPECT_GT(heart, 240);
        // Along the first spike (angle 0): dimmer further out, dark past the tip.
        const int mid = GetRValue(applied.At((100 + 42) * s, 100 * s));
        EXPECT_LT(mid, heart);
        EXPECT_GT(mid, 60);
        // At 90 pixels out the spike has passed its 84-pixel tip, and the corner lies away from
        // all three parts.
        EXPECT_EQ(applied.At((100 + 90) * s, 100 * s), kBlack);
        EXPECT_EQ(applied.At(2, 2), kBlack);
    }
}

TEST_F(StarFlashTest, TheRingIsWhiteAlongItsMiddleAndANarrowOneAddsNothing)
{
    effect.m_OuterRadiusPcent = effect.m_InnerRadiusPcent = 0.5;
    effect.m_DiskRadiusPcent = 0.5;
    effect.m_RingRadiusPcent = 25.0;  // 70 pixels
    effect.m_RingWidthPcent = 5.0;    // 14 pixels
    const AppliedEffect ringed(effect, picture, 1);
    ASSERT_TRUE(ringed.ok);
    EXPECT_GT(GetRValue(ringed.At(170, 100)), 200);
    // The ring's middle is at 100 + 70 = 170. With a 14-pixel width, 177 lies at its edge and 172
    // near its middle, so the red falls outward.
    EXPECT_LT(GetRValue(ringed.At(177, 100)), GetRValue(ringed.At(172, 100)));
    EXPECT_EQ(ringed.At(150, 100), kBlack);

    effect.m_RingWidthPcent = 0.5;  // 1 pixel
    const AppliedEffect narrow(effect, picture, 1);
    ASSERT_TRUE(narrow.ok);
    for (int x = 160; x < 180; ++x)
        EXPECT_EQ(narrow.At(x, 100), kBlack) << x;
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(StarFlashTest, TheGlowFadesOutwardsAndColoursRunFromInnerToOuter)
{
    effect.m_OuterRadiusPcent = effect.m_InnerRadiusPcent = 0.5;
    effect.m_RingWidthPcent = 0.0;
    effect.m_DiskRadiusPcent = 20.0;  // 56 pixels
    effect.m_colInner = RGB(255, 0, 0);
    effect.m_colOuter = RGB(0, 0, 255);
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    const COLORREF centre = applied.At(107, 100);
    const COLORREF further = applied.At(130, 100);
    // The glow ends 56 pixels out, so 170 is beyond it. Between 107 and 130 the red falls as the
    // colour runs from red inside to blue outside.
    EXPECT_GT(GetRValue(centre), GetRValue(further));
    EXPECT_GT(GetRValue(centre), 150);
    EXPECT_EQ(applied.At(100 + 70, 100), kBlack) << "past the glow";
}
