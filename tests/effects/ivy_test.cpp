// Ivy: leaves only where the intensity is above the threshold, none when
// the threshold is the top level.
#include <gtest/gtest.h>

#include "effects/Ivy.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/ColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CIvy::kType, 0x63a8fe9d7731b6ff, 0x734857108a21fbea);

class IvyTest : public ::testing::Test {
protected:
    IvyTest() { bAbort = 0; }
    ~IvyTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kGround = RGB(20, 30, 160);

CIvy PlainIvy()
{
    CIvy effect;
    effect.m_Bkg.m_Col1 = kGround;
    effect.m_LeafSizePcent = 2.0;
    return effect;
}

}  // namespace

TEST_F(IvyTest, IvyGrowsOnlyWhereThePictureIsBright)
{
    // Two halves: the threshold is their middle, so the nodes lie on the
    // bright right half; stems and leaves stay near it.
    CIvy effect = PlainIvy();
    CDADC picture(300, 200, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(150, 0, 150, 200, RGB(255, 255, 255));
    const AppliedEffect applied(effect, picture);
    ASSERT_TRUE(applied.ok);
    const int ground = CountColour(applied.filter, 0, 100, kGround);
    EXPECT_EQ(ground, 100 * 200);
    EXPECT_LT(CountColour(applied.filter, 160, 300, kGround), 140 * 200);
}

TEST_F(IvyTest, NoShareOfThePictureGrowsNoIvy)
{
    // One intensity everywhere: no middle level, so the area share decides;
    // a share of 0 puts the threshold at the top, which no node exceeds.
    CIvy effect = PlainIvy();
    effect.m_iAreaPcent = 0;
    const AppliedEffect applied(effect, CDADC(120, 90, RGB(200, 200, 200)), 2);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(CountColour(applied.filter, 0, 240, kGround), 240 * 180);
}
