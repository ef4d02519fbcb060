// The services of the application object: folders, help pages, the status
// text, the texture list, the palette grid and the opening zoom.
#include <fstream>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/AppPaths.h"
#include "app/OndavoApp.h"
#include "app/VaristView.h"
#include "engine/ui/PaletteGrid.h"
#include "engine/ui/TextureCombo.h"
#include "imaging/ui/DlgHelpers.h"
#include "ui/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Installs this fixture's application as the service provider for the whole test and removes it in
// the destructor. Members are built in the order sandbox, recorder, application and torn down in
// reverse, so the application is gone before the sandbox is.
class AppServicesTest : public ::testing::Test {
protected:
    AppServicesTest() { InstallAppServices(&app); }
    ~AppServicesTest() override { InstallAppServices(nullptr); }

    AppSandbox sandbox;
    MessageRecorder messages;
    COndavoApp app;
};

}  // namespace

TEST_F(AppServicesTest, FoldersAreMadeUnderTheDataHomeAndTheShippedDataIsFound)
{
    // Only the maker's folder exists beforehand, so MakeFolders has to create the Temp and Presets
    // folders under the data home itself.
    fs::create_directories(sandbox.dir.file("data") + "/Corvane Software");  // the maker's folder alone
    app.m_csMainDir = ProgramDataFolder();
    app.MakeFolders();
    EXPECT_EQ(app.m_csUserDataDir, sandbox.userDataDir());
    EXPECT_EQ(app.GetAppTempDir(), sandbox.userDataDir() + "/Temp");
    EXPECT_EQ(app.GetPresetsDir(), sandbox.userDataDir() + "/Presets");
    EXPECT_TRUE(fs::is_directory(app.GetAppTempDir()));
    EXPECT_TRUE(fs::is_directory(app.GetPresetsDir()));
    EXPECT_TRUE(fs::is_directory(app.GetTextureDir()));
    EXPECT_TRUE(fs::is_directory(app.GetDxfDir()));
    // Textures are taken from the read-only data under the main folder, not from the user's data
    // folder.
    EXPECT_EQ(app.GetTextureDir(), app.m_csMainDir + "/ReadOnlyData/Textures");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppServicesTest, AnUnusableDataHomeFallsBackToTheTemporaryFolderAndMissingDataIsReported)
{
    // A plain file stands where the data home's parent folder would be, so no folder can be made
    // under XDG_DATA_HOME and the sandbox's tmp folder is used instead.
    std::ofstream(sandbox.dir.file("blocker")) << "a file, not a folder";
    ScopedEnv blocked("XDG_DATA_HOME", sandbox.dir.file("blocker") + "/data");
    app.m_csMainDir = sandbox.dir.file("nowhere");
    app.MakeFolders();
    EXPECT_EQ(app.m_csUserDataDir, sandbox.dir.file("tmp"));
    EXPECT_TRUE(fs::is_directory(sandbox.dir.file("tmp") + "/Temp"));
    EXPECT_TRUE(fs::is_directory(sandbox.dir.file("tmp") + "/Presets"));
    // The three messages report the missing data folder, texture folder and dxf folder, in that
    // order.
    ASSERT_EQ(messages.messages.size(), 3u);
    // The message ends with the working folder, which varies from run to run, so rfind at position
    // 0 only checks that the text begins with the expected prefix.
    EXPECT_EQ(messages.messages[0].text.rfind("Data directory does not exist:\n" + sandbox.dir.file("nowhere") +
                                                  "/ReadOnlyData\ncwd=",
                                              0),
              0u);
    EXPECT_TRUE(messages.Saw("Texture directory does not exist:"));
    EXPECT_TRUE(messages.Saw("Dxf directory does not exist:"));
}

TEST_F(AppServicesTest, HelpOpensThePageOfTheTopicOrSaysWhichFileIsMissing)
{
    fs::create_directories(sandbox.dir.file("help"));
    std::ofstream(sandbox.dir.file("help/index.htm")) << "<html></html>";
    std::ofstream(sandbox.dir.file("help/HIDD_RESIZE_DLG.htm")) << "<html></html>";
    app.m_csHelpFile = sandbox.dir.file("help/index.htm");
    // A null topic gives the help file itself; a named topic gives the page of that name with .htm
    // in the same folder.
    EXPECT_EQ(app.HelpPageFor(nullptr), sandbox.dir.file("help/index.htm"));
    EXPECT_EQ(app.HelpPageFor("HIDD_RESIZE_DLG"), sandbox.dir.file("help/HIDD_RESIZE_DLG.htm"));
    EXPECT_TRUE(messages.messages.empty());

    // A topic without a page gives an empty string and one message naming the file that was looked
    // for.
    EXPECT_EQ(app.HelpPageFor("Nothing_Here"), "");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Help file:\n" + sandbox.dir.file("help/Nothing_Here.htm") +
                                             "\ndoes not exist. A resintallation could\ncorrect the problem.");

    // When the main help file itself is gone, even the null topic gives an empty string and a
    // message.
    app.m_csHelpFile = sandbox.dir.file("gone/index.htm");
    EXPECT_EQ(app.HelpPageFor(nullptr), "");
    EXPECT_TRUE(messages.Saw("Help file:\n" + sandbox.dir.file("gone/index.htm") + "\ndoes not exist."));
}

// Checks the help folder found by HelpFolder() rather than the sandbox, so every listed topic
// needs its own .htm page there.
TEST(AppHelpPages, EveryTopicTheDialogsOpenHasItsPage)
{
    const char* topics[] = {
        "index",           "Cap_Photo",           "Engraved_Effect",       "HIDD_BKG_DES_DLG",
        "HIDD_CHOOSEFILTER_PI", "HIDD_COMPOSITE_DLG", "HIDD_DUOTONE_DLG",  "HIDD_GLOWINGEDGES_DLG",
        "HIDD_HORIPS_DLG", "HIDD_MADPAINT",       "HIDD_MANGA_DLG",        "HIDD_OLVEX_OPT_DLG",
        "HIDD_POPART_DLG", "HIDD_RESIZE_DLG",     "HIDD_SEPIA_DLG",        "HIDD_SNOW_DLG",
        "HIDD_SPARKLES_DLG", "HIDD_STARDUST",     "HIDD_STARFLASH_DLG",    "HIDD_UNDERGLASS_DLG",
        "HIDD_UWATER_DLG", "HIDD_VURAZUD_DLG",    "IDD_DARKLIGHT_DLG",     "IDD_ELLIPSEOFLIGHT_DLG",
        "Noise_Effect",    "Warhol_Filter",
    };
    for (const char* topic : topics)
        EXPECT_TRUE(fs::is_regular_file(HelpFolder() + "/" + topic + ".htm")) << topic;
}

// Text past 40 characters is cut off. Each call to RotatedStatusText returns the text and then
// moves its first character to the end. Setting the same text again keeps the position, while a
// different text starts from its beginning again.
TEST_F(AppServicesTest, TheStatusTextKeeps40CharactersAndScrollsFromItsStart)
{
    app.SetStatusText("0123456789012345678901234567890123456789 and more than forty");
    EXPECT_EQ(app.GetStatusText(), "0123456789012345678901234567890123456789");
    app.SetStatusText("Growing...");
    EXPECT_EQ(app.RotatedStatusText(), "Growing...");
    EXPECT_EQ(app.RotatedStatusText(), "rowing...G");
    app.SetStatusText("Growing...");  // the same text keeps scrolling
    EXPECT_EQ(app.RotatedStatusText(), "owing...Gr");
    app.SetStatusText("Mixing...");  // another text starts again
    EXPECT_EQ(app.RotatedStatusText(), "Mixing...");
    app.SetStatusText("");
    EXPECT_EQ(app.RotatedStatusText(), "");
}

TEST_F(AppServicesTest, TheTextureListShowsMatchingPicturesWithoutTheirExtension)
{
    const std::string textures = sandbox.dir.file("Textures");
    // A folder named like a matching picture is skipped; only files are listed.
    fs::create_directories(textures + "/Texture-dir.JPG");  // a folder: left out
    for (const char* name : {"Texture-2.jpg", "Texture-1.JPG", "Other.JPG", "Texture-3.png"})
        std::ofstream(textures + "/" + name) << "x";
    app.m_csTextureDir = textures;
    QComboBox combo;
    combo.addItem("stale");
    // Texture-3.png is left out because of its extension and Other.JPG because of its name. The
    // stale item is cleared, the two matches are sorted, and the selection "TEXTURE-2" matches
    // regardless of case, giving index 1.
    FillTextureCombo(&combo, "Texture", "TEXTURE-2");
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Texture-1");
    EXPECT_EQ(combo.itemText(1), "Texture-2");
    EXPECT_EQ(combo.currentIndex(), 1);

    // With no match the combo ends up empty and no message is shown.
    FillTextureCombo(&combo, "Marble", nullptr);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppServicesTest, ThePaletteGridMapsColoursAndClicksCellByCell)
{
    constexpr int kGrid = 7;
    QWidget dialog;
    dialog.resize(200, 200);
    auto* control = new QWidget(&dialog);
    // 16 colours make a 4 × 4 grid, and 41 / 4 gives cells of 10 pixels. Colours go row by row, so
    // the pixel at (25, 55), in column 1 of row 3, shows colour 3 × 4 + 1 = 13.
    control->setGeometry(10, 20, 41, 41);  // cells of 10 x 10, a strip of 1 left over
    SetDlgItemId(control, kGrid);
    COLORREF colours[16];
    for (int i = 0; i < 16; ++i)
        colours[i] = RGB(i * 10, 255 - i * 10, 7);

    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);  // painting on the dialog's surface
        ShowPaletteInFrame(painter, &dialog, kGrid, colours, 16);
    }
    EXPECT_EQ(image.pixelColor(15, 25), ToQColor(colours[0]));
    EXPECT_EQ(image.pixelColor(10 + 35, 20 + 5), ToQColor(colours[3]));
    EXPECT_EQ(image.pixelColor(10 + 15, 20 + 35), ToQColor(colours[13]));

    struct Click {
        int x, y, cell;
    };
    // (49, 59) falls in column 3 of row 3, which is cell 15. The control's left edge at x = 10 and
    // the left-over column at x = 50 both give -1, as does a point beyond the control.
    const Click clicks[] = {{11, 21, 0}, {25, 21, 1}, {49, 59, 15}, {10, 30, -1}, {51, 30, -1}, {50, 30, -1}};
    for (const Click& c : clicks)
        EXPECT_EQ(ClickedInPaletteRectangle(c.x, c.y, &dialog, kGrid, 16), c.cell) << c.x << "," << c.y;
    EXPECT_TRUE(messages.messages.empty());

    // 15 has no whole square root, so both the click test and the painter refuse with a "Bad root"
    // message.
    EXPECT_EQ(ClickedInPaletteRectangle(20, 30, &dialog, kGrid, 15), -1);
    EXPECT_TRUE(messages.Saw("ClickedInPaletteRectangle Bad root:"));
    QPainter painter(&image);
    ShowPaletteInFrame(painter, &dialog, kGrid, colours, 15);
    EXPECT_TRUE(messages.Saw("ShowPaletteInFrame Bad root:"));
}

TEST(AppViewZoom, ALargePictureOpensAtTheLargestStepOf5ThatFits)
{
    struct Case {
        SIZE image, client;
        int zoom;
    };
    // For 4000 × 3000 in 1000 × 700, the width allows 25 and the height allows 700 / 3000, about
    // 23. The largest step of 5 at or below that is 20. The zoom never goes above 100 or below 5.
    const Case cases[] = {
        {{4000, 3000}, {1000, 700}, 20},  // fits at 23: 100, 95, ... 20
        {{800, 600}, {1000, 700}, 100},
        {{1000, 700}, {1000, 700}, 100},
        {{1001, 700}, {1000, 700}, 95},
        {{2000, 700}, {1000, 700}, 50},
        {{100000, 10}, {1000, 700}, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitialZoomFor(c.image, c.client), c.zoom) << c.image.cx << "x" << c.image.cy;
}
