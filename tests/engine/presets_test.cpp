/*
 * Tests saving and restoring filter presets through CFilSpec: a default preset written when
 * missing and read back byte for byte, save-then-load giving an equal spec, names matching in any
 * case, and broken files or paths changing nothing and raising exactly one message. The fixture
 * points the app services' presets folder at a temporary directory and uninstalls the services
 * when destroyed. Unusual builds a spec whose values all differ from the defaults, so a restore
 * that fails but changes anything would show up when compared with a copy taken before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "effects/Sepia.h"
#include "engine/FilSpec.h"
#include "engine/Presets.h"
#include "imaging/AppServices.h"
#include "imaging/Random.h"
#include "support/TestSupport.h"

namespace {

// The exact bytes of a freshly written default preset. The reader expects the keys in this order
// (a wrong key is reported as "Expected X but got Y"), and reals are written right-aligned to a
// fixed width.
const char* const kFreshDefault =
    "Name=Sepia\n"
    "Seed=3\n"
    "HSV_Invert=0\n"
    "HSV_Hue=          0.000000000000\n"
    "HSV_Sat=          0.000000000000\n"
    "HSV_Val=          1.000000000000\n"
    "HSV_Smooth=0\n"
    "MIX_Sharp=49\n"
    "MIX_Margin=50\n"
    "MIX_Geom=0\n"
    "m_colFrame=253 240 210\n"
    "m_Colors=030 012 000,123 091 043,186 165 120,222 215 199,254 253 250,\n"
    "m_eFrameType=2\n"
    "m_FrameWidthPcent=          1.806000000000\n"
    "m_SmoothingPcent=         10.000000000000\n";

class PresetTest : public ::testing::Test {
protected:
    PresetTest()
    {
        services.m_csPresetsDir = dir.path().string();
        // Services are installed from a member, so the destructor installs nullptr in their place,
        // leaving no pointer to a destroyed object.
        InstallAppServices(&services);
    }
    ~PresetTest() override { InstallAppServices(nullptr); }

    void Write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps each "\n" as written, so the file matches the bytes the reader and
        // writer produce.
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }
    // A filter spec with settings that are not the defaults.
    static CFilSpec Unusual()
    {
        CFilSpec spec;
        // 102 is the type the name "Sepia" resolves to, as the case-insensitive name test checks.
        spec.SetFilter(102, true);
        // Seeding first makes the automatically chosen parameters the same on every run.
        SeedRandom(31);
        const SIZE size(300, 200);
        spec.AutoChooseFilterParams(&size);
        spec.SetSeed(-123456);
        spec.m_HsvColor.SetHsv(90.0, 0.25, 0.5);
        spec.m_HsvColor.m_iSmooth = -1;
        spec.m_HsvColor.m_bInvert = 1;
        spec.m_MixSpec.m_eMixGeom = MIX_RECTANGULAR_IN_OUT;
        spec.m_MixSpec.m_iSharp = 81;
        spec.m_MixSpec.m_iMargin = 7;
        return spec;
    }
    static void ExpectSame(const CFilSpec& a, const CFilSpec& b)
    {
        ASSERT_TRUE(a.GetFilter() && b.GetFilter());
        EXPECT_TRUE(a.GetFilter()->IsEqual(b.GetFilter()));
        EXPECT_EQ(a.GetSeed(), b.GetSeed());
        EXPECT_EQ(a.m_HsvColor, b.m_HsvColor);
        EXPECT_EQ(a.m_MixSpec, b.m_MixSpec);
    }

    MessageRecorder boxes;
    TempDir dir;
    CAppServices services;
};

}  // namespace

TEST_F(PresetTest, AMissingDefaultPresetIsWrittenFreshAndThenRead)
{
    CFilSpec spec;
    spec.RestoreDefaultPreset();
    EXPECT_TRUE(boxes.messages.empty());
    // A missing default file is written with exactly these bytes before being read.
    EXPECT_EQ(ReadWholeFile(dir.file("Default.var")), kFreshDefault);
    ASSERT_TRUE(spec.GetFilter());
    EXPECT_STREQ(spec.GetFilterName(), "Sepia");
    EXPECT_EQ(spec.GetSeed(), 3);
    EXPECT_EQ(spec.m_MixSpec.m_iSharp, 49);
    const auto& sepia = static_cast<const CSepia&>(*spec.GetFilter());
    EXPECT_EQ(sepia.m_eFrameType, FRAME_OVAL);
    EXPECT_EQ(sepia.m_Colors[2], RGB(186, 165, 120));

    // Written back, the same bytes.
    spec.SaveAsDefaultPreset();
    EXPECT_EQ(ReadWholeFile(dir.file("Default.var")), kFreshDefault);
}

TEST_F(PresetTest, SavedAndLoadedFilterSpecsAreEqual)
{
    const CFilSpec saved = Unusual();
    CFilSpec writer = saved;
    ASSERT_TRUE(writer.SavePreset(dir.file("mine.Var").c_str()));
    CFilSpec loaded;
    ASSERT_TRUE(loaded.RestorePreset(dir.file("mine.Var").c_str()));
    ExpectSame(loaded, saved);
    EXPECT_TRUE(loaded.GetFilter()->m_bAutoParams);
    EXPECT_TRUE(boxes.messages.empty());

    writer.SaveAsDefaultPreset();
    CFilSpec restored;
    restored.RestoreDefaultPreset();
    ExpectSame(restored, saved);
}

TEST_F(PresetTest, TheNameMatchesInAnyCase)
{
    std::string text = kFreshDefault;
    // The first 10 characters are "Name=Sepia"; replacing them changes only the name.
    text.replace(0, 10, "Name=sEPIA");
    Write("lower.Var", text);
    CFilSpec spec;
    EXPECT_TRUE(spec.RestorePreset(dir.file("lower.Var").c_str()));
    EXPECT_EQ(spec.GetFilterType(), 102);
}

TEST_F(PresetTest, APresetReadOnlyInPartChangesNothing)
{
    std::string text = kFreshDefault;
    text.replace(0, 10, "Name=Sparkly Unicorns");
    const std::string unknown = text;
    // Adding 11 skips "Name=Sepia\n", so a known effect name is followed by Sepia's keys.
    const std::string notBuilt = std::string("Name=Blur\n") + (kFreshDefault + 11);
    // The file stops just before m_eFrameType, leaving its last three keys missing.
    const std::string cut = std::string(kFreshDefault).substr(0, std::string(kFreshDefault).find("m_eFrameType"));
    std::string badKey = kFreshDefault;
    badKey.replace(badKey.find("MIX_Geom"), 8, "MIX_Gxom");
    struct Case {
        const char* label;
        std::string text;
        size_t messages;
    };
    const Case cases[] = {
        {"unknown effect", unknown, 1},
        {"effect not built", notBuilt, 1},
        {"cut short", cut, 1},
        {"wrong key", badKey, 1},
        {"empty", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MessageRecorder inner;
        Write("broken.Var", c.text);
        CFilSpec spec = Unusual();
        const CFilSpec before = spec;
        const CFilter* effect = spec.GetFilter();
        EXPECT_FALSE(spec.RestorePreset(dir.file("broken.Var").c_str()));
        // A failed restore keeps the very same filter object, not just an equal one.
        EXPECT_EQ(spec.GetFilter(), effect);
        ExpectSame(spec, before);
        if (c.messages > 0)
            EXPECT_EQ(inner.messages.size(), c.messages);
        else
            EXPECT_FALSE(inner.messages.empty());
    }
    // The unknown effect is named once, clearly.
    MessageRecorder inner;
    Write("broken.Var", unknown);
    CFilSpec spec;
    spec.RestorePreset(dir.file("broken.Var").c_str());
    ASSERT_EQ(inner.messages.size(), 1u);
    EXPECT_NE(inner.messages[0].text.find("<Sparkly Unicorns>"), std::string::npos);
}

TEST_F(PresetTest, AFileThatCannotBeOpenedChangesNothing)
{
    CFilSpec spec = Unusual();
    const CFilSpec before = spec;
    const std::string missing = dir.file("none.Var");
    EXPECT_FALSE(spec.RestorePreset(missing.c_str()));
    ExpectSame(spec, before);
    ASSERT_EQ(boxes.messages.size(), 1u);
    // Opening a missing file gives this exact message and nothing else.
    EXPECT_EQ(boxes.messages[0].text, "Can't load filter from\n" + missing + "\nthe file does not exist.");

    const std::string nowhere = dir.file("no/such/folder/x.Var");
    EXPECT_FALSE(spec.SavePreset(nowhere.c_str()));
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages.back().text, "Can't save filter\n<" + nowhere + ">:\nthe folder does not exist.");
    // A null filename is refused with a logged error message instead of a save.
    EXPECT_FALSE(spec.SavePreset(nullptr));
    EXPECT_NE(boxes.messages.back().text.find("***ERROR*** CFilSpec::SavePreset, but NULL filenamem_pFilter="),
              std::string::npos);
}

TEST_F(PresetTest, HandEditedValuesAreBroughtIntoRange)
{
    std::string text = kFreshDefault;
    auto edit = [&text](const std::string& line, const std::string& replacement) {
        text.replace(text.find(line), line.size(), replacement);
    };
    // Each edit goes out of range: 900 is clamped to 100, frame type -5 becomes the rectangle, 1e9
    // becomes kMaxPcent, a hue of 1e308 is brought into 0..360, a NaN value into 0..1, and the
    // colour components 999, -1 and abc become 255, 0 and 0.
    edit("MIX_Sharp=49", "MIX_Sharp=900");
    edit("m_eFrameType=2", "m_eFrameType=-5");
    edit("m_FrameWidthPcent=          1.806000000000", "m_FrameWidthPcent=1e9");
    edit("HSV_Hue=          0.000000000000", "HSV_Hue=1e308");
    edit("HSV_Val=          1.000000000000", "HSV_Val=nan");
    edit("m_colFrame=253 240 210", "m_colFrame=999 -1 abc");
    // An overlong value line is read as far as it goes and keeps the next lines in step.
    edit("m_SmoothingPcent=         10.000000000000", "m_SmoothingPcent=" + std::string(400, '0') + "7");
    Write("edited.Var", text);
    CFilSpec spec;
    ASSERT_TRUE(spec.RestorePreset(dir.file("edited.Var").c_str()));
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(spec.m_MixSpec.m_iSharp, 100);
    EXPECT_GE(spec.m_HsvColor.m_dHue, 0.0);
    EXPECT_LT(spec.m_HsvColor.m_dHue, 360.0);
    EXPECT_GE(spec.m_HsvColor.m_dVal, 0.0);
    EXPECT_LE(spec.m_HsvColor.m_dVal, 1.0);
    const auto& sepia = static_cast<const CSepia&>(*spec.GetFilter());
    EXPECT_EQ(sepia.m_eFrameType, FRAME_RECTANGLE);
    EXPECT_EQ(sepia.m_FrameWidthPcent, CSepia::kMaxPcent);
    // Components beyond 0..255 go to the nearer end, not to their low byte.
    EXPECT_EQ(sepia.m_colFrame, RGB(255, 0, 0));
}

TEST_F(PresetTest, ABrokenPresetIsToldOnceWithItsFirstBadLine)
{
    // Twelve lines that match no expected key.
    std::string twelveBad;
    for (int i = 0; i < 12; ++i)
        twelveBad += "garbage line " + std::to_string(i) + "\n";
    std::string badHue = kFreshDefault;
    badHue.replace(badHue.find("HSV_Hue"), 7, "HSV_Hux");
    const std::string cut = std::string(kFreshDefault).substr(0, std::string(kFreshDefault).find("m_eFrameType"));
    std::string longName = kFreshDefault;
    longName.replace(0, 10, "Name=" + std::string(400, 'x'));
    const struct {
        const char* label;
        std::string text;
        // In "cut short", the three missing keys are reported as the first one plus "2 more
        // lines".
        const char* box;  // after "The preset\n<path>\n"
    } cases[] = {
        {"one bad key", badHue, "could not be read:\nError reading preset. Expected HSV_Hue\nbut got HSV_Hux="},
        {"cut short", cut,
         "could not be read:\nError reading preset. Expected m_eFrameType\nbut got \n\n2 more lines did not match."},
        {"nothing matches", twelveBad,
         "could not be read:\nError reading string preset. Expected Name, but didn't get it\n\n"
         "9 more lines did not match."},
        // The overlong name is one line: the lines after it are read in step.
        {"overlong name", longName, "names an effect this program does not have:\n<xxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MessageRecorder inner;
        const std::string path = dir.file("broken.Var");
        Write("broken.Var", c.text);
        CFilSpec spec = Unusual();
        const CFilSpec before = spec;
        EXPECT_FALSE(spec.RestorePreset(path.c_str()));
        ExpectSame(spec, before);
        ASSERT_EQ(inner.messages.size(), 1u);
        // rfind with position 0 tests only for a prefix, so the message must start with "The
        // preset\n".
        EXPECT_EQ(inner.messages[0].text.rfind("The preset\n", 0), 0u) << inner.messages[0].text;
        EXPECT_NE(inner.messages[0].text.find(path), std::string::npos) << inner.messages[0].text;
        EXPECT_NE(inner.messages[0].text.find(c.box), std::string::npos) << inner.messages[0].text;
    }
    // The default preset's reader says it once too.
    MessageRecorder inner;
    Write("Default.var", twelveBad);
    CFilSpec spec;
    spec.RestoreDefaultPreset();
    // A broken default preset also raises only one message.
    EXPECT_EQ(inner.messages.size(), 1u);
}

TEST_F(PresetTest, WithoutAPresetsFolderTheDefaultPresetIsReportedNotWritten)
{
    // With no presets folder, the default path is empty, so writing fails, the message shows "<>",
    // no filter is set and no Default.var appears in the working directory.
    services.m_csPresetsDir.clear();
    CFilSpec spec;
    spec.RestoreDefaultPreset();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "CFilSpec::RestoreDefaultPreset file open for write failed\n<>");
    EXPECT_EQ(spec.GetFilter(), nullptr);
    EXPECT_FALSE(std::filesystem::exists("Default.var"));
}
