#include <gtest/gtest.h>

#include <algorithm>

#include "effects/Eighties.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CEighties::kType, 0x7ecbae8b0fb375dc, 0xb8258561418372d0);

constexpr COLORREF kWhite = RGB(255, 255, 255);

class EightiesTest : public ::testing::Test {
protected:
    EightiesTest()
    {
        bAbort = 0;
        // Neither dirt, blur, light nor blue: the picture as it is.
        eighties.m_DirtPcent = 0.0;
        eighties.m_BlurPcent = 0.0;
        eighties.m_FadePcent = 0.0;
        eighties.m_BlueShiftPcent = 0.0;
        eighties.m_BorderPcent = 0.0;
    }
    MessageRecorder boxes;
    CEighties eighties;
};

}  // namespace

TEST_F(EightiesTest, LightIsStrongestInTheMiddleAndBlueIsShifted)
{
    const CDADC grey(101, 101, RGB(100, 100, 100));
    eighties.m_FadePcent = 50.0;
    eighties.m_BlueShiftPcent = 20.0;
    const AppliedEffect applied(eighties, grey, 1);
    ASSERT_TRUE(applied.ok);
    // Middle: e = 1.5; the corner a = 0, e = 1.
    EXPECT_EQ(applied.At(50, 50), RGB(150, 150, 180));
    EXPECT_EQ(applied.At(0, 0), RGB(100, 100, 120));
    EXPECT_LT(GetRValue(applied.At(20, 50)), 150);
    EXPECT_GT(GetRValue(applied.At(20, 50)), 100);
    // Over 255 is capped.
    const CDADC light(11, 11, RGB(200, 200, 250));
    EXPECT_EQ(AppliedEffect(eighties, light, 1).At(5, 5), RGB(255, 255, 255));
}

TEST_F(EightiesTest, TheBorderIsMeasuredOnTheFilterCanvas)
{
    // 5 percent of a diagonal of 100 (1x) and 200 (2x).
    const CDADC grey(80, 60, RGB(100, 100, 100));
    eighties.m_BorderPcent = 5.0;
    const AppliedEffect one(eighties, grey, 1);
    EXPECT_EQ(one.At(4, 30), kWhite);
    EXPECT_NE(one.At(5, 30), kWhite);
    EXPECT_EQ(one.At(40, 55), kWhite);
    EXPECT_NE(one.At(40, 54), kWhite);
    const AppliedEffect two(eighties, grey, 2);
    EXPECT_EQ(two.At(9, 60), kWhite);
    EXPECT_NE(two.At(10, 60), kWhite);
    EXPECT_EQ(two.At(80, 9), kWhite);
    EXPECT_NE(two.At(80, 10), kWhite);
}

TEST_F(EightiesTest, NoDirtDrawsNoRandomNumbers)
{
    const CDADC grey(50, 50, RGB(100, 100, 100));
    SeedRandom(3);
    const int first = NextRandom();
    SeedRandom(3);
    ASSERT_TRUE(AppliedEffect(eighties, grey, 1).ok);
    EXPECT_EQ(NextRandom(), first);
}

TEST_F(EightiesTest, DirtTakesItsColoursFromInsideThePicture)
{
    // Marks on black stay dark (a value of at most a quarter, even over one
    // another); without a margin a mark centred past the right edge would
    // take its colour from the invalid white there and show light.
    const CDADC black(500, 60, RGB(0, 0, 0));
    eighties.m_DirtPcent = 100.0;
    SeedRandom(11);
    const AppliedEffect applied(eighties, black, 1);
    ASSERT_TRUE(applied.ok);
    int marks = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 500; ++x) {
            const COLORREF c = applied.At(x, y);
            marks += c != RGB(0, 0, 0);
            ASSERT_LE(std::max({GetRValue(c), GetGValue(c), GetBValue(c)}), 64) << x << "," << y;
        }
    EXPECT_GT(marks, 1000);
}
