/*
 * Tests the settings store behind the registry-style get and set calls, with values kept in a text
 * file. SetUp points the store singleton at a file in the test's own folder. Values set through
 * the calls are saved there, and are read back after SetFile reloads that file. Bad flags, bad key
 * paths, damaged files and failed saves are checked through the messages that `boxes` records. The
 * damaged-file test also checks that the first save keeps the old file aside as `.damaged`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "imaging/Registry.h"
#include "platform/sys/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

// Every base here ends in a backslash, and every sub name has none at either end; the bad-path
// test shows both rules are enforced.
constexpr const char* kBase = "HKEY_CURRENT_USER\\Software\\Corvane Software\\Varist15\\";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::Instance().SetFile(dir.file("settings.txt")); }
    // Moves the singleton off settings.txt before the folder goes, so the store no longer names
    // this test's file.
    void TearDown() override { SettingsStore::Instance().SetFile(dir.file("unused.txt")); }
    TempDir dir;
    // Records the message boxes shown, so a test can require none or look for one by its text.
    MessageRecorder boxes;
};

}  // namespace

TEST_F(SettingsTest, ValuesSurviveAReloadAndKeepTheirText)
{
    // A tab, a newline and a percent sign must survive the file's line format; a bad % escape
    // counts as damage, as the damaged-file test shows.
    SetRegistryBaseAndSubValue("/home/u/pictures\tand\nmore 100%", kBase, "BMP_DIR");
    SetRegistryBaseAndSubIntValue(-42, kBase, "AALEVEL");
    SetRegistryBaseAndSubBoolValue(true, kBase, "WIZON");
    SetRegistryBaseAndSubDoubleValue(0.125, kBase, "BORDER_PERCENT");

    // Naming the same file again drops the in-memory values and reads the file, so the checks
    // below read what was saved.
    SettingsStore::Instance().SetFile(dir.file("settings.txt"));  // forget and read again
    char text[kRegistryValueChars];
    ASSERT_TRUE(GetRegistryBaseAndSubStringValue(text, kBase, "BMP_DIR", "none"));
    EXPECT_STREQ(text, "/home/u/pictures\tand\nmore 100%");
    // Each default differs from the stored value, so a pass proves the stored value was read.
    EXPECT_EQ(GetRegistryBaseAndSubIntValue(kBase, "AALEVEL", 1), -42);
    EXPECT_TRUE(GetRegistryBaseAndSubBoolValue(kBase, "WIZON", false));
    EXPECT_DOUBLE_EQ(GetRegistryBaseAndSubDoubleValue(kBase, "BORDER_PERCENT", 5), 0.125);
    // The key paths compare without regard to case.
    ASSERT_TRUE(GetRegistryStringValue(text, "HKEY_CURRENT_USER\\SOFTWARE\\corvane software\\Varist15\\AALEVEL\\"));
    // The int was stored as its decimal text, so a plain string read returns "-42".
    EXPECT_STREQ(text, "-42");
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(SettingsTest, MissingValuesGiveDefaultsAndUnchangedTextsAreNotWritten)
{
    EXPECT_EQ(GetRegistryBaseAndSubIntValue(kBase, "TIP_COUNT", 7), 7);
    std::string text;
    // A missing value still returns true, with the default copied in.
    EXPECT_TRUE(GetRegistryCString(text, kBase, "MAIN_DIR", "fallback"));
    EXPECT_EQ(text, "fallback");
    EXPECT_TRUE(boxes.messages.empty());

    SetRegistryBaseAndSubIntValue(3, kBase, "TIP_COUNT");
    const int writes = SettingsStore::Instance().WriteCount();
    // Setting the value it already holds writes nothing; only the change to 4 adds exactly one
    // write.
    SetRegistryBaseAndSubIntValue(3, kBase, "TIP_COUNT");
    EXPECT_EQ(SettingsStore::Instance().WriteCount(), writes);
    SetRegistryBaseAndSubIntValue(4, kBase, "TIP_COUNT");
    EXPECT_EQ(SettingsStore::Instance().WriteCount(), writes + 1);
}

TEST_F(SettingsTest, BadFlagsAndBadPathsAreReported)
{
    SetRegistryBaseAndSubValue("yes", kBase, "LOGGINGON");
    // Only "1" or "0" is a flag, so "yes" yields the default and a message.
    EXPECT_FALSE(GetRegistryBaseAndSubBoolValue(kBase, "LOGGINGON", false));
    EXPECT_TRUE(boxes.Saw("GRBASBV, expected 1 or 0, got:\nyes"));

    char text[kRegistryValueChars];
    EXPECT_FALSE(GetRegistryBaseAndSubStringValue(text, "no backslash", "X", ""));
    EXPECT_TRUE(boxes.Saw("GRBASSV: Base does not end correctly"));
    EXPECT_FALSE(GetRegistryBaseAndSubStringValue(text, kBase, "X\\", ""));
    EXPECT_TRUE(boxes.Saw("GRBASSV: Sub does not end correctly\nPut the backslash on"));
    // Setting rejects a sub that starts with a backslash.
    SetRegistryBaseAndSubValue("1", kBase, "\\X");
    EXPECT_TRUE(boxes.Saw("SRBASV: Sub does not start correctly:\n\\X"));

    // An unknown root key is reported twice, once by each of two nested calls.
    EXPECT_FALSE(GetRegistryStringValue(text, "HKEY_NOWHERE\\Software\\X\\"));
    EXPECT_TRUE(boxes.Saw("GIKS:Bad initial key value:"));
    EXPECT_TRUE(boxes.Saw("GRSV: Bad initial key:"));
    EXPECT_FALSE(GetRegistryStringValue(text, std::string(1000, 'x').c_str()));
    EXPECT_TRUE(boxes.Saw("GRSV: String too long (1000 chars)"));
}

TEST_F(SettingsTest, DamagedFileIsReportedKeptAsideAndStillRead)
{
    const std::string path = dir.file("settings.txt");
    std::ofstream(path) << "HKEY_CURRENT_USER\\A\\GOOD\\\tkept\r\n"
                        << "a line without a separator\n"
                        << "HKEY_CURRENT_USER\\A\\BAD\\\tbroken %Z1 escape\n";
    // The file has one good line ending in CR LF, one line with no tab and one bad escape, so two
    // lines count as damaged.
    SettingsStore::Instance().SetFile(path);
    char text[kRegistryValueChars];
    ASSERT_TRUE(GetRegistryStringValue(text, "HKEY_CURRENT_USER\\A\\GOOD\\"));
    EXPECT_STREQ(text, "kept");
    EXPECT_TRUE(boxes.Saw("is damaged: 2 line(s) could not be read"));
    ASSERT_TRUE(GetRegistryStringValue(text, "HKEY_CURRENT_USER\\A\\GOOD\\"));
    // The damage message appears once, at loading, and not again on later reads.
    EXPECT_EQ(boxes.messages.size(), 1u);  // once, not at every read

    const std::string original = ReadWholeFile(path);
    // The first save after a damaged load copies the file as it was to path + ".damaged" before
    // writing.
    SetRegistryStringValue("new", "HKEY_CURRENT_USER\\A\\OTHER\\");
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), original);
    SettingsStore::Instance().SetFile(path);
    ASSERT_TRUE(GetRegistryStringValue(text, "HKEY_CURRENT_USER\\A\\OTHER\\"));
    EXPECT_STREQ(text, "new");
    // The saves leave no file with ".tmp" in its name behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(SettingsTest, UnwritableStoreKeepsTheValueAndSaysSo)
{
    // A plain file stands where the store's folder should be, so the save cannot create
    // settings.txt.
    std::ofstream(dir.file("blocker")) << "a file where a folder should be";
    SettingsStore::Instance().SetFile(dir.file("blocker") + "/settings.txt");
    SetRegistryStringValue("v", "HKEY_CURRENT_USER\\A\\B\\");
    EXPECT_TRUE(boxes.Saw("RegSetValueEx failed"));
    char text[kRegistryValueChars];
    // The value set is still read from memory after the failed save.
    ASSERT_TRUE(GetRegistryStringValue(text, "HKEY_CURRENT_USER\\A\\B\\"));
    EXPECT_STREQ(text, "v");
}
