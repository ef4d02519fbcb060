// The application shell as a whole: start-up and shutdown, sequence windows
// opened from files, the commands' enabling through the real actions, the
// worker's progress and stop, dropped files, and a screenshot.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/AppStrings.h"
#include "app/ChildFrame.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/SingleInstance.h"
#include "app/VaristDoc.h"
#include "app/VaristView.h"
#include "imaging/ImageFiles.h"
#include "imaging/Progress.h"
#include "ui/AppFixture.h"

namespace {

namespace fs = std::filesystem;

// A document with a Multiple Images run and a record of its render's end.
class CBatchDoc : public CVaristDoc {
public:
    // Reports the test's own flag, so a test can make the shell see a Multiple Images run without
    // starting one; calling UpdateCommandStates after changing the flag puts the new state into
    // the commands.
    bool IsBatchRunning() const override { return batchRunning; }
    // Counting the calls and keeping the last abort flag lets a test check that a stopped render
    // reports its end once, and as an abort.
    void DoGenerationEndedAction(bool bAbort) override
    {
        ++ends;
        lastAbort = bAbort;
    }
    bool batchRunning = false;
    int ends = 0;
    bool lastAbort = false;
};

class AppShellTest : public AppFixture {
protected:
    // Tests assert that this is non-null before using it, because it may be null when no sequence
    // window is active.
    CVarChildWnd* ActiveChild() const { return app.GetMainFrame()->GetActiveChild(); }

    // Opens a picture as a sequence of a document of the test's own.
    CBatchDoc* OpenBatchDoc(const std::string& path)
    {
        // The frame takes ownership through the unique_ptr, so the raw pointer is taken first to
        // keep the test's flags reachable after the move.
        auto owned = std::make_unique<CBatchDoc>();
        CBatchDoc* doc = owned.get();
        CVarChildWnd* child = app.GetMainFrame()->CreateSequenceWindow(std::move(owned));
        // EXPECT rather than ASSERT keeps this helper returning the document even when the picture
        // fails to load.
        EXPECT_TRUE(doc->SetDocBitmap(LoadImageFile(path.c_str()), "batch", true, 0.0, 0, false, false));
        // The helper raises the count of open sequences itself, next to creating and showing the
        // window.
        ++app.m_iOpenSequences;
        child->show();
        app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(child);
        // Enabling is refreshed here, so the checks that follow see the newly active window.
        app.GetMainFrame()->UpdateCommandStates();
        return doc;
    }
};

}  // namespace

// A normal start shows a visible main window with the bare program title, creates the Temp and
// Presets folders and shows the welcome text with the progress bar hidden; ExitInstance then
// writes the startup-tips and main-folder settings.
TEST_F(AppShellTest, ANormalRunMakesItsFoldersAndWritesItsSettingsAtExit)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Varistel");
    EXPECT_TRUE(fs::is_directory(sandbox.userDataDir() + "/Temp"));
    EXPECT_TRUE(fs::is_directory(sandbox.userDataDir() + "/Presets"));
    EXPECT_EQ(&AppServices(), &app);
    EXPECT_EQ(frame->GetStatusPane()->text(), "Welcome");
    EXPECT_TRUE(frame->GetProgressBar()->isHidden());
    // GoogleTest evaluates the streamed text only when the check fails, which means the list is
    // not empty, so front() is never called on an empty list.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;

    app.ExitInstance();
    // Each settings key is the base, then the name, then a trailing backslash.
    EXPECT_EQ(SettingsStore::Instance().Get(std::string(kSettingsBase) + "STARTUP_TIPS\\"), "1");
    EXPECT_EQ(SettingsStore::Instance().Get(std::string(kSettingsBase) + "MAIN_DIR\\"), app.m_csMainDir);
}

// While another CSingleInstance holds the name, a plain start fails with no main frame and asks
// the holder to show itself; a plug-in start also returns false but builds a hidden frame, and
// neither attempt writes any setting.
TEST_F(AppShellTest, ASecondCopyAsksTheFirstToShowButAPluginRunIsNotBlocked)
{
    CSingleInstance first(QString::fromStdString(instanceName));
    ASSERT_TRUE(first.Acquire());
    bool shown = false;
    QObject::connect(&first, &CSingleInstance::showRequested, [&] { shown = true; });
    // The write count is taken before both attempts, so the end of the test can show that neither
    // of them stored anything.
    const int writes = SettingsStore::Instance().WriteCount();

    EXPECT_FALSE(app.InitInstance({"varistel"}));
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    // The show request reaches the first instance through the event loop, so events are pumped
    // until its slot has run.
    EXPECT_TRUE(PumpEventsUntil([&] { return shown; }));
    app.ExitInstance();

    // With the /adobepi switch the start still returns false, but a main frame is built and stays
    // hidden.
    EXPECT_FALSE(app.InitInstance({"varistel", "/adobepi", "anything"}));
    EXPECT_TRUE(app.IsPluginMode());
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_FALSE(app.GetMainFrame()->isVisible());
    app.ExitInstance();
    EXPECT_EQ(SettingsStore::Instance().WriteCount(), writes);

    // Only the eight characters of the switch select plug-in mode.
    app.TestPluginCommandLine({"varistel", "/ADOBE"});
    EXPECT_FALSE(app.IsPluginMode());
}

// Commands start with only opening enabled, and an import gives the new window its titles, zoom
// and commands; too small or unreadable files are refused with one message each, and closing both
// windows restores the empty state.
TEST_F(AppShellTest, OpenedPicturesBecomeSequenceWindowsWithTheirCommands)
{
    CMainFrame* frame = Start();
    EXPECT_TRUE(Enabled(ID_OPEN_IMAGE));
    EXPECT_FALSE(Enabled(ID_FILE_CLOSE));
    EXPECT_FALSE(Enabled(ID_ZOOM_IN));
    EXPECT_FALSE(Enabled(ID_STOP));

    const std::string path = WriteTestPicture(sandbox.dir, "holiday.final.bmp", 320, 200);
    ASSERT_TRUE(app.RealImportBmp(path.c_str()));
    CVarChildWnd* child = ActiveChild();
    ASSERT_NE(child, nullptr);
    // The title keeps the file name only up to its first dot, so holiday.final.bmp shows as
    // holiday, followed by the state and the zoom.
    EXPECT_EQ(child->windowTitle(), "holiday, (Original)[100%]");
    EXPECT_EQ(frame->windowTitle(), "Varistel - holiday, (Original)[100%]");
    EXPECT_EQ(app.GetOpenSequences(), 1);
    EXPECT_EQ(app.GetMRU()[0], path);
    // The directory of the imported file becomes the initial picture directory.
    EXPECT_EQ(app.GetInitialBmpDir(), sandbox.dir.path().string());
    QApplication::processEvents();
    // At 100% the viewport matches the 320 by 200 picture; processing events first lets the layout
    // settle.
    EXPECT_EQ(child->GetView()->viewport()->size(), QSize(320, 200));

    for (int id : {ID_FILE_CLOSE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_VIEW_30, ID_VIEW_NORMAL, ID_OPEN_IMAGE})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {ID_BACK, ID_BACK_KEY, ID_FORWARD, ID_TO_LAST, ID_TO_ORIGINAL, ID_STOP})
        EXPECT_FALSE(Enabled(id)) << id;
    // The effect chooser has been answered once by the time the import returns.
    EXPECT_EQ(chooser.answered, 1);
    EXPECT_TRUE(Enabled(ID_CHOOSE_EFFECT));

    EXPECT_TRUE(frame->ExecuteCommand(ID_ZOOM_OUT));
    // One zoom-out step goes from 100 to 95 percent and the viewport follows it: 320 times 0.95 is
    // 304, and 200 times 0.95 is 190.
    EXPECT_EQ(child->GetView()->GetZoom(), 95);
    EXPECT_EQ(child->windowTitle(), "holiday, (Original)[95%]");
    EXPECT_EQ(child->GetView()->viewport()->size(), QSize(304, 190));

    ASSERT_TRUE(app.RealImportBmp(path.c_str()));
    // Importing the same file again names the second document holiday-1, so the two names differ.
    EXPECT_EQ(ActiveChild()->GetDocument()->GetDocName(), std::string("holiday-1"));
    EXPECT_EQ(app.GetOpenSequences(), 2);

    const std::string narrow = WriteTestPicture(sandbox.dir, "narrow.bmp", 19, 400);
    // 19 pixels wide is one below the 20 by 20 minimum, so the import is refused with a message.
    EXPECT_FALSE(app.RealImportBmp(narrow.c_str()));
    EXPECT_TRUE(messages.Saw("The image must be at least\n20 by 20 pixels."));
    // A text file with a .bmp name is too short to be a bitmap; the message puts the path in angle
    // brackets and then gives the reader's reason.
    std::ofstream(sandbox.dir.file("broken.bmp")) << "not a picture";
    const size_t boxesBefore = messages.messages.size();
    EXPECT_FALSE(app.RealImportBmp(sandbox.dir.file("broken.bmp").c_str()));
    // The broken file brings up exactly one message box.
    ASSERT_EQ(messages.messages.size(), boxesBefore + 1);
    EXPECT_EQ(messages.messages.back().text, "Cannot read the image file\n<" + sandbox.dir.file("broken.bmp") +
                                                 ">:\nthe file is too short for a bitmap.");
    QApplication::processEvents();
    // Neither refused import leaves a window behind.
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(app.GetOpenSequences(), 2);

    // Each close acts on the active window, so two closes empty the area and the title goes back
    // to the bare program name.
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    EXPECT_EQ(app.GetOpenSequences(), 0);
    EXPECT_FALSE(Enabled(ID_FILE_CLOSE));
    EXPECT_FALSE(Enabled(ID_ZOOM_IN));
    EXPECT_EQ(frame->windowTitle(), "Varistel");
}

TEST_F(AppShellTest, DroppedFilesOpenTheFirstOneAndWaitForTheRenderToEnd)
{
    CMainFrame* frame = Start();
    const std::string first = WriteTestPicture(sandbox.dir, "first.bmp", 64, 48);
    const std::string second = WriteTestPicture(sandbox.dir, "second.bmp", 64, 48);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(first))});
    // A real drag sends the enter event before the drop, and the frame must accept the enter.
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QApplication::sendEvent(frame, &drop);
    ASSERT_NE(ActiveChild(), nullptr);
    EXPECT_EQ(ActiveChild()->GetDocument()->GetDocName(), std::string("first"));
    EXPECT_TRUE(messages.messages.empty());

    // Of two dropped files only the first in the list opens, after a notice; here that file is
    // second.bmp.
    frame->OnDropFiles({QString::fromStdString(second), QString::fromStdString(first)});
    EXPECT_TRUE(messages.Saw("You can only drop one file at a time.\nVaristel will now pick the first file\n"));
    EXPECT_EQ(ActiveChild()->GetDocument()->GetDocName(), std::string("second"));
    // An empty list and a list holding an empty name each give their own refusal.
    frame->OnDropFiles({});
    EXPECT_TRUE(messages.Saw("This file cannot be dropped into Varistel"));
    frame->OnDropFiles({QString()});
    EXPECT_TRUE(messages.Saw("Files of this type cannot be dropped into Varistel"));

    // The worker loops until the shared abort flag is set, so the render stays in progress until
    // Stop.
    ASSERT_TRUE(app.BeginWorkerThread(ActiveChild()->GetView(), [] {
        while (!bAbort)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return false;
    }));
    // Earlier notices are cleared, so the check that follows sees only the message caused by the
    // drop during the render.
    messages.messages.clear();
    frame->OnDropFiles({QString::fromStdString(first)});
    EXPECT_TRUE(messages.Saw("You cannot drag an image into Varistel\nwhile the program is filtering"));
    // The drop is refused while filtering, so the two sequences opened earlier are still the only
    // ones.
    EXPECT_EQ(app.GetOpenSequences(), 2);
    EXPECT_TRUE(frame->ExecuteCommand(ID_STOP));
    // The thread ends asynchronously, so events are pumped until it reports that it is no longer
    // running.
    EXPECT_TRUE(PumpEventsUntil([&] { return !app.IsFilterThreadRunning(); }));
}

// A running render shows the progress bar, disables opening, zooming, closing and exit, refuses a
// second worker and both closes, and shows progress on idle passes; Stop aborts it, and a waiting
// Multiple Images run is stopped by a press in the view.
TEST_F(AppShellTest, ARenderShowsItsProgressRefusesClosingAndStopsOnRequest)
{
    CMainFrame* frame = Start();
    CBatchDoc* doc = OpenBatchDoc(WriteTestPicture(sandbox.dir, "pic.bmp", 100, 80));
    CVarChildWnd* child = ActiveChild();
    ASSERT_NE(child, nullptr);

    // go holds the worker back so the test can check the state right after the start; started
    // tells the test that the percent has been written.
    std::atomic<bool> go{false};
    std::atomic<bool> started{false};
    ASSERT_TRUE(app.BeginWorkerThread(child->GetView(), [&] {
        while (!go)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Writes 40 on a 0 to 100 scale with a status text; only the next idle pass copies these
        // into the bar and the pane.
        SetPercent(AppServices().GetPercentDonePtr(), 0, 100, 40, "Growing...");
        started = true;
        while (!bAbort)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return false;
    }));
    EXPECT_FALSE(frame->GetProgressBar()->isHidden());
    for (int id : {ID_OPEN_IMAGE, ID_ZOOM_IN, ID_FILE_CLOSE, ID_APP_EXIT})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_STOP));
    // A second worker is refused while one runs, and the message names the reason.
    EXPECT_FALSE(app.BeginWorkerThread(child->GetView(), [] { return true; }));
    EXPECT_TRUE(messages.Saw("BFT:A thread is already running"));

    go = true;
    ASSERT_TRUE(PumpEventsUntil([&] { return started.load(); }));
    app.OnIdle();
    EXPECT_EQ(frame->GetProgressBar()->value(), 40);
    EXPECT_EQ(frame->GetStatusPane()->text(), "Growing...");
    // Each further idle pass rotates the status text one character to the left, so Growing...
    // becomes rowing...G.
    app.OnIdle();
    EXPECT_EQ(frame->GetStatusPane()->text(), "rowing...G");

    messages.messages.clear();
    // Both the main window and the child refuse to close during the render, each with a message;
    // the first one is the still-creating notice.
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(child->close());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, kStillCreatingImage);
    EXPECT_TRUE(frame->isVisible());

    EXPECT_TRUE(frame->ExecuteCommand(ID_STOP));
    // Stop sets the abort flag to 1; once the worker has finished, the end handler has run once
    // with abort true and the flag is back at 0.
    EXPECT_EQ(bAbort.load(), 1);
    ASSERT_TRUE(PumpEventsUntil([&] { return !app.IsFilterThreadRunning(); }));
    EXPECT_EQ(doc->ends, 1);
    EXPECT_TRUE(doc->lastAbort);
    EXPECT_EQ(bAbort.load(), 0);
    EXPECT_TRUE(frame->GetProgressBar()->isHidden());
    // The last status text stays in the pane after the progress bar hides.
    EXPECT_EQ(frame->GetStatusPane()->text(), "Growing...");
    EXPECT_FALSE(Enabled(ID_STOP));
    EXPECT_TRUE(Enabled(ID_OPEN_IMAGE));

    // A Multiple Images run waiting for its next image: not idle, and a
    // click in the view stops it.
    doc->batchRunning = true;
    frame->UpdateCommandStates();
    EXPECT_TRUE(Enabled(ID_STOP));
    EXPECT_FALSE(Enabled(ID_OPEN_IMAGE));
    QWidget* viewport = child->GetView()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    EXPECT_EQ(bAbort.load(), 1);
    // Both are reset by hand, so nothing that follows sees an abort request or a run.
    bAbort = 0;
    doc->batchRunning = false;
}

TEST_F(AppShellTest, ScreenshotOfTheMainWindowWithAPictureOpen)
{
    CMainFrame* frame = Start();
    const std::string path = WriteTestPicture(sandbox.dir, "Sunset.bmp", 480, 320);
    ASSERT_TRUE(app.RealImportBmp(path.c_str()));
    CVaristView* view = ActiveChild()->GetView();
    QApplication::processEvents();

    const QImage shot = frame->grab().toImage();
    QDir().mkpath("screenshots");
    ASSERT_TRUE(shot.save("screenshots/main_window.png"));

    // The picture is on show where the view is.
    const CDADC* canvas = view->GetDrawingCanvas();
    // The three points lie near the top-left corner, the centre and the bottom-right corner of the
    // 480 by 320 picture.
    for (const QPoint p : {QPoint(10, 10), QPoint(240, 160), QPoint(470, 310)}) {
        // The grabbed image is in device pixels, so the viewport point is mapped into the frame
        // and then scaled by the image's pixel ratio.
        const QPoint at = view->viewport()->mapTo(frame, p) * shot.devicePixelRatio();
        const COLORREF expected = canvas->GetPixelClamped(p.x(), p.y());
        // The COLORREF is split into its red, green and blue parts to build a QColor that can be
        // compared with the screenshot.
        EXPECT_EQ(shot.pixelColor(at), QColor(GetRValue(expected), GetGValue(expected), GetBValue(expected)))
            << p.x() << "," << p.y();
    }
    EXPECT_FALSE(frame->GetToolBar()->isHidden());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppShellTest, AFirstRunOpensTheMainWindowWithRoomForTheWholeToolbar)
{
    // On a 1600 x 1000 screen: the wanted size, centred in the area.
    EXPECT_EQ(FirstWindowRect(QSize(1100, 800), QRect(0, 0, 1600, 960)), QRect(250, 80, 1100, 800));
    // On a small screen: within the area less the margin.
    EXPECT_EQ(FirstWindowRect(QSize(1100, 800), QRect(0, 30, 800, 570)), QRect(24, 54, 752, 522));

    // This is a real start, and the splash window it shows is deleted at once.
    ASSERT_TRUE(app.InitInstance({"varistel"}));
    delete CSplashWnd::Current();
    CMainFrame* frame = app.GetMainFrame();
    QApplication::processEvents();
    // The whole window must fit inside the screen's available area.
    const QRect available = frame->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(frame->geometry()));
    const QToolBar* toolbar = frame->GetToolBar();
    // The full toolbar width is required only when the screen has room for it plus the 48-pixel
    // margin, the same amount as in the small-screen case above: 800 minus 752.
    if (toolbar->sizeHint().width() + 48 <= available.width()) {
        EXPECT_GE(toolbar->width(), toolbar->sizeHint().width());
    }
    EXPECT_GT(frame->width(), 680);
}
