// Relief Map: heights kept in order when read, the classification at its
// bounds, and shading where the plain/hill weight has no span.
#include <gtest/gtest.h>

#include "effects/Relief.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CRelief::kType, 0xc8cff48507ead207, 0x2191fa22c86ae063);

class ReliefTest : public ::testing::Test {
protected:
    ReliefTest() { bAbort = 0; }
    ~ReliefTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// Columns of the given greys, with a black and a white column at the right
// so that the intensity map keeps every grey as it is.
CDADC GreyColumns(std::initializer_list<int> greys, int height = 4)
{
    CDADC picture(static_cast<int>(greys.size()) + 2, height, RGB(0, 0, 0));
    int x = 0;
    for (int g : greys) {
        for (int y = 0; y < height; ++y)
            picture.m_pDC->SetPixelV(x, y, RGB(g, g, g));
        ++x;
    }
    for (int y = 0; y < height; ++y)
        picture.m_pDC->SetPixelV(x + 1, y, RGB(255, 255, 255));
    return picture;
}

}  // namespace

TEST_F(ReliefTest, HeightsReadOutOfOrderAreSorted)
{
    CRelief read;
    EXPECT_EQ(ReadSettings(read, "m_bContours=0\nm_bNumbered=0\nm_colBarren=225 193 064\nm_colPlain=117 215 106\n"
                                 "m_colHill=117 215 106\nm_colSnow=255 255 255\nm_colWater=058 207 224\n"
                                 "m_iBarrenStart=40\nm_iHillStart=300\nm_iSeaLevel=90\nm_iSnowLine=-5\n"),
              0u);
    EXPECT_EQ(read.m_iSeaLevel, 0);
    EXPECT_EQ(read.m_iHillStart, 40);
    EXPECT_EQ(read.m_iBarrenStart, 90);
    EXPECT_EQ(read.m_iSnowLine, 255);
}

TEST_F(ReliefTest, EveryHeightReportsTheRange0To255)
{
    // The heights are the effect's only integer settings.
    const CRelief relief;
    int heights = 0;
    for (int i = 0; i < relief.GetSettingCount(); ++i) {
        const SettingInfo info = relief.GetSettingInfo(i);
        if (info.kind != SettingKind::Int)
            continue;
        ++heights;
        SCOPED_TRACE(info.key);
        EXPECT_TRUE(info.ranged);
        EXPECT_EQ(info.min, 0.0);
        EXPECT_EQ(info.max, 255.0);
    }
    EXPECT_EQ(heights, 4);
}

TEST_F(ReliefTest, OneHeightForAllGivesWaterRockAndSnow)
{
    CRelief effect;
    effect.m_iSeaLevel = effect.m_iHillStart = effect.m_iBarrenStart = effect.m_iSnowLine = 100;
    effect.m_colSnow = RGB(250, 250, 250);
    const CDADC picture = GreyColumns({99, 100, 101});
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(0, 2 * scale), effect.m_colWater);
        EXPECT_EQ(applied.At(2 * scale, 2 * scale), effect.m_colSnow);
        // Rock is varied at random around its colour, never water or snow.
        const COLORREF rock = applied.At(scale, 2 * scale);
        EXPECT_NE(rock, effect.m_colWater);
        EXPECT_NE(rock, effect.m_colSnow);
        EXPECT_GT(GetRValue(rock), GetBValue(rock));
    }
}

TEST_F(ReliefTest, AllBelowTheSeaIsPlainWater)
{
    CRelief effect;
    effect.m_iSeaLevel = effect.m_iHillStart = effect.m_iBarrenStart = effect.m_iSnowLine = 255;
    const CDADC picture = GreyColumns({10, 128, 200});
    const AppliedEffect applied(effect, picture, 2);
    ASSERT_TRUE(applied.ok);
    for (int x = 0; x < applied.filter.Width() - 2; ++x)
        for (int y = 0; y < applied.filter.Height(); ++y)
            ASSERT_EQ(applied.At(x, y), effect.m_colWater) << x << "," << y;
}

TEST_F(ReliefTest, HillBelowAHigherPixelIsShadedWhenTheWeightHasNoSpan)
{
    // Sea, hill and rock at 100 leave the plain/hill weight 0/0 at height
    // 100; such a pixel is shaded fully: darker by (100 - 120) * 6 / 255.
    CRelief effect;
    effect.m_iSeaLevel = effect.m_iHillStart = effect.m_iBarrenStart = 100;
    effect.m_iSnowLine = 250;
    effect.m_colHill = RGB(200, 200, 200);
    CDADC picture(3, 2, RGB(0, 0, 0));
    picture.m_pDC->SetPixelV(0, 0, RGB(120, 120, 120));
    picture.m_pDC->SetPixelV(0, 1, RGB(100, 100, 100));
    picture.m_pDC->SetPixelV(2, 0, RGB(255, 255, 255));
    const AppliedEffect applied(effect, picture);
    ASSERT_TRUE(applied.ok);
    const COLORREF shaded = applied.At(0, 1);
    const double expected = 200 * (1.0 - 20 * 6.0 / 255.0);  // about 106
    EXPECT_NEAR(GetGValue(shaded), expected, 25);
}
