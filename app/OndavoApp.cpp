/*
 * Implements the application object: start-up and shutdown, the single-instance check, status text
 * and help lookup, the one worker thread, sequences, recent files, logs, printing and window
 * placement. A render goes through BeginWorkerThread. The worker stores its outcome, sets
 * bThreadDone and queues OnWorkerDone, while m_IdleTimer drives OnProgressTick. Whichever call
 * reaches OnIdle with the worker done joins it and runs the document's end action. m_bThreadHeld,
 * m_bWorkFinished, bThreadDone and bAbort are shared with the worker thread. InitInstance runs
 * before the main loop and ExitInstance after it.
 */
#include "app/OndavoApp.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QToolBar>

#include "app/AppDialogs.h"
#include "app/AppPaths.h"
#include "app/AppStrings.h"
#include "app/ChildFrame.h"
#include "app/FilterThread.h"
#include "app/HelpWnd.h"
#include "app/Hints.h"
#include "app/MainFrame.h"
#include "app/PluginInstall.h"
#include "app/PluginMode.h"
#include "app/SingleInstance.h"
#include "app/Splash.h"
#include "app/TipDlg.h"
#include "app/VaristDoc.h"
#include "app/VaristFilterDoc.h"
#include "app/VaristView.h"
#include "engine/Startup.h"
#include "imaging/ImageCache.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "imaging/ui/DlgHelpers.h"
#include "platform/sys/SysInfo.h"

// Atomic because the worker thread writes it while the user-interface thread reads it.
std::atomic<bool> bThreadDone{false};

namespace {

// Set by the constructor; the destructor clears it only when it still points at that object.
COndavoApp* gTheApp = nullptr;

// Paths longer than this are not added to the recent list; OpenRecentFile skips entries of 3
// characters or fewer.
constexpr size_t kMaxRecentPathChars = 255;
constexpr size_t kMinRecentPathChars = 3;
// Status text is cut to 40 characters before it is stored and scrolled.
constexpr size_t kStatusTextChars = 40;
// The length of "/ADOBEPI", which is compared without case at the start of the joined arguments.
constexpr int kPluginSwitchChars = 8;
// A first run's main window and its distance from the screen's edges.
constexpr QSize kFirstWindowSize(1100, 800);
constexpr int kFirstWindowMargin = 24;

std::string CurrentDirectory()
{
    char buffer[PATH_MAX];
    // An empty string when getcwd fails, for example when the path does not fit in PATH_MAX.
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

bool CopyOver(const std::string& from, const std::string& to)
{
    std::error_code ec;
    // Overwrites an existing target; failures are reported through ec rather than an exception, so
    // a failed copy returns false.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

COndavoApp* TheApp() { return gTheApp; }

COndavoApp::COndavoApp() : m_csInstanceName(kInstanceName)
{
    gTheApp = this;
    connect(&m_IdleTimer, &QTimer::timeout, this, &COndavoApp::OnProgressTick);
}

COndavoApp::~COndavoApp()
{
    // The worker is stopped and joined first; services are uninstalled and gTheApp cleared only
    // when they still refer to this object.
    StopWorker();
    m_pMainFrame.reset();
    if (&AppServices() == this)
        InstallAppServices(nullptr);
    if (gTheApp == this)
        gTheApp = nullptr;
}

// ---- start-up and shutdown ----

bool COndavoApp::InitInstance(const QStringList& arguments)
{
    // Set so a normal run saves its settings; the second-copy and plug-in exits clear it, while a
    // failed CreateMainFrame returns with it still set.
    m_bSaveSettingsOnExit = true;
    // A plug-in run serves its host whether or not a copy already runs.
    TestPluginCommandLine(arguments);
    if (!m_bPluginMode && IsSecondCopy()) {
        m_bSaveSettingsOnExit = false;
        return false;
    }
    // Per-run counters and flags start fresh before the settings are read.
    bAbort = 0;
    m_iPercentDone = 0;
    m_pThreadView = nullptr;
    m_iImageCounter = 1;
    m_iOpenSequences = 0;
    m_dPasteResizePercent = 100.0;
    // No splash screen in a plug-in run.
    EnableSplashScreen(!m_bPluginMode);
    ReadSettings();
    if (!CreateMainFrame())
        return false;
    // Called before StartLogging, because the log files are written in the Temp folder.
    MakeFolders();
    if (m_bLoggingOn)
        StartLogging();
    m_csHelpFile = JoinPath(HelpFolder(), "index.htm");
    // A plug-in run hides the main window and runs the chooser. It returns false so the program
    // ends without saving settings.
    if (m_bPluginMode) {
        gLogger.Log(2, "Running as ADOBE PI\n");
        m_pMainFrame->hide();
        RunAsPlugin();
        m_bSaveSettingsOnExit = false;
        return false;
    }
    gLogger.Log(2, "Not running as ADOBE PI\n");
    RestorePlacement();
    // Wall time plus processor time, so two starts within the same second can still get different
    // seeds.
    SeedRandom(static_cast<unsigned>(std::time(nullptr)) + static_cast<unsigned>(std::clock()));
    // Leftover *.TMP files are removed; the step is skipped when no temp folder is set.
    if (!m_csTempDir.empty())
        DelDirContents(m_csTempDir.c_str(), "*.TMP");
    SetImageCacheSize(kMaxSequenceEntries);
    HandleHostCommandLine();
    CheckEngineCatalogue();
    // InitInstance returns at once; the tip and plug-in offer come later, when the splash closes.
    ShowSplashScreen(m_pMainFrame.get(), [this] { OnSplashClosed(); });
    return true;
}

int COndavoApp::ExitInstance()
{
    StopWorker();
    // Releases the single-instance hold so a later start can acquire it.
    if (m_pInstance) {
        m_pInstance->Release();
        m_pInstance.reset();
    }
    // Settings are written and temp files cleared only in a run that kept m_bSaveSettingsOnExit
    // set.
    if (m_bSaveSettingsOnExit) {
        WriteSettings();
        if (!m_csTempDir.empty())
            DelDirContents(m_csTempDir.c_str(), "*.TMP");
    }
    gLogger.Log(2, "COndavoApp::ExitInstance()\n");
    return 0;
}

void COndavoApp::TestPluginCommandLine(const QStringList& arguments)
{
    // Arguments after the program name, joined by spaces; "prog /adobepi img" gives "/adobepi
    // img", which counts as plug-in mode.
    const QString line = arguments.mid(1).join(' ');
    m_csCommandLine = line.toStdString();
    m_bPluginMode = line.size() >= kPluginSwitchChars &&
                    line.left(kPluginSwitchChars).compare("/ADOBEPI", Qt::CaseInsensitive) == 0;
}

// True when another copy runs: it is asked to come forward.
bool COndavoApp::IsSecondCopy()
{
    // Acquire succeeds for the first copy, which then listens for show requests from later copies.
    m_pInstance = std::make_unique<CSingleInstance>(QString::fromStdString(m_csInstanceName));
    if (m_pInstance->Acquire()) {
        connect(m_pInstance.get(), &CSingleInstance::showRequested, this, [this] {
            // Restores a minimised frame, raises and activates it, then raises any open modal
            // dialog so it stays above the frame.
            if (!m_pMainFrame)
                return;
            if (m_pMainFrame->isMinimized())
                m_pMainFrame->showNormal();
            m_pMainFrame->raise();
            m_pMainFrame->activateWindow();
            if (QWidget* popup = QApplication::activeModalWidget()) {
                popup->raise();
                popup->activateWindow();
            }
        });
        return false;
    }
    // A later copy asks the first one to show itself and drops its own instance object.
    m_pInstance->AskRunningCopyToShow();
    m_pInstance.reset();
    return true;
}

bool COndavoApp::CreateMainFrame()
{
    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    return m_pMainFrame != nullptr;
}

// The plug-in run: the chooser on the handed-over image, then the end of
// the program.
void COndavoApp::RunAsPlugin() { RunPluginChooser(); }

// What follows the splash screen: the tip of the day and, once, the offer
// to install the plug-in (neither after a start by the host program).
void COndavoApp::OnSplashClosed()
{
    if (IsHostStart())
        return;
    OnTipOfTheDay();
    if (!m_bPluginsInstalled)
        OfferPluginInstall();
}

void COndavoApp::OnTipOfTheDay()
{
    // RunTips works on a copy; the count is stored only when RunTips returns true.
    int tipCount = m_iTipCount;
    // STARTUP_TIPS is written as set at every exit and never read back.
    int startupTips = 1;
    if (CTipDlg::RunTips(&tipCount, &startupTips, m_pMainFrame.get()))
        SetTipCount(tipCount);
}

void COndavoApp::OfferPluginInstall()
{
    if (YesNoBox("This command will search for programs which can use\nVaristel as a plugin and install the plugin "
                 "for them\n\n(If you are expert you can do the installation manually,\nsee the help for "
                 "details.)\n\nInstall automatically now?") == IDYES)
        InstallAsPlugin();
    else
        MsgBox("You can install Varistel OLVEX as a plugin at any time by\nusing the 'Install as plugin...' item in "
               "the OLVEX menu");
    // Set after either answer, so the offer is not repeated while the flag holds.
    m_bPluginsInstalled = true;
}


// ---- services ----

void COndavoApp::SetStatusText(const char* text)
{
    // A null text becomes empty.
    std::string shown(text ? text : "");
    if (shown.size() > kStatusTextChars)
        shown.resize(kStatusTextChars);
    std::lock_guard lock(m_StatusMutex);
    // The rotation restarts only on new text, so the same text set again keeps scrolling where it
    // was.
    if (shown != m_StatusText) {
        m_StatusText = shown;
        m_iStatusRotation = 0;
    }
}

std::string COndavoApp::RotatedStatusText()
{
    std::lock_guard lock(m_StatusMutex);
    const size_t n = m_StatusText.size();
    if (n == 0)
        return {};
    // The modulo keeps k within the text even after it shrinks. With "abcd", calls return "abcd",
    // "bcda", "cdab", "dabc", then "abcd" again.
    const size_t k = static_cast<size_t>(m_iStatusRotation) % n;
    m_iStatusRotation = static_cast<int>(k + 1);
    return m_StatusText.substr(k) + m_StatusText.substr(0, k);
}

void COndavoApp::RestartStatusRotation()
{
    std::lock_guard lock(m_StatusMutex);
    m_iStatusRotation = 0;
}

std::string COndavoApp::HelpPageFor(const char* topic) const
{
    // One template serves both the missing contents file and a missing topic page.
    const char* missing = "Help file:\n%s\ndoes not exist. A resintallation could\ncorrect the problem.";
    const bool haveContents = FileExists(m_csHelpFile.c_str());
    if (!haveContents)
        gLogger.Log(0, missing, m_csHelpFile.c_str());
    // A null or empty topic gives the contents file, or an empty string when that file is missing.
    if (!topic || !*topic)
        return haveContents ? m_csHelpFile : std::string();
    // A topic page sits beside the contents file: with help/index.htm, topic "Crop" gives
    // help/Crop.htm.
    const std::string page =
        JoinPath(std::filesystem::path(m_csHelpFile).parent_path().string(), std::string(topic) + ".htm");
    if (FileExists(page.c_str()))
        return page;
    // A missing topic page is logged only when the contents file exists, since a missing contents
    // file was logged above.
    if (haveContents)
        gLogger.Log(0, missing, page.c_str());
    return {};
}

void COndavoApp::ShowHelp(const char* topic)
{
    // An empty page opens no window; a missing contents file is passed as an empty string.
    const std::string page = HelpPageFor(topic);
    if (!page.empty())
        CHelpWnd::ShowPage(page, FileExists(m_csHelpFile.c_str()) ? m_csHelpFile : std::string(),
                           m_pMainFrame.get());
}

// ---- worker thread ----

bool COndavoApp::BeginWorkerThread(CVaristView* view, std::function<bool()> work)
{
    // Only one worker at a time; m_bThreadHeld stays set until the worker is joined.
    if (m_bThreadHeld) {
        MsgBox("BFT:A thread is already running");
        return false;
    }
    // Cleared before the thread exists, because the worker may finish before std::thread returns.
    m_iPercentDone = 0;
    bThreadDone = false;
    m_bWorkFinished = false;
    m_bThreadHeld = true;
    try {
        // The application joins the worker before it goes, so the queued
        // call never outlives its receiver.
        m_hFilterThread = std::thread([this, work = std::move(work)] {
            // The outcome is stored before bThreadDone, so any reader that sees the done flag also
            // sees the outcome.
            m_bWorkFinished = work();
            bThreadDone = true;
            QMetaObject::invokeMethod(this, &COndavoApp::OnWorkerDone, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        m_bThreadHeld = false;
        MsgBox("BFT:Could not create second thread RAM");
        return false;
    }
    // OnWorkerDone is queued to this thread, so it cannot run before the view and timer are set
    // here.
    m_pThreadView = view;
    m_iProgressTicks = 0;
    m_IdleTimer.start(kProgressMs);
    if (m_pMainFrame)
        m_pMainFrame->ShowProgress(m_iPercentDone);
    return true;
}

bool COndavoApp::BeginFilterThread(CVaristView* view, CRenderJob* job)
{
    // A stop meant for earlier work must not end this render.
    bAbort = 0;
    // The job pointer is captured by value; the worker renders it through FilterThreadProc.
    return BeginWorkerThread(view, [job] { return FilterThreadProc(job); });
}

bool COndavoApp::IsIdle() const
{
    return !IsFilterThreadRunning() && !(m_pMainFrame && m_pMainFrame->IsBatchRunning());
}

void COndavoApp::OnStop()
{
    // A stop while idle clears the flag; otherwise the flag is set for the running render to see.
    bAbort = IsIdle() ? 0 : 1;
    // A run waiting for its next image has no render to see the flag (and
    // the next render starts with it cleared): the run ends here.
    if (bAbort && !IsFilterThreadRunning() && m_pMainFrame)
        if (CVaristDoc* doc = m_pMainFrame->GetActiveDocument())
            doc->StopBatch();
}

void COndavoApp::OnWorkerDone()
{
    if (!m_bThreadHeld || !bThreadDone)
        return;
    // A plug-in run hands its end to the chooser through the signal; otherwise OnIdle joins and
    // runs the end action.
    if (m_bPluginMode)
        emit PluginWorkerDone();
    else
        OnIdle();
}

void COndavoApp::OnProgressTick()
{
    const int percent = m_iPercentDone;
    // With kScrollTicks 5 and 100 ms ticks, ticks 1 to 4 only set the bar and tick 5 runs OnIdle.
    // A done worker, plug-in mode, no frame or a percent outside 0..99 also goes to OnIdle, which
    // stops the timer when no worker is held.
    const bool barOnly = ++m_iProgressTicks % kScrollTicks != 0 && m_bThreadHeld && !bThreadDone && !m_bPluginMode &&
                         m_pMainFrame && percent >= 0 && percent < 100;
    if (barOnly)
        m_pMainFrame->GetProgressBar()->setValue(percent);
    else
        OnIdle();
}

void COndavoApp::OnIdle()
{
    // Nothing to poll: the timer stops, so ticks end with the worker or the frame.
    if (m_bPluginMode || !m_bThreadHeld || !m_pMainFrame) {
        m_IdleTimer.stop();
        return;
    }
    if (!bThreadDone) {
        m_pMainFrame->ShowProgress(m_iPercentDone);
        return;
    }
    // The worker has already set its done flag and only has its queued call left, so this join
    // ends promptly.
    m_hFilterThread.join();
    m_bThreadHeld = false;
    // Cleared before the end action: a render that one of its message boxes
    // lets start (a Multiple Images run's next image) keeps its own flag.
    bThreadDone = false;
    m_IdleTimer.stop();
    // Taken and cleared before the end action, which may start a new render and set a new view.
    CVaristView* view = m_pThreadView;
    m_pThreadView = nullptr;
    CVaristDoc* doc = view ? view->GetDocument() : nullptr;
    // The worker's own outcome: a stop pressed after it finished does not
    // undo a finished picture, and an effect that failed ends like a stop.
    if (doc)
        doc->DoGenerationEndedAction(!m_bWorkFinished);
    else if (view)
        MsgBox("Could not get document from thread view");
    // An error the worker kept is shown once, even when no end action did.
    gLogger.ShowPendingError();
    // Cleared after the end action, so the next render starts without a stop left from this one.
    bAbort = 0;
    m_pMainFrame->ShowProgress(101);
    if (view) {
        view->OnPictureChanged();
        // On show now, before the slower work that follows it (the cache
        // file, a hint).
        view->viewport()->repaint();
    }
    // The hint is modal: its window may close meanwhile.
    const QPointer<CVaristView> shown(view);
    // The hint and command states follow the repaint, so the picture is on screen first.
    ShowBeginnerHint(doc);
    m_pMainFrame->UpdateCommandStates();
    // OnRenderShown runs only when the view still exists after the modal hint.
    if (doc && shown)
        doc->OnRenderShown();
}

// The hints after the first, second and third image of a sequence; none
// while the active sequence's Multiple Images run has images to do.
void COndavoApp::ShowBeginnerHint(CVaristDoc* doc)
{
    CVaristDoc* active = m_pMainFrame ? m_pMainFrame->GetActiveDocument() : nullptr;
    if (!doc || !active || active->IsBatchRunning())
        return;
    ShowImageHint(doc->m_iCurrImage, m_pMainFrame.get());
}

bool COndavoApp::JoinWorker()
{
    // No thread to join returns false and leaves all state as it was.
    if (!m_hFilterThread.joinable())
        return false;
    // A blocking join that, unlike OnIdle, runs no end action and shows no progress.
    m_hFilterThread.join();
    m_bThreadHeld = false;
    m_IdleTimer.stop();
    m_pThreadView = nullptr;
    bThreadDone = false;
    return m_bWorkFinished;
}

void COndavoApp::StopWorker()
{
    if (!m_hFilterThread.joinable())
        return;
    // The flag asks the running render to end early; it is cleared after the join so later work
    // starts normally.
    bAbort = 1;
    JoinWorker();
    bAbort = 0;
}

void COndavoApp::MultipleF7(CVaristDoc* doc)
{
    if (!doc) {
        gLogger.Log(0, "COndavoApp::MultipleF7, bad doc pointer");
        return;
    }
    // Only a run with images still to do gets its next image; otherwise the tick does nothing.
    if (doc->IsBatchRunning())
        doc->StartNextBatchImage();
}

// ---- sequences ----

bool COndavoApp::RealImportBmp(const char* path)
{
    gLogger.Log(2, "RealImportBmp starting\n");
    if (!m_pMainFrame) {
        MsgBox("OIP:Could not find ObjFil template");
        return false;
    }
    // The window gets a new filter document; when reading the file fails, the window is deleted
    // and the command states refreshed.
    CVarChildWnd* child = m_pMainFrame->CreateSequenceWindow(std::make_unique<CVaristFilterDoc>());
    if (!child->GetDocument()->ReadInBitmapfile(path)) {
        delete child;
        m_pMainFrame->UpdateCommandStates();
        return false;
    }
    ShowNewSequence(child);
    return true;
}

void COndavoApp::ShowNewSequence(CVarChildWnd* child)
{
    // Counted here and uncounted by OnSequenceClosed, which never takes the count below zero.
    ++m_iOpenSequences;
    child->show();
    m_pMainFrame->GetMdiArea()->setActiveSubWindow(child);
    m_pMainFrame->UpdateFrameTitle();
    m_pMainFrame->UpdateCommandStates();
}

void COndavoApp::OnSequenceClosed()
{
    if (m_iOpenSequences > 0)
        --m_iOpenSequences;
}

// ---- recent files ----

void COndavoApp::AddToMRU(const char* path)
{
    // Null, empty or over-255-character paths are ignored. A path already in the list, compared
    // without case, leaves the list unchanged and is not moved to the front.
    if (!path || !*path || std::strlen(path) > kMaxRecentPathChars)
        return;
    for (const std::string& entry : m_csMRU)
        if (strcasecmp(entry.c_str(), path) == 0)
            return;
    // Entries shift down and the oldest drops off: [a,b,c,d] plus e gives [e,a,b,c].
    for (int i = kRecentFiles - 1; i > 0; --i)
        m_csMRU[i] = m_csMRU[i - 1];
    m_csMRU[0] = path;
}

void COndavoApp::OpenRecentFile(int index)
{
    if (index < 0 || index >= kRecentFiles)
        return;
    const std::string path = m_csMRU[index];
    // Entries of 3 characters or fewer, the empty ones included, open nothing.
    if (path.size() <= kMinRecentPathChars)
        return;
    if (FileExists(path.c_str()))
        RealImportBmp(path.c_str());
    else
        MsgBox("This file has been deleted or moved");
}

// ---- logging ----

void COndavoApp::StartLogging()
{
    m_csLogFile = JoinPath(m_csTempDir, "VarLog.Txt");
    m_csOldLogFile = JoinPath(m_csTempDir, "VarLogOld.Txt");
    // The previous log becomes VarLogOld.Txt after any old copy is removed, so two runs' logs are
    // kept.
    if (FileExists(m_csLogFile.c_str())) {
        if (HasExtension(m_csOldLogFile.c_str(), "TXT") && FileExists(m_csOldLogFile.c_str()) &&
            std::remove(m_csOldLogFile.c_str()) != 0)
            LastErrorBox("Logging", "Logging, could not remove <%s>", m_csOldLogFile.c_str());
        if (std::rename(m_csLogFile.c_str(), m_csOldLogFile.c_str()) != 0)
            LastErrorBox("Logging", "Could not rename\n(%s,%s)", m_csLogFile.c_str(), m_csOldLogFile.c_str());
        if (FileExists(m_csLogFile.c_str()))
            MsgBox("File still exists:\n%s", m_csLogFile.c_str());
    }
    gLogger.SetToFile(m_csLogFile.c_str(), true);
    gLogger.Log(2, "Starting  %s\n", GetVersionText().c_str());
    gLogger.Log(2, "Logfile =%s\n", m_csLogFile.c_str());
    gLogger.Log(2, "Current Directory   =%s\n", CurrentDirectory().c_str());
    gLogger.Log(2, "m_csMainDir         =%s\n", m_csMainDir.c_str());
    gLogger.Log(2, "m_csHelpFile        =%s\n", m_csHelpFile.c_str());
    gLogger.Log(2, "m_csDxfDir          =%s\n", m_csDxfDir.c_str());
    gLogger.Log(2, "m_csInitialBmpDir   =%s\n", m_csInitialBmpDir.c_str());
    gLogger.Log(2, "m_csReadOnlyDataDir =%s\n", m_csReadOnlyDataDir.c_str());
    gLogger.Log(2, "m_csTempDir         =%s\n", m_csTempDir.c_str());
    gLogger.Log(2, "m_csTextureDir      =%s\n", m_csTextureDir.c_str());
}

void COndavoApp::SaveLogsToDesktop()
{
    if (YesNoBox("Save the two log files to your desktop?") != IDYES)
        return;
    // The old log is copied first when it exists, and the current one only if that copy succeeded;
    // any failure shows the administrator message.
    bool copied = true;
    {
        // The wait cursor lasts only for the copies and ends before the message box.
        CWaitCursor wait;
        const std::string desktop = DesktopFolder();
        const std::string logFile = JoinPath(m_csTempDir, "VarLog.Txt");
        const std::string oldLogFile = JoinPath(m_csTempDir, "VarLogOld.Txt");
        if (FileExists(oldLogFile.c_str()))
            copied = CopyOver(oldLogFile, JoinPath(desktop, "VarLogOld.Txt"));
        if (copied)
            copied = CopyOver(logFile, JoinPath(desktop, "VarLog.Txt"));
    }
    if (copied)
        MsgBox("Log File(s) %s and %s have\nbeen copied to your desktop.\n", "VarLogOld.Txt", "VarLog.Txt");
    else
        MsgBox("Could not save log files.\nYou may need to be the logged in as the\nadministrator of the computer to "
               "do this.");
}

void COndavoApp::ToggleLogging()
{
    // Turning logging off only clears the flag.
    if (m_bLoggingOn) {
        if (YesNoBox("Logging is currently on, turn it OFF?") == IDYES)
            m_bLoggingOn = false;
        return;
    }
    // Turning it on starts a new log through StartLogging, which keeps the previous one as the old
    // log.
    if (YesNoBox("Logging is currently off, turn it ON?") == IDYES) {
        m_bLoggingOn = true;
        StartLogging();
    }
}

// ---- printing ----

QPrinter* COndavoApp::GetPrinter()
{
    // Made on first use and kept, so Printer Setup and later prints share the same settings.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_pPrinter.get();
}

void COndavoApp::OnFilePrintSetup()
{
    QPageSetupDialog setup(GetPrinter(), m_pMainFrame.get());
    setup.exec();
}

// ---- window placement, version, options ----

QRect FirstWindowRect(QSize wanted, const QRect& available)
{
    // A 1920x1080 screen leaves a 1872x1032 area, so 1100x800 keeps its size and is centred there;
    // a 1024x768 screen caps it to 976x720.
    const QRect area = available.adjusted(kFirstWindowMargin, kFirstWindowMargin, -kFirstWindowMargin,
                                          -kFirstWindowMargin);
    const QSize size = wanted.boundedTo(area.size());
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(area.center());
    return rect;
}

void COndavoApp::RestorePlacement()
{
    if (!m_pMainFrame) {
        gLogger.Log(0, "RLWP:m_pMainFrame == NULL\n");
        return;
    }
    if (!m_bPlacementStored) {
        // The stored default is too small for the toolbar: a first run opens
        // with room for the whole toolbar and a picture.
        const QScreen* screen = m_pMainFrame->screen();
        const QSize toolbar = m_pMainFrame->GetToolBar()->sizeHint();
        // Wide enough for the toolbar's size hint plus a margin, and never narrower than 1100.
        const QSize wanted(std::max(kFirstWindowSize.width(), toolbar.width() + kFirstWindowMargin),
                           kFirstWindowSize.height());
        // Without a screen, the wanted size is placed at the stored top-left corner.
        m_pMainFrame->setGeometry(screen ? FirstWindowRect(wanted, screen->availableGeometry())
                                         : QRect(QPoint(m_rcMW.left, m_rcMW.top), wanted));
        m_pMainFrame->showNormal();
        return;
    }
    // Width and height come from the RECT's edges; the default {20,20,700,600} gives 680x580 at
    // (20,20).
    m_pMainFrame->setGeometry(m_rcMW.left, m_rcMW.top, m_rcMW.right - m_rcMW.left, m_rcMW.bottom - m_rcMW.top);
    if (m_iMWState == kShowMaximized)
        m_pMainFrame->showMaximized();
    else
        m_pMainFrame->showNormal();
}

void COndavoApp::RecordPlacement(const RECT& normalRect, int showState)
{
    // Only a normal window's rect is recorded, so a maximised window keeps its last normal
    // geometry.
    if (showState == kShowNormal)
        m_rcMW = normalRect;
    // Any state other than maximised, minimised included, is stored as normal.
    m_iMWState = showState == kShowMaximized ? kShowMaximized : kShowNormal;
}

std::string COndavoApp::GetVersionText()
{
    char text[128];
    // The build date and time follow the version name; snprintf cuts the text to 127 characters.
    std::snprintf(text, sizeof text, "%s  (%s-%s)", kVersionName, __DATE__, __TIME__);
    return text;
}

void COndavoApp::OnOptions()
{
    // The dialog gets the settings as integers; only OK writes them back, and the JPEG quality is
    // also passed to SetJpegQuality.
    COptions options(m_pMainFrame.get());
    options.m_iJpgQuality = m_iJpgQuality;
    options.m_iAskResize = m_bAskResize ? 1 : 0;
    options.m_iWizard = m_bWizOn ? 1 : 0;
    if (options.exec() != QDialog::Accepted)
        return;
    m_iJpgQuality = options.m_iJpgQuality;
    SetJpegQuality(m_iJpgQuality);
    m_bAskResize = options.m_iAskResize > 0;
    m_bWizOn = options.m_iWizard > 0;
}
