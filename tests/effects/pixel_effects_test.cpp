// What the effects that compute one colour per input pixel share: at 2x
// they draw the 1x picture in 2 x 2 blocks; their random settings take
// exactly the draws their specification gives; a preset's settings are
// brought into the dialog's ranges.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/BathGlass.h"
#include "effects/Blur.h"
#include "effects/Blur2.h"
#include "effects/HSVBlur.h"
#include "effects/Underwater.h"
#include "engine/EffectTable.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

// The effects, with how many random numbers their settings take.
const struct {
    int type;
    int draws;
} kPixelEffects[] = {
    {CBlur::kType, 1},
    {CHSVBlur::kType, 5},
    {CBathGlass::kType, 2},
    {CBlur2::kType, 2},
    {CUnderwater::kType, 6},
};

std::unique_ptr<CFilter> Make(int type)
{
    CHsvColor hsv;
    return std::unique_ptr<CFilter>(CFilter::CreateDefaultFilter(type, &hsv));
}

class PixelEffects : public ::testing::Test {
protected:
    PixelEffects() { bAbort = 0; }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(PixelEffects, AtTwiceTheSizeEachPixelBecomesABlock)
{
    CDADC picture(SIZE(37, 23));
    PaintPhotoLike(picture);
    for (const auto& e : kPixelEffects) {
        SCOPED_TRACE(GetFilterNameFromType(e.type));
        const std::unique_ptr<CFilter> effect = Make(e.type);
        const AppliedEffect once(*effect, picture, 1);
        const AppliedEffect twice(*effect, picture, 2);
        ASSERT_TRUE(once.ok && twice.ok);
        int wrong = 0;
        for (int y = 0; y < 2 * picture.Height(); ++y)
            for (int x = 0; x < 2 * picture.Width(); ++x)
                wrong += twice.At(x, y) != once.At(x / 2, y / 2);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(PixelEffects, RandomSettingsTakeExactlyTheirDrawsAndLeaveTheBlock)
{
    const SIZE size(640, 480);
    for (const auto& e : kPixelEffects) {
        SCOPED_TRACE(GetFilterNameFromType(e.type));
        const std::unique_ptr<CFilter> effect = Make(e.type);
        CHsvColor block(30.0, 0.5, 0.25, 3);
        const CHsvColor before = block;
        SeedRandom(99);
        effect->AutoChooseFilterParams(&block, &size);
        const int next = NextRandom();
        SeedRandom(99);
        for (int i = 0; i < e.draws; ++i)
            NextRandom();
        EXPECT_EQ(next, NextRandom());
        EXPECT_EQ(block, before);
    }
}

TEST_F(PixelEffects, PresetSettingsAreBroughtIntoTheDialogsRanges)
{
    CBlur blur;
    ReadSettings(blur, "m_RadiusPcent=-4\n");
    EXPECT_EQ(blur.m_RadiusPcent, CBlur::kMinRadiusPcent);
    ReadSettings(blur, "m_RadiusPcent=1e300\n");
    EXPECT_EQ(blur.m_RadiusPcent, CBlur::kMaxRadiusPcent);

    CHSVBlur hsv;
    ReadSettings(hsv, "m_RadiusPcent=0\nm_HuePcent=-1\nm_ValPcent=250\nm_SatPcent=101\n");
    EXPECT_EQ(hsv.m_RadiusPcent, CHSVBlur::kMinRadiusPcent);
    EXPECT_EQ(hsv.m_HuePcent, 0.0);
    EXPECT_EQ(hsv.m_ValPcent, 100.0);
    EXPECT_EQ(hsv.m_SatPcent, 100.0);

    CBathGlass glass;
    ReadSettings(glass, "m_FeatureSizePcent=0\nm_eGlassType=7\n");
    EXPECT_EQ(glass.m_FeatureSizePcent, CBathGlass::kMinFeatureSizePcent);
    EXPECT_EQ(glass.m_eGlassType, GLASS_SQUARE);
    ReadSettings(glass, "m_FeatureSizePcent=99\nm_eGlassType=-2\n");
    EXPECT_EQ(glass.m_FeatureSizePcent, CBathGlass::kMaxFeatureSizePcent);
    EXPECT_EQ(glass.m_eGlassType, GLASS_HORIZONTAL);

    CBlur2 split;
    ReadSettings(split, "m_RadiusPcent=26\nm_iNumSplits=2000000000\n");
    EXPECT_EQ(split.m_RadiusPcent, CBlur2::kMaxRadiusPcent);
    EXPECT_EQ(split.m_iNumSplits, CBlur2::kMaxSplits);
    ReadSettings(split, "m_RadiusPcent=-1\nm_iNumSplits=0\n");
    EXPECT_EQ(split.m_RadiusPcent, CBlur2::kMinRadiusPcent);
    EXPECT_EQ(split.m_iNumSplits, CBlur2::kMinSplits);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(PixelEffects, SettingsOutsideTheRangesSetInCodeStillRender)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    CBlur blur;
    CHSVBlur hsv;
    CBathGlass glass;
    CBlur2 split;
    blur.m_RadiusPcent = hsv.m_RadiusPcent = 1e9;
    glass.m_FeatureSizePcent = 1e12;
    split.m_iNumSplits = 0;
    split.m_RadiusPcent = -1e12;
    for (CFilter* effect : std::initializer_list<CFilter*>{&blur, &hsv, &glass, &split}) {
        SCOPED_TRACE(effect->GetName());
        EXPECT_TRUE(AppliedEffect(*effect, picture, 2).ok);
    }
}
