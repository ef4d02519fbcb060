// The application object: start-up and shutdown, the user settings, the
// folders, the worker thread, recent files, logging and window placement,
// and the services the rest of the program calls (CAppServices).
//
// One instance lives for the run (TheApp()); it is made after the
// QApplication and installed with InstallAppServices by main().
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include "imaging/AppServices.h"
#include "imaging/Bkg.h"
#include "platform/sys/WinTypes.h"

class CDADC;
class CMainFrame;
class CVarChildWnd;
class CRenderJob;
class CSingleInstance;
class CVaristDoc;
class CVaristView;
class PackedDib;
class QPrinter;

// Set by the worker just before it asks the user-interface thread to handle
// its end; cleared there once the end is handled.
extern std::atomic<bool> bThreadDone;

// The base key of every setting.
inline constexpr const char* kSettingsBase = "HKEY_CURRENT_USER\\Software\\Corvane Software\\Varist15\\";
// Extension tables of READEXT/SAVEEXT and VECTOREXT.
inline constexpr const char* kImageExtensions[] = {"*.BMP", "*.TGA", "*.JPG", "*.PCX", "*.PNG", "*.*"};
inline constexpr const char* kVectorExtensions[] = {"*.PS", "*.EPS"};
constexpr int kRecentFiles = 4;
// Borders of copies, pastes and new sequences, in percent of the diagonal.
constexpr double kMaxBorderPercent = 40.0;

// Window show states as the settings store them.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

class COndavoApp : public QObject, public CAppServices {
    Q_OBJECT
public:
    COndavoApp();
    ~COndavoApp() override;

    // ---- start-up and shutdown ----
    // Runs the start-up; false when the program is to end at once (a second
    // copy, a plug-in run, no main window).
    bool InitInstance(const QStringList& arguments);
    // Shutdown after the main loop (or after InitInstance returned false).
    int ExitInstance();
    // The single-instance name; tests choose their own before InitInstance.
    void SetInstanceName(const std::string& name) { m_csInstanceName = name; }

    void TestPluginCommandLine(const QStringList& arguments);
    void ReadSettings();
    void WriteSettings();
    // Makes the user data, Temp and Presets folders and checks the
    // read-only data folders.
    void MakeFolders();
    bool CreateMainFrame();
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }

    // ---- services (CAppServices) ----
    void ShowHelp(const char* topic) override;
    // Also asked on the worker: a flag set before the thread starts and
    // cleared once it is joined.
    bool IsFilterThreadRunning() const override { return m_bThreadHeld; }
    void SetStatusText(const char* text) override;
    // The status text turned left by one more character at every call (the
    // scrolling of the status pane while a render runs).
    std::string RotatedStatusText();
    void RestartStatusRotation();
    // The page ShowHelp opens for topic (null: the contents), after telling
    // the user when it is missing; empty then.
    std::string HelpPageFor(const char* topic) const;

    // ---- worker thread ----
    // Runs work on the one worker thread for view's document; refused with a
    // message while a worker is held. work reports its own outcome: true when
    // it finished, false when it was stopped or failed; the end action hears
    // it.
    bool BeginWorkerThread(CVaristView* view, std::function<bool()> work);
    // Renders the job on the worker (FilterThreadProc) for view's document;
    // the job must live until the end action has run.
    bool BeginFilterThread(CVaristView* view, CRenderJob* job);
    // No worker runs and the active sequence has no Multiple Images run
    // with images to do.
    bool IsIdle() const;
    // Waits for the worker (a caller that polls it itself, the plug-in
    // chooser); true when its work finished.
    bool JoinWorker();
    // The stop command.
    void OnStop();
    // The poll of the running worker: progress with the status text
    // scrolled by one character while it runs, the end action once it is
    // done.
    void OnIdle();
    // The progress timer's tick while a worker is held: the bar at every
    // tick, the whole poll (OnIdle) every kScrollTicks ticks and whenever
    // the worker is done (should its own call to the end be late).
    void OnProgressTick();
    // Ticks of the progress timer and the ticks per scroll of the status
    // text (which keeps the pace of one character per half second).
    static constexpr int kProgressMs = 100;
    static constexpr int kScrollTicks = 5;
    // The next image of a Multiple Images run (the batch timer's tick).
    void MultipleF7(CVaristDoc* doc);

    // ---- sequences ----
    // A new sequence from an image file; null asks with the open dialog.
    bool RealImportBmp(const char* path);
    // A new sequence "Image<n>" from the bitmap; null (after a message) when
    // it could not be made.
    CVaristDoc* NewSequenceFromDib(std::unique_ptr<PackedDib> dib, double borderPercent, COLORREF borderColour,
                                   bool runChooser, bool askResize);
    // A new sequence from the clipboard's picture; null when none was made.
    CVaristDoc* OnEditPaste(double borderPercent, COLORREF borderColour, bool runChooser);
    void OnPasteBordered();
    void ResizeAndPaste();
    void OnNewGradientImage();
    // Framed vignettes of the image on show, in a framed copy unless the
    // sequence is framed already.
    void OnMagicFramer();
    int GetOpenSequences() const { return m_iOpenSequences; }
    // A document that counted as an open sequence has ended.
    void OnSequenceClosed();
    // Previews no longer use image once its document has ended.
    void ForgetCurrentImage(const CDADC* image)
    {
        if (m_pCurrentImage == image)
            m_pCurrentImage = nullptr;
    }
    bool IsHostStart() const { return !m_szHalvistaFile.empty(); }
    // The image on show of view (null: the active one) written back to the
    // host program's file.
    bool PublicSaveHVImage(CVaristView* view = nullptr);

    // ---- printing ----
    // The printer every print goes to, as Printer Setup left it.
    QPrinter* GetPrinter();
    // Printer Setup: the page and printer settings of later prints.
    void OnFilePrintSetup();

    // ---- recent files, logging, placement, version ----
    void AddToMRU(const char* path);
    void OpenRecentFile(int index);
    const std::array<std::string, kRecentFiles>& GetMRU() const { return m_csMRU; }
    void StartLogging();
    void SaveLogsToDesktop();
    void ToggleLogging();
    void RestorePlacement();
    void RecordPlacement(const RECT& normalRect, int showState);
    static std::string GetVersionText();
    void OnOptions();
    // The tip of the day; its OK stores the next tip's number.
    void OnTipOfTheDay();
    // The once-only offer to install the plug-in (PLUGINSINSTALLED).
    void OfferPluginInstall();

    // ---- settings accessors ----
    int GetReadExt() const { return m_iReadExt; }
    void SetReadExt(int index) { m_iReadExt = index; }
    int GetSaveExt() const { return m_iSaveExt; }
    int GetVectorExt() const { return m_iVectorExt; }
    // From a written file's extension; an image extension not in the table
    // is reported and leaves SAVEEXT as it was.
    void SetSaveExtFromPath(const char* path);
    void SetVectorExtFromPath(const char* path);
    double GetVecBorderPercent() const { return m_dVecBorderPercent; }
    void SetVecBorderPercent(double percent);
    bool GetAskResize() const { return m_bAskResize; }
    bool GetWizOn() const { return m_bWizOn; }
    double GetBorderPercent() const { return m_dBorderPercent; }
    COLORREF GetBorderColor() const { return m_colBorder; }
    void SetBorder(double percent, COLORREF colour);
    int GetTipCount() const { return m_iTipCount; }
    void SetTipCount(int count);
    int GetPrefFilter() const { return m_iPrefFilter; }
    void SetPrefFilter(int type) { m_iPrefFilter = type; }
    const std::string& GetInitialBmpDir() const { return m_csInitialBmpDir; }
    void SetInitialBmpDir(const std::string& dir) { m_csInitialBmpDir = dir; }

    // Members in the order of the settings and folders they hold.
    std::string m_csInitialBmpDir;
    std::string m_csVectorDir;
    std::thread m_hFilterThread;
    CVaristView* m_pThreadView = nullptr;
    int m_iPrefFilter = 0;
    std::string m_csMainDir;
    std::string m_csReadOnlyDataDir;
    std::string m_csUserDataDir;
    std::string m_csHelpFile;
    int m_iReadExt = 2;
    int m_iSaveExt = 2;
    int m_iJpgQuality = 90;
    int m_iVectorExt = 0;
    CBkg m_NewImageBkg;
    int m_iNewImageWidth = 0;
    int m_iNewImageHeight = 0;
    double m_dPasteResizePercent = 100.0;
    int m_iImageCounter = 1;
    int m_iOpenSequences = 0;
    bool m_bLoggingOn = false;
    std::string m_csLogFile;
    std::string m_csOldLogFile;
    int m_iTipCount = 0;
    bool m_bAskResize = true;
    bool m_bWizOn = true;
    std::array<std::string, kRecentFiles> m_csMRU;
    COLORREF m_colBorder = RGB(255, 255, 255);
    double m_dBorderPercent = 0.0;
    double m_dVecBorderPercent = 0.0;
    std::string m_szHalvistaFile;
    bool m_bPluginsInstalled = false;
    int m_iMWState = kShowNormal;
    RECT m_rcMW{20, 20, 700, 600};
    // The settings hold a placement of the main window (a run has ended).
    bool m_bPlacementStored = false;
    bool m_bSaveSettingsOnExit = false;

signals:
    // The plug-in run's worker is done (on the user-interface thread): the
    // plug-in chooser joins its own render.
    void PluginWorkerDone();

private:
    // The worker's own call, queued to the user-interface thread as its last
    // act: the end is handled at once, not at the next tick. A call that
    // comes after its worker was joined (by a tick, a stop or JoinWorker),
    // or while a newer worker runs, does nothing.
    void OnWorkerDone();
    void ReadMainDir();
    void ReadMRU();
    void ClampWindowRect();
    void MakeUserDataFolder();
    void MakeSubFolder(std::string* out, const char* name);
    void CheckReadOnlyFolders();
    bool IsSecondCopy();
    void RunAsPlugin();
    void HandleHostCommandLine();
    void ShowBeginnerHint(CVaristDoc* doc);
    void OnSplashClosed();
    void StopWorker();
    // A new sequence window that started well: counted, shown and active.
    void ShowNewSequence(CVarChildWnd* child);
    static bool IsKnownFilterType(int type);
    static int FirstCatalogueType();

    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CSingleInstance> m_pInstance;
    std::unique_ptr<QPrinter> m_pPrinter;
    std::string m_csInstanceName;
    std::string m_csCommandLine;
    QTimer m_IdleTimer;
    int m_iProgressTicks = 0;
    std::atomic<bool> m_bThreadHeld{false};
    std::atomic<bool> m_bWorkFinished{false};
    int m_iStatusRotation = 0;  // guarded by the status text's mutex
};

// The main window of a first run: its size wanted within the available
// area less a small margin, centred there.
QRect FirstWindowRect(QSize wanted, const QRect& available);

// The one application object (null before it is made).
COndavoApp* TheApp();
