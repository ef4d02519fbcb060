// Every effect on pictures one pixel across, a few pixels high or wide, at
// its defaults and at random settings: the work follows the picture's pixels,
// so these renders end at once (a grid whose rows grow with the picture's
// proportions shows here as a slow test). An effect may refuse a picture too
// small for it; it must end and give back what it took.
#include <gtest/gtest.h>

#include <string>

#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectCatalogueSupport.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"

namespace {

struct Case {
    SIZE size;
    int scale;
};

constexpr Case kCases[] = {
    {SIZE(3, 1000), 1}, {SIZE(3, 1000), 2}, {SIZE(1000, 3), 1}, {SIZE(1000, 3), 2}, {SIZE(1, 1), 1}, {SIZE(1, 1), 2},
};

// Defaults, then random settings from these seeds.
constexpr int kSeeds[] = {0, 11, 4242};

std::string Describe(const Case& c, int seed)
{
    return std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) + " at " + std::to_string(c.scale) + "x, " +
           (seed ? "random settings from seed " + std::to_string(seed) : std::string("defaults"));
}

class NarrowPictures : public EachEffect {};

}  // namespace

TEST_P(NarrowPictures, RenderAtDefaultsAndRandomSettings)
{
    for (const Case& c : kCases) {
        CDADC picture(c.size);
        PaintPhotoLike(picture);
        for (int seed : kSeeds) {
            SCOPED_TRACE(Describe(c, seed));
            const std::unique_ptr<CFilter> effect = MakeDefaultEffect(GetParam());
            if (seed) {
                CHsvColor hsv;
                SeedRandom(seed);
                effect->AutoChooseFilterParams(&hsv, &c.size);
            }
            SeedRandom(seed + 1);
            const AppliedEffect applied(*effect, picture, c.scale);
            bAbort = 0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, NarrowPictures, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);
