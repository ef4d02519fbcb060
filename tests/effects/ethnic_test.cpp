#include <gtest/gtest.h>

#include "effects/Ethnic.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CEthnic::kType, 0x337a182c5ba5a23d, 0xb4df7898508d4cbb);

}  // namespace

// Levels of the three patterns at a tile's corner, edge middles and centre.
TEST(EthnicTest, TileLevelsRiseFromTheEdgesToTheMiddle)
{
    const struct {
        int x, y, pattern, level;
    } cases[] = {
        {0, 0, CEthnic::kDiamond, 0},     {10, 10, CEthnic::kDiamond, 255},   {10, 0, CEthnic::kDiamond, 127},
        {0, 10, CEthnic::kRectangle, 0},  {10, 10, CEthnic::kRectangle, 255}, {5, 10, CEthnic::kRectangle, 127},
        {0, 0, CEthnic::kEllipse, 0},     {10, 10, CEthnic::kEllipse, 255},   {10, 10, 7, 127},
        {20, 20, CEthnic::kDiamond, 0},   // the far edge folds back to 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEthnic::TileLevel(c.x, c.y, 20, 20, c.pattern), c.level) << c.x << "," << c.y << " " << c.pattern;
    // A tile one pixel across is all edge instead of dividing by its half.
    EXPECT_EQ(CEthnic::TileLevel(0, 0, 1, 1, CEthnic::kDiamond), 0);
    EXPECT_EQ(CEthnic::TileLevel(0, 5, 1, 20, CEthnic::kRectangle), 0);
}

// More repeats than the picture has pixels (set in code; a preset keeps
// 1..10) still draws: every tile is at least one pixel.
TEST(EthnicTest, RepeatsBeyondThePictureStillDraw)
{
    CEthnic effect;
    effect.m_iNumXRepeats = 1000;
    effect.m_iNumYRepeats = 0;
    CDADC picture(SIZE(3, 200));
    PaintPhotoLike(picture);
    const AppliedEffect applied(effect, picture, 2);
    EXPECT_TRUE(applied.ok);
}

// At power 100 the bare pattern is coloured: a tile's corner takes palette
// entry 0, its centre entry 255 % 25.
TEST(EthnicTest, FullPowerGivesTheBarePattern)
{
    CEthnic effect;
    effect.m_iEthnicPcent = 100;
    effect.m_iNumXRepeats = 2;
    effect.m_iNumYRepeats = 2;
    CDADC picture(SIZE(40, 40));
    PaintPhotoLike(picture);
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(0, 0) & 0xFFFFFF, effect.m_Palette[0]);
    EXPECT_EQ(applied.At(30, 30) & 0xFFFFFF, effect.m_Palette[255 % 25]);
}
