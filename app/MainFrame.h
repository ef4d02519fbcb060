// The main window: one sequence window per sequence in its client area, the
// menus, keys and toolbar with their enabling rules, the status bar with its
// text pane and a progress bar while a render runs, the batch timer, dropped
// files, and the refusal to close while a render runs.
//
// Commands: every command of the table has its menu items, keys and toolbar
// button; it runs only when a handler is registered for it (the stage that
// builds its target registers it with SetCommandHandler) and its enabling
// rule holds. A handler checks the rule again when it is triggered.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QTimer>

#include "app/Commands.h"

class COndavoApp;
class CVarChildWnd;
class CVaristDoc;
class CVaristFilterDoc;
class CVaristView;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(COndavoApp& app);
    ~CMainFrame() override;

    // ---- status bar ----
    void SetStatusText(const char* text);
    // 0..99 shows the progress bar at percent; anything else removes it.
    // Refreshes the commands and the status text pane.
    void ShowProgress(int percent);
    QProgressBar* GetProgressBar() const { return m_pProgress; }
    QLabel* GetIdlePrompt() const { return m_pIdlePrompt; }
    QLabel* GetStatusPane() const { return m_pStatusPane; }

    // ---- sequence windows ----
    // A new sequence window for the document (not shown yet).
    CVarChildWnd* CreateSequenceWindow(std::unique_ptr<CVaristDoc> doc);
    CVarChildWnd* GetActiveChild() const;
    // Null when no sequence is open or none is active.
    CVaristDoc* GetActiveDocument() const;
    CVaristView* GetActiveView() const;
    // The active document's Multiple Images run has images to do.
    bool IsBatchRunning() const;
    // Open documents whose name equals name without regard to case.
    int CountDocumentsNamed(const char* name) const;
    // The name a new sequence of that stem takes: the stem, or "stem-k" with
    // k the number of open documents so named, raised until the name is
    // free, so no two open documents share a name (and cache files).
    std::string UniqueDocumentName(const std::string& stem) const;
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    // The frame title follows the active document.
    void UpdateFrameTitle();

    // ---- commands ----
    void SetCommandHandler(int id, std::function<void()> handler);
    // A handler exists for the command (its target is built).
    bool IsCommandAvailable(int id) const;
    // Available and its rule holds now.
    bool IsCommandEnabled(int id) const;
    // Runs the command when it is enabled now; false when refused (a
    // command refused for want of room in the sequence says so, once).
    bool ExecuteCommand(int id);
    // Runs the command's handler, when it has one, without the rule (a double
    // click runs Effect Settings this way).
    void RunCommandHandler(int id);
    // Applies every rule to the menus, keys and buttons. Call after anything
    // a rule looks at changed; the batch timer and the poll call it too.
    void UpdateCommandStates();
    CCommandState GetCommandState() const;
    // The menu items, key actions and buttons of the command.
    std::vector<QAction*> ActionsOf(int id) const;
    QMenu* GetContextMenu() const { return m_pContextMenu; }
    QToolBar* GetToolBar() const { return m_pToolBar; }

    // The batch timer's tick: the next image of the active sequence's
    // Multiple Images run when no worker runs.
    void OnBatchTimer();

    // Dropped file names, as the drop event passes them.
    void OnDropFiles(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* MakeAction(int id, const QString& text);
    void CreateMenus();
    void CreateContextMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateKeyActions();
    void RegisterBuiltCommands();
    void RegisterViewCommand(int id, std::function<void(CVaristView*)> action);
    void RegisterDocCommand(int id, std::function<void(CVaristFilterDoc*)> action);
    void RegisterSequenceCommands();
    void OnInitFileMenu();
    void OnInitWindowMenu(QMenu* menu);
    // Tells the user why a command did not run, when it is the full sequence.
    void ExplainRefusal(int id);

    COndavoApp& m_App;
    QMdiArea* m_pMdiArea = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QStackedWidget* m_pLeftPane = nullptr;
    QLabel* m_pIdlePrompt = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pStatusPane = nullptr;
    QMenu* m_pContextMenu = nullptr;
    QMenu* m_pWindowMenu = nullptr;
    std::map<int, std::vector<QAction*>> m_Actions;
    std::map<int, std::function<void()>> m_Handlers;
    // Keypad keys (key and modifiers combined) and their commands.
    std::map<int, int> m_KeypadKeys;
    // The other keys and their commands: a key reaches the window only when
    // its command is disabled.
    std::map<int, int> m_CommandKeys;
    std::vector<QAction*> m_WindowListActions;
    QTimer m_BatchTimer;
};
