#include <gtest/gtest.h>

#include "effects/CrossStitch.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/MeanLevel.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CCrossStitch::kType, 0x72a1900278512aec, 0x3fd7dba83665f790);

constexpr COLORREF kCloth = RGB(0, 0, 0);

}  // namespace

// A thread width that truncates to 0 draws one-pixel lines: each cell's X
// reaches its corners, one pixel wide.
TEST(CrossStitchTest, AThinThreadIsOnePixelWide)
{
    CCrossStitch effect;
    effect.m_iNumXTiles = 4;  // 10-pixel cells on a 40 x 40 picture
    effect.m_kThreadWidth = 0.01;
    effect.m_Bkg.m_Col1 = kCloth;
    effect.m_Bkg.m_Col2 = kCloth;
    CDADC picture(40, 40, RGB(250, 250, 250));
    SeedRandom(3);
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    // Cell (0, 0) runs 0..10 (its right and bottom grown by one): threads
    // from (0, 0) to (11, 11) and from (0, 11) to (11, 0).
    EXPECT_NE(applied.At(5, 5) & 0xFFFFFF, kCloth);
    EXPECT_NE(applied.At(2, 2) & 0xFFFFFF, kCloth);
    EXPECT_NE(applied.At(3, 8) & 0xFFFFFF, kCloth);
    EXPECT_EQ(applied.At(5, 7) & 0xFFFFFF, kCloth);
    EXPECT_EQ(applied.At(3, 5) & 0xFFFFFF, kCloth);
}

// A thread thinner than the scale keeps its 1x thickness at 2x, so the
// picture keeps its brightness.
TEST(CrossStitchTest, TheDefaultsAreAsBrightAt2xAsAt1x)
{
    CDADC picture(SIZE(600, 400));
    PaintPhotoLike(picture);
    CCrossStitch effect;
    EXPECT_NEAR(MeanLevelAtScale(effect, picture, 2) / MeanLevelAtScale(effect, picture, 1), 1.0, 0.04);
}
