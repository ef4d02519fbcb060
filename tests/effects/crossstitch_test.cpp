#include <gtest/gtest.h>

#include <string>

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

// A thread is its 1x stroke enlarged at 2x: at 0.19 % of the diagonal of
// 640 x 480 it is one pixel at 1x and was three (not two) at 2x, more than
// doubling the brightness over black cloth; a two-pixel thread (0.3 %) was
// a thinner share of the cloth at 2x.
TEST(CrossStitchTest, ThreadsOfAPixelOrMoreKeepTheBrightnessAt2x)
{
    CDADC picture(SIZE(640, 480));
    PaintPhotoLike(picture);
    auto expectSameLevel = [&](CCrossStitch& effect, const std::string& what) {
        EXPECT_NEAR(MeanLevelAtScale(effect, picture, 2) / MeanLevelAtScale(effect, picture, 1), 1.0, 0.04) << what;
    };
    for (double width : {0.19, 0.3, 1.0}) {
        CCrossStitch effect;
        effect.m_kThreadWidth = width;
        expectSameLevel(effect, "width " + std::to_string(width));
    }
    SeedRandom(5);
    for (int draw = 0; draw < 10; ++draw) {
        CCrossStitch effect;
        effect.AutoChooseFilterParams(nullptr, &picture.GetSize());
        expectSameLevel(effect, SettingsText(effect));
    }
}
