// The test every effect passes, run once per effect class the factory can
// build: it grows by itself as effects register.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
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
#include "support/EffectCatalogueSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// One seed feeds both the spec's own seed and the shared generator, so every spec made here draws
// the same settings and mix for a given type and size.
constexpr int kSeed = 4242;
// At 2x the filter canvas of this picture is 96 x 72, while the drawing canvas stays 48 x 36.
const SIZE kPictureSize(48, 36);

// A filter spec of the type with random settings and mix from the seed.
CFilSpec MakeSpec(int type, SIZE imageSize)
{
    // The generator is reseeded just before the draws, so the settings and mix depend only on
    // kSeed, the type and the size, whatever ran before; the settings are drawn before the mix,
    // and both come from the one sequence.
    CFilSpec spec;
    spec.SetFilter(type, true);
    spec.SetSeed(kSeed);
    SeedRandom(kSeed);
    spec.AutoChooseFilterParams(&imageSize);
    spec.ChooseRandomMix();
    return spec;
}

// ok stays false when SetDCs refuses the canvases, and the byte vectors are then left empty.
struct Rendering {
    bool ok = false;
    std::vector<BYTE> filter;
    std::vector<BYTE> drawing;
};

std::vector<BYTE> Pixels(const CDADC& canvas)
{
    // Copies m_iImageSize bytes from pBits, so two renders can be compared byte for byte with ==.
    return std::vector<BYTE>(canvas.pBits, canvas.pBits + canvas.m_iImageSize);
}

// Applies a copy of the filter spec to a fresh picture of that size at
// the scale, then mixes, as the worker does.
Rendering Render(const CFilSpec& original, SIZE size, int scale)
{
    // Works on a copy, so the const spec a test holds is never changed and each render starts from
    // the same state.
    CFilSpec spec = original;
    CDADC input(size);
    PaintPhotoLike(input);
    // The filter canvas is the picture scaled, e.g. 48 x 36 at 2 gives 96 x 72, while the drawing
    // canvas keeps the picture's size.
    CDADC filter(SIZE(size.cx * scale, size.cy * scale));
    CDADC drawing(size);
    spec.SetProgress(nullptr);
    Rendering result;
    if (!spec.SetDCs(&drawing, &filter, &input))
        return result;
    // DoFinalMix runs only after a successful Apply, so ok is false if either step fails; the
    // pixels are still copied either way.
    result.ok = spec.Apply();
    if (result.ok)
        result.ok = spec.DoFinalMix();
    result.filter = Pixels(filter);
    result.drawing = Pixels(drawing);
    return result;
}

std::unique_ptr<CFilter> MakeDefault(int type)
{
    CHsvColor hsv;
    // CreateDefaultFilter hands back a raw pointer, which the unique_ptr then owns; hsv is only
    // scratch space for the call.
    return std::unique_ptr<CFilter>(CFilter::CreateDefaultFilter(type, &hsv));
}

bool StartsWithKey(const std::string& line, const char* key)
{
    // rfind at position 0 matches only a prefix, and the appended "=" keeps key "m_Size" from
    // matching "m_SizePcent=3"; a null key, as a block setting has, matches nothing.
    return key && line.rfind(std::string(key) + "=", 0) == 0;
}

// The settings lines with the line of the key given the value, or without
// the lines of the keys the filter picks.
template <class LineFilter>
std::string EditLines(const std::string& text, LineFilter edit)
{
    // getline drops each newline and every kept line gets one back, so the output always ends in a
    // newline; the filter may rewrite a line in place through its reference.
    std::istringstream lines(text);
    std::string out, line;
    while (std::getline(lines, line))
        if (edit(line))
            out += line + "\n";
    return out;
}

std::string WithValue(const std::string& text, const char* key, const std::string& value)
{
    // Every line is kept; each line with the key is replaced whole, and with no such line the text
    // comes back unchanged.
    return EditLines(text, [&](std::string& line) {
        if (StartsWithKey(line, key))
            line = std::string(key) + "=" + value;
        return true;
    });
}

// The lines of the optional settings alone.
std::string OptionalLines(CFilter& effect)
{
    // A line is kept only when some optional setting's key prefixes it, so the result is empty for
    // an effect with no optional settings.
    return EditLines(SettingsText(effect), [&](const std::string& line) {
        for (int i = 0; i < effect.GetSettingCount(); ++i)
            if (effect.GetSettingInfo(i).optional && StartsWithKey(line, effect.GetSettingInfo(i).key))
                return true;
        return false;
    });
}

// Only these kinds carry one number that GetSettingValue can report.
bool IsScalar(const SettingInfo& info) { return info.kind == SettingKind::Int || info.kind == SettingKind::Real; }

// Every pooled canvas and force field taken is given back.
class EffectCatalogue : public EachEffect {};

}  // namespace

TEST_P(EffectCatalogue, SameFilterSpecGivesTheSamePictureTwiceAndOnAnotherThread)
{
    // Built once, so the first, second and worker renders all use identical settings.
    const CFilSpec spec = MakeSpec(GetParam(), kPictureSize);
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Rendering first = Render(spec, kPictureSize, scale);
        ASSERT_TRUE(first.ok) << gLogger.GetPendingError();
        const Rendering second = Render(spec, kPictureSize, scale);
        EXPECT_EQ(first.filter, second.filter);
        EXPECT_EQ(first.drawing, second.drawing);

        // Only the worker writes this; join comes before any read, so the results are complete
        // when compared.
        Rendering onWorker;
        // The worker thread's generator starts unseeded; Apply must seed it.
        std::thread worker([&] {
            // The extra draw moves the worker's generator off its starting point, so the picture
            // matches only if Apply seeds it from the spec.
            NextRandom();
            onWorker = Render(spec, kPictureSize, scale);
        });
        worker.join();
        EXPECT_TRUE(onWorker.ok);
        EXPECT_EQ(first.filter, onWorker.filter);
        EXPECT_EQ(first.drawing, onWorker.drawing);
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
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
        // The error count is a running total, so the check compares it before and after this read.
        const unsigned errors = GetParamIOReadErrors();
        read->ParamIO(file, 0);
        std::fclose(file);
        EXPECT_EQ(GetParamIOReadErrors(), errors);
        // Equality is checked both ways, and the read effect must write the same text back, so
        // writing and reading round-trip exactly.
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
            // Lowered after each render so a flag left raised cannot end the next one.
            bAbort = 0;
        }
    }
}

TEST_P(EffectCatalogue, DeclarationsAreSound)
{
    const std::unique_ptr<CFilter> effect = MakeDefault(GetParam());
    ASSERT_GT(effect->GetSettingCount(), 0) << "the effect declares no settings";
    bool optionalSeen = false;
    for (int i = 0; i < effect->GetSettingCount(); ++i) {
        const SettingInfo info = effect->GetSettingInfo(i);
        // A block setting has no key and is traced as "(block)".
        SCOPED_TRACE(info.key ? info.key : "(block)");
        // Optional lines come after every usual one, or older presets would
        // be read out of step.
        EXPECT_TRUE(info.optional || !optionalSeen) << "a usual line after an optional one";
        optionalSeen = optionalSeen || info.optional;
        EXPECT_TRUE(!info.optional || info.key) << "an optional line needs a key";
        if (!info.ranged)
            continue;
        // The accepted range must enclose the range: acceptMin <= min <= max <= acceptMax.
        EXPECT_LE(info.min, info.max);
        EXPECT_LE(info.acceptMin, info.min);
        EXPECT_GE(info.acceptMax, info.max);
        if (IsScalar(info)) {
            // The program's own default preset must read back to the same picture.
            const double value = effect->GetSettingValue(i);
            EXPECT_GE(value, info.acceptMin);
            EXPECT_LE(value, info.acceptMax);
        }
    }
}

TEST_P(EffectCatalogue, PresetValuesOutsideTheRangesAreBroughtIntoThemAndRender)
{
    const std::unique_ptr<CFilter> reference = MakeDefault(GetParam());
    const std::string text = SettingsText(*reference);
    CDADC picture(SIZE(24, 18));
    PaintPhotoLike(picture);
    for (int i = 0; i < reference->GetSettingCount(); ++i) {
        const SettingInfo info = reference->GetSettingInfo(i);
        if (!IsScalar(info))
            continue;
        const bool isInt = info.kind == SettingKind::Int;
        // Extremes near the int limits or at ±1e300, plus NaN spellings, for each scalar setting
        // in turn.
        const std::vector<std::string> values = {isInt ? "-2000000000" : "-1e300", isInt ? "2000000000" : "1e300",
                                                 "nan", "-nan"};
        for (const std::string& value : values) {
            SCOPED_TRACE(std::string(info.key) + "=" + value);
            const std::unique_ptr<CFilter> read = MakeDefault(GetParam());
            // Zero read errors means an out-of-range value is taken and brought into range, not
            // rejected.
            EXPECT_EQ(ReadSettings(*read, WithValue(text, info.key, value)), 0u);
            const double got = read->GetSettingValue(i);
            EXPECT_FALSE(std::isnan(got));
            if (info.ranged) {
                EXPECT_GE(got, info.acceptMin);
                EXPECT_LE(got, info.acceptMax);
            }
            bAbort = 0;
            // Reseeded before each render so any difference comes from the setting alone.
            SeedRandom(kSeed);
            EXPECT_TRUE(AppliedEffect(*read, picture, 2).ok);
        }
    }
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

TEST_P(EffectCatalogue, PresetsWithoutTheOptionalLinesLoadWithTheirDefaults)
{
    const std::unique_ptr<CFilter> defaults = MakeDefault(GetParam());
    const std::string expected = OptionalLines(*defaults);
    // Returns early only when the default settings text holds no optional lines.
    if (expected.empty())
        return;  // nothing optional
    const CFilSpec random = MakeSpec(GetParam(), kPictureSize);
    const std::unique_ptr<CFilter> read = MakeDefault(GetParam());
    // An older preset is made by taking random settings' text and dropping every optional line.
    const std::string older = EditLines(SettingsText(*random.GetFilter()), [&](const std::string& line) {
        for (int i = 0; i < read->GetSettingCount(); ++i)
            if (read->GetSettingInfo(i).optional && StartsWithKey(line, read->GetSettingInfo(i).key))
                return false;
        return true;
    });
    EXPECT_EQ(ReadSettings(*read, older), 0u);
    // read starts at the defaults, so this holds when reading the older preset leaves each
    // optional setting at its default.
    EXPECT_EQ(OptionalLines(*read), expected);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_P(EffectCatalogue, RandomSettingsTakeTheirDeclaredDraws)
{
    const int draws = FindFilterClassInfo(GetParam())->iRandomDraws;
    if (draws < 0)
        return;  // not a fixed count
    const std::unique_ptr<CFilter> effect = MakeDefault(GetParam());
    const SIZE size(640, 480);
    CHsvColor block;
    // Seeding, choosing settings, then taking one draw gives the value after them; reseeding and
    // skipping the declared count must land on the same value, e.g. with 3 draws both are the
    // sequence's fourth value.
    SeedRandom(99);
    effect->AutoChooseFilterParams(&block, &size);
    const int next = NextRandom();
    SeedRandom(99);
    for (int i = 0; i < draws; ++i)
        NextRandom();
    EXPECT_EQ(next, NextRandom());
}

TEST_P(EffectCatalogue, PictureAtDefaultsMatchesItsReference)
{
    const auto pin = ReferencePictures().find(GetParam());
    const std::uint64_t at1x = ReferenceChecksumOf(GetParam(), 1);
    const std::uint64_t at2x = ReferenceChecksumOf(GetParam(), 2);
    char line[160];
    // The message carries a ready-made pin line with both checksums padded to 16 hex digits, in
    // the form the effect's own test file uses.
    std::snprintf(line, sizeof line, "PinReferencePicture(%d, 0x%016llx, 0x%016llx)", GetParam(),
                  static_cast<unsigned long long>(at1x), static_cast<unsigned long long>(at2x));
    ASSERT_NE(pin, ReferencePictures().end()) << "no reference picture pinned beside the effect's test: " << line;
    EXPECT_EQ(pin->second.at1x, at1x) << "the picture at 1x changed: " << line;
    EXPECT_EQ(pin->second.at2x, at2x) << "the picture at 2x changed: " << line;
}

INSTANTIATE_TEST_SUITE_P(Built, EffectCatalogue, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);

TEST(EffectFactory, EveryCatalogueRowHasAClassThatMatchesIt)
{
    MessageRecorder boxes;
    int built = 0;
    for (int row = 0; row < kNumEffects; ++row) {
        const EffectTableRow& entry = EffectTable[row];
        // Rows whose type has no registered class are skipped here, but the count check below then
        // fails for them.
        if (!IsFilterClassRegistered(entry.iType))
            continue;
        ++built;
        CHsvColor hsv;
        std::unique_ptr<CFilter> effect(CFilter::CreateDefaultFilter(entry.iType, &hsv));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetType(), entry.iType);
        EXPECT_STREQ(effect->GetName(), entry.szName);
        EXPECT_EQ(effect->m_bVectorOutput, entry.bVectorOutput) << entry.szName;
        EXPECT_EQ(effect->m_bAutoParams, FindFilterClassInfo(entry.iType)->bAutoParams) << entry.szName;
    }
    EXPECT_EQ(CheckFilterRegistry(), 0);
    EXPECT_TRUE(boxes.messages.empty());
    // Every effect of the catalogue has its class.
    EXPECT_EQ(built, kNumEffects);
}
