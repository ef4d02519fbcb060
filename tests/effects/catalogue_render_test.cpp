// The test every effect passes, run once per effect class the factory can
// build: it grows by itself as effects register.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/EffectTable.h"
#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/ParamIO.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

constexpr int kSeed = 4242;
// The one effect whose constructor forbids automatic settings.
constexpr int kWebFaderType = 127;
const SIZE kPictureSize(48, 36);

std::vector<int> BuiltTypes()
{
    std::vector<int> types;
    for (int type = 0; type < kNumEffects; ++type)
        if (IsFilterClassRegistered(type))
            types.push_back(type);
    return types;
}

std::string TestNameOf(const ::testing::TestParamInfo<int>& info)
{
    std::string name;
    for (const char* c = GetFilterNameFromType(info.param); *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + "_" + std::to_string(info.param);
}

// A specification of the type with random settings and mix from the seed.
CFilSpec MakeSpec(int type, SIZE imageSize)
{
    CFilSpec spec;
    spec.SetFilter(type, true);
    spec.SetSeed(kSeed);
    SeedRandom(kSeed);
    spec.AutoChooseFilterParams(&imageSize);
    spec.ChooseRandomMix();
    return spec;
}

struct Rendering {
    bool ok = false;
    std::vector<BYTE> filter;
    std::vector<BYTE> drawing;
};

std::vector<BYTE> Pixels(const CDADC& canvas)
{
    return std::vector<BYTE>(canvas.pBits, canvas.pBits + canvas.m_iImageSize);
}

// Applies a copy of the specification to a fresh picture of that size at
// the scale, then mixes, as the worker does.
Rendering Render(const CFilSpec& original, SIZE size, int scale)
{
    CFilSpec spec = original;
    CDADC input(size);
    PaintPhotoLike(input);
    CDADC filter(SIZE(size.cx * scale, size.cy * scale));
    CDADC drawing(size);
    spec.SetProgress(nullptr);
    Rendering result;
    if (!spec.SetDCs(&drawing, &filter, &input))
        return result;
    result.ok = spec.Apply();
    if (result.ok)
        result.ok = spec.DoFinalMix();
    result.filter = Pixels(filter);
    result.drawing = Pixels(drawing);
    return result;
}

class EffectCatalogue : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        bAbort = 0;
        canvasesBefore = GetDadcPool().CountInUse();
        fieldsBefore = GetForceFieldPool().CountInUse();
    }
    void TearDown() override
    {
        bAbort = 0;
        EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "a pooled canvas was not given back";
        EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "a force field was not given back";
    }
    MessageRecorder boxes;
    int canvasesBefore = 0;
    int fieldsBefore = 0;
};

}  // namespace

TEST_P(EffectCatalogue, SameSpecificationGivesTheSamePictureTwiceAndOnAnotherThread)
{
    const CFilSpec spec = MakeSpec(GetParam(), kPictureSize);
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Rendering first = Render(spec, kPictureSize, scale);
        ASSERT_TRUE(first.ok) << gLogger.GetPendingError();
        const Rendering second = Render(spec, kPictureSize, scale);
        EXPECT_EQ(first.filter, second.filter);
        EXPECT_EQ(first.drawing, second.drawing);

        Rendering onWorker;
        // The worker thread's generator starts unseeded; Apply must seed it.
        std::thread worker([&] {
            NextRandom();
            onWorker = Render(spec, kPictureSize, scale);
        });
        worker.join();
        EXPECT_TRUE(onWorker.ok);
        EXPECT_EQ(first.filter, onWorker.filter);
        EXPECT_EQ(first.drawing, onWorker.drawing);
    }
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

TEST_P(EffectCatalogue, SettingsLinesReadBackIntoAnEqualEffect)
{
    for (bool randomSettings : {false, true}) {
        CFilSpec spec;
        spec.SetFilter(GetParam(), true);
        if (randomSettings)
            spec = MakeSpec(GetParam(), kPictureSize);
        CFilter& written = *spec.GetFilter();
        const std::string text = SettingsText(written);

        CHsvColor hsv;
        std::unique_ptr<CFilter> read(CFilter::CreateDefaultFilter(GetParam(), &hsv));
        FILE* file = std::tmpfile();
        std::fputs(text.c_str(), file);
        std::rewind(file);
        const unsigned errors = GetParamIOReadErrors();
        read->ParamIO(file, 0);
        std::fclose(file);
        EXPECT_EQ(GetParamIOReadErrors(), errors);
        EXPECT_TRUE(read->IsEqual(&written)) << text;
        EXPECT_TRUE(written.IsEqual(read.get()));
        EXPECT_EQ(SettingsText(*read), text);
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_P(EffectCatalogue, RandomSettingsAreReproducibleFromTheSeed)
{
    const CFilSpec first = MakeSpec(GetParam(), kPictureSize);
    const CFilSpec second = MakeSpec(GetParam(), kPictureSize);
    EXPECT_TRUE(first.GetFilter()->IsEqual(second.GetFilter()));
    EXPECT_EQ(first.m_HsvColor, second.m_HsvColor);
    EXPECT_EQ(first.m_MixSpec, second.m_MixSpec);
    // A clone is equal too, and keeps both flags.
    std::unique_ptr<CFilter> clone(first.GetFilter()->Clone());
    EXPECT_TRUE(clone->IsEqual(first.GetFilter()));
    EXPECT_EQ(clone->GetType(), GetParam());
    EXPECT_EQ(clone->m_bAutoParams, first.GetFilter()->m_bAutoParams);
    EXPECT_EQ(clone->m_bVectorOutput, first.GetFilter()->m_bVectorOutput);
}

TEST_P(EffectCatalogue, RaisedAbortFlagEndsApplyWithFalse)
{
    const CFilSpec spec = MakeSpec(GetParam(), kPictureSize);
    CFilSpec copy = spec;
    CDADC input(kPictureSize);
    PaintPhotoLike(input);
    CDADC filter(SIZE(kPictureSize.cx * 2, kPictureSize.cy * 2));
    CDADC drawing(kPictureSize);
    copy.SetProgress(nullptr);
    ASSERT_TRUE(copy.SetDCs(&drawing, &filter, &input));
    bAbort = 1;
    EXPECT_FALSE(copy.Apply());
}

TEST_P(EffectCatalogue, TinyAndThinPicturesDoNotCrash)
{
    for (const SIZE size : {SIZE(1, 1), SIZE(2, 3), SIZE(3, 200), SIZE(200, 3)}) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy) + " at " + std::to_string(scale));
            const CFilSpec spec = MakeSpec(GetParam(), size);
            Render(spec, size, scale);
            bAbort = 0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, EffectCatalogue, ::testing::ValuesIn(BuiltTypes()), TestNameOf);

TEST(EffectFactory, EveryBuiltClassMatchesItsCatalogueRow)
{
    MessageRecorder boxes;
    int built = 0;
    for (int row = 0; row < kNumEffects; ++row) {
        const EffectTableRow& entry = EffectTable[row];
        if (!IsFilterClassRegistered(entry.iType))
            continue;
        ++built;
        CHsvColor hsv;
        std::unique_ptr<CFilter> effect(CFilter::CreateDefaultFilter(entry.iType, &hsv));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetType(), entry.iType);
        EXPECT_STREQ(effect->GetName(), entry.szName);
        EXPECT_EQ(effect->m_bVectorOutput, entry.bVectorOutput) << entry.szName;
        EXPECT_EQ(effect->m_bAutoParams, entry.iType != kWebFaderType) << entry.szName;
    }
    EXPECT_EQ(CheckFilterRegistry(), 0);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_GE(built, 1);
    // Not a failure: the effects not written yet take the factory's fallback.
    std::cout << "[ catalogue] " << built << " of " << kNumEffects << " effects built, " << kNumEffects - built
              << " not built yet\n";
    RecordProperty("effects_built", built);
    RecordProperty("effects_missing", kNumEffects - built);
}
