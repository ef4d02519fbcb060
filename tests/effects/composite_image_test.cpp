#include <gtest/gtest.h>

#include "effects/CompositeImage.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CCompositeImage::kType, 0x3ab422d4bf9a59d6, 0x49430cdd1919cbc7);

class CompositeImageTest : public ::testing::Test {
protected:
    CompositeImageTest() { bAbort = 0; }
    ~CompositeImageTest() override { EXPECT_EQ(GetDadcPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CCompositeImage effect;
};

}  // namespace

TEST_F(CompositeImageTest, DefaultsShowThePictureInPrintsWithTheBackgroundBetween)
{
    // A white picture on the default black table: each of the 4 x 4 prints
    // misses its tile's last column and row.
    const CDADC picture(40, 20, RGB(255, 255, 255));
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(0, 0), RGB(255, 255, 255));
        EXPECT_EQ(applied.At(9 * scale, 0), RGB(0, 0, 0));
        EXPECT_EQ(applied.At(10 * scale, 0), RGB(255, 255, 255));
        EXPECT_EQ(applied.At(0, 4 * scale), RGB(0, 0, 0));
        EXPECT_EQ(applied.At(0, 5 * scale), RGB(255, 255, 255));
    }
}

TEST_F(CompositeImageTest, ABorderWiderThanHalfAPrintShowsOnlyTheBorder)
{
    // Prints 99 x 2 pixels, the border 4 pixels (2 % of a 200-pixel diagonal).
    const CDADC picture(200, 6, RGB(0, 0, 255));
    effect.m_ixDivs = 2;
    effect.m_iyDivs = 2;
    effect.m_colBorder = RGB(0, 255, 0);
    effect.m_BorderWidthPcent = 2.0;
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(applied.At(50, 1), RGB(0, 255, 0));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(CompositeImageTest, DivisionsFromCodeAreKeptInRange)
{
    const CDADC picture(30, 30, RGB(200, 100, 50));
    effect.m_ixDivs = 0;
    effect.m_iyDivs = -3;
    const AppliedEffect applied(effect, picture, 1);
    EXPECT_TRUE(applied.ok);
}

TEST_F(CompositeImageTest, TheShadowFadesBelowAndRightOfEachPrint)
{
    const CDADC picture(100, 100, RGB(255, 255, 255));
    effect.m_ixDivs = 2;
    effect.m_iyDivs = 2;
    effect.m_Bkg.m_Col1 = effect.m_Bkg.m_Col2 = RGB(255, 255, 255);
    effect.m_ShadowWidthPcent = 5.0;  // 7 pixels of a 141-pixel diagonal
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    // In the gap right of the first print (x 0..48), half way down it: the
    // shadow's dark edge at half strength at most; the print itself white.
    const int near = GetRValue(applied.At(49, 25));
    EXPECT_LT(near, 255);
    EXPECT_GE(near, 127);
    EXPECT_EQ(applied.At(48, 25), RGB(255, 255, 255));
    // The last print's shadow fades out towards the picture's edge.
    const AppliedEffect wide(effect, CDADC(100, 100, RGB(255, 255, 255)), 2);
    EXPECT_LT(GetRValue(wide.At(198, 50)), GetRValue(wide.At(199, 50)));
}
