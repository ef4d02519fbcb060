// Pearls: silk alone without pearls, pearls only at and above the
// threshold with the shine's colours, and a threshold no value reaches.
#include <gtest/gtest.h>

#include "effects/Pearls.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/ColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPearls::kType, 0x4adf9958d9ce8285, 0xdfd927fdb8302e9e);

class PearlsTest : public ::testing::Test {
protected:
    PearlsTest() { bAbort = 0; }
    ~PearlsTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

bool IsSilkGrey(COLORREF c)
{
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) >= 170 &&
           GetRValue(c) <= 220;
}

}  // namespace

TEST_F(PearlsTest, NoPearlsLeavesTheSilk)
{
    CPearls effect;
    effect.m_iNumPearls = 0;
    CDADC picture(256, 10, RGB(0, 0, 0));
    for (int x = 0; x < 256; ++x)
        picture.m_pDC->FillSolidRect(x, 0, 1, 10, RGB(x, x, x));
    const AppliedEffect applied(effect, picture, 2);
    ASSERT_TRUE(applied.ok);
    for (int x = 0; x < 512; x += 3)
        EXPECT_TRUE(IsSilkGrey(applied.At(x, 7))) << x;
    EXPECT_EQ(applied.At(2 * 32, 0), RGB(220, 220, 220));
    EXPECT_EQ(applied.At(2 * 64, 0), RGB(170, 170, 170));
}

TEST_F(PearlsTest, PearlsAtTheTopLevelHaveNoShine)
{
    // A small white patch (4 %) over black: the top 1 % lies at 255, so
    // every pearl sits on the patch with shine 0, in the second scheme.
    CPearls effect;
    effect.m_iAreaPcent = 1;
    effect.m_iNumPearls = 30;
    effect.m_PearlSizePcent = 0.5;
    CDADC picture(200, 100, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(180, 0, 20, 40, RGB(255, 255, 255));
    const AppliedEffect applied(effect, picture);
    ASSERT_TRUE(applied.ok);
    const COLORREF innerOfScheme1 = RGB(174, 176, 152);
    const COLORREF innerOfScheme0 = RGB(213, 192, 207);
    EXPECT_GT(CountColour(applied.filter, 170, 200, innerOfScheme1), 0);
    EXPECT_EQ(CountColour(applied.filter, 0, 200, innerOfScheme0), 0);
    // Far from the patch there is only silk.
    for (int y = 0; y < 100; y += 4)
        for (int x = 0; x < 150; x += 4)
            ASSERT_TRUE(IsSilkGrey(applied.At(x, y))) << x << "," << y;
}

TEST_F(PearlsTest, AThresholdNoValueReachesPlacesNoPearlAndEnds)
{
    // Nine pixels of one value: the top 50 % of them is no pixel, so the
    // threshold is 255, which the map (all 0) never reaches.
    CPearls effect;
    const AppliedEffect applied(effect, CDADC(3, 3, RGB(40, 40, 40)));
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(1, 1), RGB(170, 170, 170));
}
