// What the effects that compute one colour per input pixel share (those
// whose class declares kPixelEffect): at 2x they draw the 1x picture in
// 2 x 2 blocks; their random settings leave the render settings' HSV block
// alone; settings set in code far outside their ranges still render.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

// Collects the effect type numbers whose class info marks them as pixel effects; types with no
// class info are skipped.
std::vector<int> PixelEffectTypes()
{
    std::vector<int> types;
    for (int type = 0; type < kNumEffects; ++type)
        if (const FilterClassInfo* info = FindFilterClassInfo(type); info && info->bPixelEffect)
            types.push_back(type);
    return types;
}

// Creates the default filter for a type through the factory; the HSV block is a throwaway, and the
// unique_ptr owns the result.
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
    // Guards against an empty list, which would let every loop below pass without testing
    // anything.
    ASSERT_FALSE(PixelEffectTypes().empty());
    for (int type : PixelEffectTypes()) {
        SCOPED_TRACE(GetFilterNameFromType(type));
        const std::unique_ptr<CFilter> effect = Make(type);
        // The odd size 37 x 23 means a block must not be lost at the right or bottom edge.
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

TEST_F(PixelEffects, RandomSettingsLeaveTheBlock)
{
    const SIZE size(640, 480);
    for (int type : PixelEffectTypes()) {
        SCOPED_TRACE(GetFilterNameFromType(type));
        const std::unique_ptr<CFilter> effect = Make(type);
        // Distinct hue, saturation, value and count, so a change to any of them shows; the fixed
        // seed makes each run repeat.
        CHsvColor block(30.0, 0.5, 0.25, 3);
        const CHsvColor before = block;
        SeedRandom(99);
        effect->AutoChooseFilterParams(&block, &size);
        EXPECT_EQ(block, before);
    }
}

TEST_F(PixelEffects, SettingsFarOutsideTheirRangesSetInCodeStillRender)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    for (int type : PixelEffectTypes()) {
        const std::unique_ptr<CFilter> probe = Make(type);
        // Only ranged integer and real settings are pushed to the extremes; all other kinds are
        // skipped.
        for (int i = 0; i < probe->GetSettingCount(); ++i) {
            const SettingInfo info = probe->GetSettingInfo(i);
            if (!info.ranged || (info.kind != SettingKind::Int && info.kind != SettingKind::Real))
                continue;
            for (double value : {-1e9, 1e9}) {
                SCOPED_TRACE(std::string(GetFilterNameFromType(type)) + " " + info.key + "=" + std::to_string(value));
                // A fresh effect for each extreme, so only one setting is out of range at a time.
                const std::unique_ptr<CFilter> effect = Make(type);
                effect->SetSettingValue(i, value);
                EXPECT_TRUE(AppliedEffect(*effect, picture, 2).ok);
            }
        }
    }
}
