// The outside programs' exchanges: the plug-in run (OLD.TGA in, NEW.TGA
// out), the start by the host picture program and the plug-in installer.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/PluginInstall.h"
#include "app/PluginMode.h"
#include "app/Splash.h"
#include "imaging/ImageFiles.h"
#include "imaging/PackedDib.h"
#include "imaging/Registry.h"
#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

class PluginTest : public SequenceFixture {
protected:
    // The handed-over files live in the Temp folder under the sandbox's user data directory.
    std::string TempFile(const char* name) const { return sandbox.userDataDir() + "/Temp/" + name; }

    // OLD.TGA as the paint program's module leaves it, and a stale NEW.TGA.
    void HandOver(int w, int h)
    {
        // create_directories does nothing when the folder already exists.
        fs::create_directories(sandbox.userDataDir() + "/Temp");
        CDADC picture(SIZE(w, h));
        // Each row is filled with the byte 40 + y across w * 3 bytes of 24-bit pixels, so row 0 is
        // all 40 and row 29 all 69.
        for (int y = 0; y < h; ++y)
            std::memset(picture.Row(y), 40 + y, static_cast<size_t>(w) * 3);
        ASSERT_TRUE(picture.SaveAsUncompressedTGA(TempFile("OLD.TGA").c_str()));
        // A stale NEW.TGA lets the test see whether the result was replaced or removed.
        std::ofstream(TempFile("NEW.TGA")) << "stale";
    }

    // The chooser's Apply Filter renders with the gated stand-in; once the
    // worker has started, whileRendering (which must close the chooser).
    void ApplyGatedEffect(std::function<void(CChFilPIDlg*)> whileRendering);
};

// Sepia's stand-in that waits on the worker until it is stopped (or
// released: then it copies the input); the chooser's example pictures (on
// this thread) pass at once.
class CWorkerGatedEffect : public CFilterImpl<CWorkerGatedEffect> {
public:
    // The sepia type and name make the chooser treat this effect as sepia.
    static constexpr int kType = kSepiaType;
    static constexpr const char* kName = "Sepia";
    static constexpr bool kVectorOutput = false;
    // Set by ApplyGatedEffect so that Apply can tell the worker thread from the UI thread.
    static inline std::thread::id gUiThread;
    // These flags are atomic because the worker writes them and the UI thread reads them, or the
    // other way round.
    static inline std::atomic<bool> gStarted{false};
    static inline std::atomic<bool> gRelease{false};

    void AutoChooseFilterParams(CHsvColor*, const SIZE*) override {}
    void ParamIO(FILE*, int) override {}
    bool Apply(CFilterArgs* args) override
    {
        // Only the worker blocks: it polls every millisecond until an abort, which returns false
        // with no output, or a release, which goes on to copy the input.
        if (std::this_thread::get_id() != gUiThread) {
            gStarted = true;
            while (!bAbort && !gRelease)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (bAbort)
                return false;
        }
        args->pdcFil->CopyFrom(*args->pdcIn);
        return true;
    }
};

void PluginTest::ApplyGatedEffect(std::function<void(CChFilPIDlg*)> whileRendering)
{
    // The statics are reset because an earlier test may have left them set.
    CWorkerGatedEffect::gUiThread = std::this_thread::get_id();
    CWorkerGatedEffect::gStarted = false;
    CWorkerGatedEffect::gRelease = false;
    // chooserAction can be called many times; the mutable `applied` lets only the first call
    // install the effect and press Apply, and later calls do nothing until the worker has started.
    chooserAction = [applied = false, whileRendering](CChFilPIDlg* dialog) mutable {
        if (!applied) {
            applied = true;
            dialog->m_FilSpec.m_pFilter.reset(new CWorkerGatedEffect);
            PressApplyFilter(dialog);
        } else if (CWorkerGatedEffect::gStarted) {
            whileRendering(dialog);
        }
    };
}

// Runs in the current directory dir while it lives.
class ScopedCwd {
public:
    // The old directory is saved before the change, and the destructor restores it, so later tests
    // do not run inside a removed temporary folder.
    explicit ScopedCwd(const std::string& dir) : m_Old(fs::current_path()) { fs::current_path(dir); }
    ~ScopedCwd() { fs::current_path(m_Old); }

private:
    fs::path m_Old;
};

}  // namespace

TEST_F(PluginTest, APluginRunRendersTheHandedOverPictureIntoNewTga)
{
    HandOver(40, 30);
    chooserAction = PressApplyFilter;
    // Lower case here and upper case in the other tests both start plug-in mode; InitInstance
    // returns false and the main frame is never shown.
    EXPECT_FALSE(app.InitInstance({"varistel", "/adobepi"}));
    EXPECT_GE(chooser.answered, 1);
    EXPECT_FALSE(app.GetMainFrame()->isVisible());
    EXPECT_FALSE(app.m_bSaveSettingsOnExit);
    EXPECT_FALSE(app.IsFilterThreadRunning());

    const std::string result = ReadWholeFile(TempFile("NEW.TGA"));
    // An 18-byte header plus 40 * 30 * 3 = 3600 pixel bytes makes 3618 bytes.
    ASSERT_EQ(result.size(), 18u + 40 * 30 * 3);
    EXPECT_EQ(result[2], 2);  // uncompressed true colour
    // Bytes 12-13 hold the width and bytes 14-15 the height, little-endian; byte 16 holds the bits
    // per pixel.
    EXPECT_EQ(static_cast<unsigned char>(result[12]) | static_cast<unsigned char>(result[13]) << 8, 40);
    EXPECT_EQ(static_cast<unsigned char>(result[14]) | static_cast<unsigned char>(result[15]) << 8, 30);
    EXPECT_EQ(result[16], 24);
    // The input is consumed by the run.
    EXPECT_FALSE(fs::exists(TempFile("OLD.TGA")));
    EXPECT_TRUE(fs::exists(DefaultPreset()));
    EXPECT_EQ(AppServices().GetCurrentImage(), nullptr);
}

TEST_F(PluginTest, CancelDuringThePluginRenderJoinsTheWorkerAndWritesNothing)
{
    HandOver(40, 30);
    // The counter adds one for each of the six controls that is enabled while the worker renders.
    int enabledWhileRendering = 0;
    bool cancelEnabled = false;
    ApplyGatedEffect([&](CChFilPIDlg* dialog) {
        // While it renders only Cancel (and the list) can be used.
        for (int id : {int(IDOK), CChFilPIDlg::kFineTune, CChFilPIDlg::kNextExample, CChFilPIDlg::kPrevExample,
                       CChFilPIDlg::kAAOn, CChFilPIDlg::kAAOff})
            enabledWhileRendering += GetDlgItem(dialog, id)->isEnabled() ? 1 : 0;
        cancelEnabled = GetDlgItem(dialog, IDCANCEL)->isEnabled();
        SaveScreenshot(dialog, "plugin_chooser_rendering");
        // Rejecting while the worker waits must abort it, so Apply returns false and no result is
        // written.
        dialog->reject();
    });
    EXPECT_FALSE(app.InitInstance({"varistel", "/ADOBEPI"}));
    EXPECT_TRUE(CWorkerGatedEffect::gStarted);
    EXPECT_EQ(enabledWhileRendering, 0);
    EXPECT_TRUE(cancelEnabled);
    EXPECT_FALSE(app.IsFilterThreadRunning());
    // The stale NEW.TGA is removed too, so the host cannot pick up an old result.
    EXPECT_FALSE(fs::exists(TempFile("NEW.TGA")));
    EXPECT_FALSE(fs::exists(TempFile("OLD.TGA")));
}

TEST_F(PluginTest, ThePluginRenderEndsAsSoonAsItsWorkerIsDone)
{
    HandOver(40, 30);
    bool endedAtOnce = false;
    ApplyGatedEffect([&](CChFilPIDlg* dialog) {
        // Releasing lets the worker copy its input and raise its done flag.
        CWorkerGatedEffect::gRelease = true;
        // The worker's own call, with no tick of the chooser's timer; it is
        // posted a moment after the done flag is raised.
        for (int i = 0; i < 20000 && dialog->isVisible(); ++i) {
            // Only queued MetaCall events are delivered, the kind a worker's cross-thread call
            // posts, so a timer tick cannot close the chooser; there are up to 20000 tries, each
            // with a 1 ms sleep.
            QCoreApplication::sendPostedEvents(TheApp(), QEvent::MetaCall);
            if (dialog->isVisible())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        endedAtOnce = !dialog->isVisible();
        if (!endedAtOnce)
            dialog->reject();
    });
    EXPECT_FALSE(app.InitInstance({"varistel", "/ADOBEPI"}));
    // The release is cleared so that a later test's worker waits again.
    CWorkerGatedEffect::gRelease = false;
    EXPECT_TRUE(endedAtOnce);
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_EQ(ReadWholeFile(TempFile("NEW.TGA")).size(), 18u + 40 * 30 * 3);
}

TEST_F(PluginTest, APluginStartWithoutOldTgaRemovesAStaleResultAndEnds)
{
    // Only a stale result is present and there is no OLD.TGA.
    fs::create_directories(sandbox.userDataDir() + "/Temp");
    std::ofstream(TempFile("NEW.TGA")) << "stale";
    EXPECT_FALSE(app.InitInstance({"varistel", "/ADOBEPI"}));
    // The chooser is never shown when there is no input.
    EXPECT_EQ(chooser.answered, 0);
    EXPECT_TRUE(messages.Saw("Varistel Plugin Mode:\nInput file"));
    EXPECT_FALSE(fs::exists(TempFile("NEW.TGA")));
}

TEST_F(PluginTest, TheHostProgramsFileOpensAsACopyAndIsWrittenBack)
{
    // The dot in the folder's name checks that the extension change touches only the file's own
    // name.
    const fs::path folder = sandbox.dir.file("host.files");  // a dot in a folder's name
    fs::create_directories(folder);
    const std::string picture = WriteTestPicture(sandbox.dir, "pic.bmp", 64, 48);
    fs::copy_file(picture, folder / "pic.TMP");
    // A second .TMP file in the same folder must survive the start.
    const fs::path other = folder / "other.TMP";
    std::ofstream(other) << "not ours";

    ASSERT_TRUE(app.InitInstance({"varistel", "/HV", (folder / "pic.TMP").string().c_str()}));
    // The splash window is deleted so that it does not outlast the start.
    delete CSplashWnd::Current();
    // The .TMP copy is renamed to .BMP in the same folder, and that path is kept for writing back.
    EXPECT_EQ(app.m_szHalvistaFile, (folder / "pic.BMP").string());
    EXPECT_TRUE(fs::exists(folder / "pic.BMP"));
    EXPECT_FALSE(fs::exists(folder / "pic.TMP"));
    EXPECT_TRUE(fs::exists(other));
    CVaristDoc* doc = app.GetMainFrame()->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->GetDocName(), "pic");
    // The host's file is not added to the recent-files list.
    EXPECT_TRUE(app.GetMRU()[0].empty());

    // Removing the file first proves that the save command writes it again.
    fs::remove(folder / "pic.BMP");
    EXPECT_TRUE(app.GetMainFrame()->ExecuteCommand(ID_SAVE_HALVISTA));
    EXPECT_TRUE(fs::exists(folder / "pic.BMP"));
}

TEST_F(PluginTest, ClosingAHostSequenceThatIsNotActiveWritesItsOwnPicture)
{
    const fs::path folder = sandbox.dir.file("host");
    fs::create_directories(folder);
    fs::copy_file(WriteTestPicture(sandbox.dir, "pic.bmp", 64, 48), folder / "pic.TMP");
    ASSERT_TRUE(app.InitInstance({"varistel", "/HV", (folder / "pic.TMP").string().c_str()}));
    delete CSplashWnd::Current();
    auto* host = dynamic_cast<CVaristFilterDoc*>(app.GetMainFrame()->GetActiveDocument());
    ASSERT_NE(host, nullptr);
    // A sepia render makes the host's canvas differ from the original picture.
    host->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(host);
    // The other sequence becomes active, so the write must take the host's own canvas and not the
    // active one.
    CVaristFilterDoc* other = Open("other.bmp", 80, 60);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(app.GetMainFrame()->GetActiveDocument(), other);

    // Yes is the answer to the save question, so SaveModified writes the file.
    messages.answer = IDYES;
    EXPECT_TRUE(host->SaveModified());
    EXPECT_TRUE(messages.Saw("Save this image to Halvista program?"));
    const std::unique_ptr<PackedDib> dib = LoadImageFile((folder / "pic.BMP").string().c_str());
    ASSERT_NE(dib, nullptr);
    // The written file is decoded so that it can be compared canvas to canvas.
    const std::unique_ptr<CDADC> written(CDADC::CreateBitmapDADC(dib.get(), 0.0, 0));
    ASSERT_NE(written, nullptr);
    EXPECT_TRUE(SameCanvas(*written, *host->GetDrawingCanvas()));
    EXPECT_FALSE(SameCanvas(*written, *other->GetDrawingCanvas()));
}

TEST_F(PluginTest, AHostStartWithARelativePathOpensNothing)
{
    // A relative path gives a message and no host start, yet InitInstance still succeeds with no
    // document open.
    ASSERT_TRUE(app.InitInstance({"varistel", "/HV", "pic.TMP"}));
    delete CSplashWnd::Current();
    EXPECT_TRUE(messages.Saw("Output definition for Halvista image not found"));
    EXPECT_FALSE(app.IsHostStart());
    EXPECT_EQ(app.GetMainFrame()->GetActiveDocument(), nullptr);
}

TEST(PluginInstaller, CopiesTheModuleForEveryHostTheStoreKnows)
{
    AppSandbox sandbox;
    MessageRecorder messages(IDYES);
    const TempDir work;
    std::ofstream(work.file(kPluginModule)) << "module";
    // The current directory is the work folder, where kPluginModule was just written for the
    // installer to find.
    const ScopedCwd cwd(work.path().string());

    // A host known by its plug-in folder value, one by its open command
    // next to an existing "Plug-Ins" folder, one with no folder of that kind.
    const std::string psp9 = work.file("psp9 plugins");
    // The first host is found through the value named by table entry 1, which points straight at
    // its plug-in folder.
    SetRegistryStringValue(psp9.c_str(), kPluginHostTable[1].registryValue);
    const std::string photoshop = work.file("Adobe/Photoshop");
    fs::create_directories(photoshop + "/Plug-Ins");
    // The open command is quoted and carries "%1", so the program's folder, with its existing
    // Plug-Ins folder, has to be taken out of the command.
    SetRegistryStringValue(("\"" + photoshop + "/Photoshop.exe\" \"%1\"").c_str(),
                           "HKEY_CLASSES_ROOT\\Applications\\Photoshop.exe\\shell\\open\\command\\");
    const std::string psp = work.file("PSP");
    fs::create_directories(psp);
    // This host has no plug-in folder, and the expected copy lands in a "Plugins" folder under its
    // own folder.
    SetRegistryStringValue((psp + "/PSP.EXE").c_str(), "HKEY_CLASSES_ROOT\\Applications\\PSP.EXE\\shell\\open\\command\\");

    InstallAsPlugin();
    // All three hosts are counted in the message.
    EXPECT_TRUE(messages.Saw("Installed Varistel as a plugin for 3 paint programs."));
    EXPECT_EQ(ReadWholeFile(psp9 + "/CorvaneSoftware/" + kPluginModule), "module");
    EXPECT_EQ(ReadWholeFile(photoshop + "/Plug-Ins/CorvaneSoftware/" + kPluginModule), "module");
    EXPECT_EQ(ReadWholeFile(psp + "/Plugins/CorvaneSoftware/" + kPluginModule), "module");
}

TEST(PluginInstaller, FindsNothingWithoutHostsOrModuleAndSaysSo)
{
    AppSandbox sandbox;
    MessageRecorder messages(IDYES);
    const TempDir work;
    const ScopedCwd cwd(work.path().string());
    InstallAsPlugin();
    // No module is in the current directory yet.
    EXPECT_TRUE(messages.Saw("Cannot find Varistel15.8bf"));

    messages.messages.clear();
    std::ofstream(work.file(kPluginModule)) << "module";
    InstallAsPlugin();
    // The module now exists, but no host is known.
    EXPECT_TRUE(messages.Saw("Could not install Varistel as a plugin"));

    // A No for every host installs nothing either.
    messages.messages.clear();
    messages.answer = IDNO;
    // A host is now known, but the No answer to its question means nothing is copied.
    SetRegistryStringValue(work.file("psp9").c_str(), kPluginHostTable[1].registryValue);
    InstallAsPlugin();
    EXPECT_TRUE(messages.Saw("Could not install Varistel as a plugin"));
    // The module's target folder under that host was not even created.
    EXPECT_FALSE(fs::exists(work.file("psp9/CorvaneSoftware")));
}
