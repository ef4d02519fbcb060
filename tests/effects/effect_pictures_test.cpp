// With VARIST_EFFECT_PICTURES=<folder> set, keeps a picture of every effect
// the factory builds, drawn with its defaults on the photo-like picture at
// 1x, as <folder>/<type>-<name>.png to look at; the original beside them as
// original.png. Without the variable it does nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/DxfShapeFiles.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

TEST(EffectPictures, KeptForLookingAtOnRequest)
{
    const char* folder = std::getenv("VARIST_EFFECT_PICTURES");
    if (!folder)
        GTEST_SKIP() << "VARIST_EFFECT_PICTURES is not set";
    MessageRecorder boxes;
    // The shape effects draw the shapes the program ships.
    const ScopedDxfDir shapes(ShippedDxfDir());
    bAbort = 0;
    CDADC picture(SIZE(600, 400));
    PaintPhotoLike(picture);
    ASSERT_TRUE(picture.WriteImageFile(JoinPath(folder, "original.png").c_str()));
    for (int type = 0; type < kNumEffects; ++type) {
        if (!IsFilterClassRegistered(type))
            continue;
        CHsvColor hsv;
        std::unique_ptr<CFilter> effect(CFilter::CreateDefaultFilter(type, &hsv));
        std::string name = std::to_string(type) + "-";
        for (const char* c = effect->GetName(); *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        SeedRandom(4242);
        const AppliedEffect applied(*effect, picture);
        EXPECT_TRUE(applied.ok) << name;
        EXPECT_TRUE(applied.filter.WriteImageFile(JoinPath(folder, name + ".png").c_str())) << name;
    }
}
