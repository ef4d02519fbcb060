// The user settings through the settings store: defaults, round trip,
// clamps on reading, and the recent-file list.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/OndavoApp.h"
#include "engine/EffectTable.h"
#include "imaging/Registry.h"
#include "platform/sys/SysInfo.h"
#include "ui/AppTestSupport.h"

namespace {

// Reads the raw stored text of a setting, or "<missing>" if none is stored, using the same key
// form as the application.
std::string Stored(const char* key)
{
    return SettingsStore::Instance().Get(std::string(kSettingsBase) + key + "\\").value_or("<missing>");
}

void Store(const char* key, const std::string& text) { SetRegistryBaseAndSubValue(text.c_str(), kSettingsBase, key); }

// Creates a one-byte file, so a recent-file entry naming it still exists on disk when the settings
// are read back.
std::string Touch(const TempDir& dir, const std::string& name)
{
    std::ofstream(dir.file(name)) << "x";
    return dir.file(name);
}

class AppSettingsTest : public ::testing::Test {
protected:
    AppSandbox sandbox;
    MessageRecorder messages;
};

}  // namespace

// Nothing is stored in the fresh sandbox, so every value read is a default, and no message is
// shown.
TEST_F(AppSettingsTest, AFreshUserStartsWithTheDefaults)
{
    COndavoApp app;
    app.ReadSettings();
    EXPECT_EQ(app.GetAALevel(), 2);
    EXPECT_EQ(app.m_iJpgQuality, 90);
    EXPECT_EQ(app.GetReadExt(), 2);
    EXPECT_EQ(app.GetSaveExt(), 2);
    EXPECT_EQ(app.GetVectorExt(), 0);
    EXPECT_EQ(app.GetBorderColor(), RGB(255, 255, 255));
    EXPECT_EQ(app.GetBorderPercent(), 0.0);
    EXPECT_EQ(app.m_rcMW, RECT(20, 20, 700, 600));
    EXPECT_FALSE(app.m_bPlacementStored);
    EXPECT_EQ(app.m_iMWState, kShowNormal);
    EXPECT_TRUE(app.GetWizOn());
    EXPECT_TRUE(app.GetAskResize());
    EXPECT_FALSE(app.m_bPluginsInstalled);
    EXPECT_FALSE(app.m_bLoggingOn);
    EXPECT_EQ(app.GetPrefFilter(), EffectTable[0].iType);
    EXPECT_EQ(app.GetInitialBmpDir(), DocumentsFolder());
    for (const std::string& entry : app.GetMRU())
        EXPECT_TRUE(entry.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppSettingsTest, WrittenSettingsReadBackEqualInTheStoresTextForms)
{
    const std::string recent1 = Touch(sandbox.dir, "one.bmp");
    const std::string recent2 = Touch(sandbox.dir, "two.png");
    {
        COndavoApp app;
        app.ReadSettings();
        app.m_csInitialBmpDir = "/pictures/holiday";
        app.m_csVectorDir = "/vectors";
        app.m_iReadExt = 4;
        app.m_iSaveExt = 1;
        app.m_iVectorExt = 1;
        app.SetAALevel(1);
        app.SetPrefFilter(57);
        app.m_iJpgQuality = 75;
        app.SetBorder(12.5, RGB(10, 20, 30));
        // The -3.25 written here reads back as 3.25.
        app.SetVecBorderPercent(-3.25);
        app.SetTipCount(7);
        app.m_bWizOn = false;
        app.m_bAskResize = false;
        app.m_bPluginsInstalled = true;
        app.m_bLoggingOn = true;
        app.AddToMRU(recent1.c_str());
        // recent2 is added last, so it is read back first.
        app.AddToMRU(recent2.c_str());
        app.RecordPlacement(RECT(100, 50, 900, 650), kShowNormal);
        // A maximised placement keeps the last normal rectangle; the 0, 0, 1, 1 passed with it is
        // not stored.
        app.RecordPlacement(RECT(0, 0, 1, 1), kShowMaximized);
        app.WriteSettings();
    }
    EXPECT_EQ(Stored("AALEVEL"), "1");
    EXPECT_EQ(Stored("WIZON"), "0");
    EXPECT_EQ(Stored("STARTUP_TIPS"), "1");
    // The border percent is written with 40 decimal places.
    EXPECT_EQ(Stored("BORDER_PERCENT"), "12.5000000000000000000000000000000000000000");
    EXPECT_EQ(Stored("BORDER_COLOR"), std::to_string(RGB(10, 20, 30)));
    // Only two recent files were added, so the third slot is stored as an empty text.
    EXPECT_EQ(Stored("MRU3"), "");

    COndavoApp app;
    app.ReadSettings();
    EXPECT_EQ(app.GetInitialBmpDir(), "/pictures/holiday");
    EXPECT_EQ(app.m_csVectorDir, "/vectors");
    EXPECT_EQ(app.GetReadExt(), 4);
    EXPECT_EQ(app.GetSaveExt(), 1);
    EXPECT_EQ(app.GetVectorExt(), 1);
    EXPECT_EQ(app.GetAALevel(), 1);
    EXPECT_EQ(app.GetPrefFilter(), 57);
    EXPECT_EQ(app.m_iJpgQuality, 75);
    EXPECT_EQ(app.GetBorderPercent(), 12.5);
    EXPECT_EQ(app.GetBorderColor(), RGB(10, 20, 30));
    EXPECT_EQ(app.GetVecBorderPercent(), 3.25);
    EXPECT_EQ(app.GetTipCount(), 7);
    EXPECT_FALSE(app.GetWizOn());
    EXPECT_FALSE(app.GetAskResize());
    EXPECT_TRUE(app.m_bPluginsInstalled);
    EXPECT_TRUE(app.m_bLoggingOn);
    EXPECT_EQ(app.GetMRU()[0], recent2);
    EXPECT_EQ(app.GetMRU()[1], recent1);
    // Maximised over the last normal rectangle.
    EXPECT_EQ(app.m_rcMW, RECT(100, 50, 900, 650));
    EXPECT_TRUE(app.m_bPlacementStored);
    EXPECT_EQ(app.m_iMWState, kShowMaximized);

    // Nothing changed: nothing is written again.
    const int writes = SettingsStore::Instance().WriteCount();
    app.WriteSettings();
    EXPECT_EQ(SettingsStore::Instance().WriteCount(), writes);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppSettingsTest, StoredValuesOutsideTheirRangesAreClampedOnReading)
{
    const std::string kept1 = Touch(sandbox.dir, "a.bmp");
    const std::string kept3 = Touch(sandbox.dir, "c.bmp");
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> stored;
        std::function<void(const COndavoApp&)> check;
    };
    // Each case stores only the listed keys and leaves the rest at their defaults. For example, in
    // the 50-high case the left and right stay at the default 20 and 700.
    const Case cases[] = {
        {"READEXT 9 reads as BMP", {{"READEXT", "9"}}, [](auto& a) { EXPECT_EQ(a.GetReadExt(), 0); }},
        {"SAVEEXT -1 reads as BMP", {{"SAVEEXT", "-1"}}, [](auto& a) { EXPECT_EQ(a.GetSaveExt(), 0); }},
        {"VECTOREXT 5 keeps 0..1", {{"VECTOREXT", "5"}}, [](auto& a) { EXPECT_EQ(a.GetVectorExt(), 1); }},
        {"AALEVEL 4 reads as 2", {{"AALEVEL", "4"}}, [](auto& a) { EXPECT_EQ(a.GetAALevel(), 2); }},
        {"AALEVEL 0 reads as 1", {{"AALEVEL", "0"}}, [](auto& a) { EXPECT_EQ(a.GetAALevel(), 1); }},
        {"an unknown effect type", {{"PREF_FILTER", "130"}}, [](auto& a) { EXPECT_EQ(a.GetPrefFilter(), EffectTable[0].iType); }},
        {"a minimised state", {{"MW_STATE", "2"}}, [](auto& a) { EXPECT_EQ(a.m_iMWState, kShowNormal); }},
        {"a window 100 wide",
         {{"MW_LEFT", "500"}, {"MW_RIGHT", "600"}},
         [](auto& a) { EXPECT_EQ(a.m_rcMW, RECT(10, 20, 210, 600)); }},
        {"a window 50 high",
         {{"MW_TOP", "300"}, {"MW_BOTTOM", "350"}},
         [](auto& a) { EXPECT_EQ(a.m_rcMW, RECT(20, 40, 700, 240)); }},
        {"a window above the screen",
         {{"MW_TOP", "-50"}, {"MW_BOTTOM", "500"}},
         [](auto& a) { EXPECT_EQ(a.m_rcMW, RECT(20, 0, 700, 500)); }},
        {"deleted and empty recent files",
         {{"MRU1", kept1}, {"MRU2", sandbox.dir.file("deleted.bmp")}, {"MRU3", kept3}, {"MRU4", ""}},
         [&](auto& a) {
             EXPECT_EQ(a.GetMRU()[0], kept1);
             EXPECT_EQ(a.GetMRU()[1], kept3);
             EXPECT_EQ(a.GetMRU()[2], "");
             EXPECT_EQ(a.GetMRU()[3], "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own settings file, so the keys stored by one case do not carry over
        // into the next.
        SettingsStore::Instance().SetFile(sandbox.dir.file(std::string("case-") + c.what + ".txt"));
        for (const auto& [key, text] : c.stored)
            Store(key, text);
        COndavoApp app;
        app.ReadSettings();
        c.check(app);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppSettingsTest, RecentFilesKeepFourMostRecentFirstWithoutRepeats)
{
    COndavoApp app;
    for (const char* path : {"/p/A.bmp", "/p/B.bmp", "/p/C.bmp", "/p/D.bmp", "/p/E.bmp"})
        app.AddToMRU(path);
    // Five additions keep only the four newest, newest first, so A drops out.
    const std::array<std::string, 4> expected = {"/p/E.bmp", "/p/D.bmp", "/p/C.bmp", "/p/B.bmp"};
    EXPECT_EQ(app.GetMRU(), expected);
    // A path already in the list, even in a different case, is not added again; the empty path and
    // the 256-character path are also left out.
    app.AddToMRU("/p/c.BMP");  // already there, whatever the case
    app.AddToMRU("");
    app.AddToMRU(("/" + std::string(255, 'x')).c_str());  // 256 characters
    EXPECT_EQ(app.GetMRU(), expected);
    // A 255-character path is accepted at the front and pushes B out, which leaves C last.
    app.AddToMRU(("/" + std::string(254, 'y')).c_str());  // 255 characters
    EXPECT_EQ(app.GetMRU()[0].size(), 255u);
    EXPECT_EQ(app.GetMRU()[3], "/p/C.bmp");

    const std::string sixty = "/home/someone/pictures/holidays/2008/summer/beach_photo_0001.jpg";
    // A path longer than 40 characters is shown as "..." followed by its last 40 characters, after
    // an ampersand and the entry's number; an empty entry shows "(no file)".
    EXPECT_EQ(RecentFileMenuText(2, sixty), "&2: ..." + sixty.substr(sixty.size() - 40));
    EXPECT_EQ(RecentFileMenuText(1, "/p/E.bmp"), "&1: /p/E.bmp");
    EXPECT_EQ(RecentFileMenuText(3, ""), "(no file)");
}

TEST_F(AppSettingsTest, OpeningADeletedRecentFileSaysSoAndKeepsTheEntry)
{
    COndavoApp app;
    app.AddToMRU(sandbox.dir.file("gone.bmp").c_str());
    // Opening a recent file that no longer exists shows a message, and the entry stays in the
    // list.
    app.OpenRecentFile(0);
    EXPECT_TRUE(messages.Saw("This file has been deleted or moved"));
    EXPECT_EQ(app.GetMRU()[0], sandbox.dir.file("gone.bmp"));
}

TEST_F(AppSettingsTest, SaveAndVectorFormatsFollowTheWrittenFilesExtension)
{
    COndavoApp app;
    app.ReadSettings();
    // Only the last extension counts, whatever its case, so the dots in the folder name do not
    // matter and ".Png" gives 4.
    app.SetSaveExtFromPath("/my.pictures/holiday.final.Png");
    EXPECT_EQ(app.GetSaveExt(), 4);
    app.SetSaveExtFromPath("/pictures/picture.tga");
    EXPECT_EQ(app.GetSaveExt(), 1);
    EXPECT_TRUE(messages.messages.empty());
    // An unknown extension leaves the previous format, 1, in place and reports the error.
    app.SetSaveExtFromPath("/pictures/picture.gif");
    EXPECT_EQ(app.GetSaveExt(), 1);
    EXPECT_TRUE(messages.Saw("ERROR***SPSE:Image extension (gif) not found!"));

    // eps gives 1 and ai leaves it at 1, while "PS" in capitals gives 0.
    app.SetVectorExtFromPath("/v/drawing.eps");
    EXPECT_EQ(app.GetVectorExt(), 1);
    app.SetVectorExtFromPath("/v/drawing.ai");
    EXPECT_EQ(app.GetVectorExt(), 1);
    app.SetVectorExtFromPath("/v/drawing.PS");
    EXPECT_EQ(app.GetVectorExt(), 0);
}
