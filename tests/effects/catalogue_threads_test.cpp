// Every effect draws the same picture whatever the number of threads its
// pixel passes are split over: rendered with one band thread and with
// several (more than the machine may have), on a picture tall enough for
// the passes to split into many bands, at 1x and 2x, at its defaults and
// at random settings with a random mix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/BuiltEffects.h"
#include "support/EffectCatalogueSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

constexpr int kSeed = 4242;
constexpr int kManyThreads = 5;
const SIZE kPictureSize(200, 150);

CFilSpec MakeSpec(int type, bool randomSettings)
{
    CFilSpec spec;
    spec.SetFilter(type, randomSettings);
    spec.SetSeed(kSeed);
    if (randomSettings) {
        SeedRandom(kSeed);
        SIZE size = kPictureSize;
        spec.AutoChooseFilterParams(&size);
        spec.ChooseRandomMix();
    }
    return spec;
}

struct Checksums {
    bool ok = false;
    std::uint64_t filter = 0;
    std::uint64_t drawing = 0;
    bool operator==(const Checksums&) const = default;
};

// Applies a copy of the filter spec and mixes, as the worker does, with the pool
// holding the given number of threads.
Checksums RenderWith(int threads, const CFilSpec& original, int scale)
{
    SetBandThreadCount(threads);
    CFilSpec spec = original;
    CDADC input(kPictureSize);
    PaintPhotoLike(input);
    CDADC filter(SIZE(kPictureSize.cx * scale, kPictureSize.cy * scale));
    CDADC drawing(kPictureSize);
    ProgressValue progress{0};
    spec.SetProgress(&progress);
    Checksums sums;
    if (!spec.SetDCs(&drawing, &filter, &input))
        return sums;
    sums.ok = spec.Apply() && spec.DoFinalMix();
    sums.filter = PictureChecksum(filter);
    sums.drawing = PictureChecksum(drawing);
    return sums;
}

// The shared checks, with the band pool back at one thread per core.
class EffectThreads : public EachEffect {
protected:
    void TearDown() override
    {
        SetBandThreadCount(0);
        EachEffect::TearDown();
    }
};

}  // namespace

TEST_P(EffectThreads, PictureIsTheSameForOneThreadAndForSeveral)
{
    for (bool randomSettings : {false, true}) {
        const CFilSpec spec = MakeSpec(GetParam(), randomSettings);
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(randomSettings ? "random settings" : "defaults") + ", scale " +
                         std::to_string(scale));
            const Checksums single = RenderWith(1, spec, scale);
            ASSERT_TRUE(single.ok) << gLogger.GetPendingError();
            EXPECT_EQ(RenderWith(kManyThreads, spec, scale), single);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, EffectThreads, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);
