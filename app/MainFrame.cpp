/*
 * Builds the main window around an MDI area of sequence windows, and fills its menus, context
 * menu, toolbar and key actions from the layout tables. Every action carries a command id that is
 * routed through ExecuteCommand to a handler map keyed by CommandTarget. Whether an action is
 * enabled comes from one CCommandState snapshot, which UpdateCommandStates takes and applies
 * through IsCommandEnabledBy to all actions of each id. The constructor must create the status bar
 * and toolbar and register the handlers before its first ShowProgress call, because that call
 * refreshes the status pane and the command states. A 1.5 s timer drives the active sequence's
 * batch, and closeEvent and the drop handlers refuse while a render runs.
 */
#include "app/MainFrame.h"

#include <strings.h>

#include <cstring>

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "app/AppDialogs.h"
#include "app/AppStrings.h"
#include "app/ChildFrame.h"
#include "app/Hints.h"
#include "app/Icons.h"
#include "app/MultiImages.h"
#include "app/OndavoApp.h"
#include "app/PluginInstall.h"
#include "app/VaristDoc.h"
#include "app/VaristFilterDoc.h"
#include "app/VaristView.h"
#include "imaging/Logger.h"

namespace {

// Period of the batch timer: OnBatchTimer runs every 1.5 seconds while the frame lives.
constexpr int kBatchTimerMs = 1500;
// Position of the File popup in MainMenuLayout; its aboutToShow refreshes the recent-file texts.
constexpr int kFileMenu = 0;

// QString::fromStdString reads the bytes as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CMainFrame::CMainFrame(COndavoApp& app) : m_App(app)
{
    setWindowTitle(kFrameTitle);
    setWindowIcon(MakeAppIcon());
    setAcceptDrops(true);
    m_pMdiArea = new QMdiArea(this);
    setCentralWidget(m_pMdiArea);
    // Whenever another sequence window becomes active, the title and every enabling rule follow
    // it.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this] {
        UpdateFrameTitle();
        UpdateCommandStates();
    });
    CreateStatusBar();
    CreateToolBar();
    CreateMenus();
    CreateContextMenu();
    CreateKeyActions();
    RegisterBuiltCommands();
    // The text is set first so that the ShowProgress call below can show it in the status pane.
    m_App.SetStatusText("Welcome");
    // 101 lies outside 0..99, so the idle prompt shows. The call also runs the first
    // UpdateCommandStates, and this needs the toolbar, the status pane and the handlers made
    // above.
    ShowProgress(101);
    connect(&m_BatchTimer, &QTimer::timeout, this, &CMainFrame::OnBatchTimer);
    m_BatchTimer.start(kBatchTimerMs);
}

CMainFrame::~CMainFrame()
{
    // Stopped first so that no tick reaches OnBatchTimer while members are being torn down.
    m_BatchTimer.stop();
    // Windows that hide while the frame is destroyed must not reach it.
    disconnect(m_pMdiArea, nullptr, this, nullptr);
}

// ---- status bar ----

// The idle prompt and the progress bar share the left pane as two pages of
// one widget: the status bar hides and shows its normal widgets around the
// prompts of menus and buttons, which must not decide which of the two shows.
void CMainFrame::CreateStatusBar()
{
    m_pLeftPane = new QStackedWidget(this);
    m_pIdlePrompt = new QLabel(kIdlePrompt, m_pLeftPane);
    m_pProgress = new QProgressBar(m_pLeftPane);
    m_pProgress->setRange(0, 100);
    m_pProgress->setTextVisible(false);
    m_pLeftPane->addWidget(m_pIdlePrompt);
    m_pLeftPane->addWidget(m_pProgress);
    m_pLeftPane->setCurrentWidget(m_pIdlePrompt);
    statusBar()->addWidget(m_pLeftPane, 1);
    m_pStatusPane = new QLabel(this);
    m_pStatusPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The pane is as wide as kStatusChars in the pane's font, plus 12 pixels for the sunken frame
    // and margins, so rotating texts do not resize it.
    m_pStatusPane->setFixedWidth(m_pStatusPane->fontMetrics().horizontalAdvance(kStatusChars) + 12);
    statusBar()->addPermanentWidget(m_pStatusPane);
}

void CMainFrame::SetStatusText(const char* text) { m_App.SetStatusText(text); }

void CMainFrame::ShowProgress(int percent)
{
    // The progress bar shows only for 0..99. For example, 42 shows it at 42, while 100, -1 or 101
    // bring back the idle prompt.
    const bool show = percent >= 0 && percent < 100;
    if (show) {
        if (m_pLeftPane->currentWidget() != m_pProgress) {
            m_pLeftPane->setCurrentWidget(m_pProgress);
            // The status rotation restarts only when the bar first appears, not on each percent
            // update.
            m_App.RestartStatusRotation();
        }
        m_pProgress->setValue(percent);
    } else {
        m_pLeftPane->setCurrentWidget(m_pIdlePrompt);
    }
    UpdateCommandStates();
    m_pStatusPane->setText(Text(show ? m_App.RotatedStatusText() : m_App.GetStatusText()));
}

// ---- menus, toolbar and keys ----

QAction* CMainFrame::MakeAction(int id, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setStatusTip(Text(PromptOf(id)));
    // Each trigger goes through ExecuteCommand, so the enabling rule is checked again even if the
    // action's enabled state is stale.
    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    // One id can gather a menu item, a context item, a toolbar button and a key action, and
    // UpdateCommandStates enables or disables all of them together.
    m_Actions[id].push_back(action);
    return action;
}

void CMainFrame::CreateMenus()
{
    const std::vector<CPopupMenu>& layout = MainMenuLayout();
    for (size_t position = 0; position < layout.size(); ++position) {
        const CPopupMenu& popup = layout[position];
        QMenu* menu = menuBar()->addMenu(popup.title);
        for (const CMenuEntry& entry : popup.entries) {
            // An id of 0 in a layout marks a separator.
            if (entry.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = MakeAction(entry.id, entry.text);
            // Only the toolbar toggle shows a check mark, and UpdateCommandStates sets it from the
            // toolbar's visibility.
            if (entry.id == ID_VIEW_TOOLBAR)
                action->setCheckable(true);
            menu->addAction(action);
        }
        // m_pWindowMenu is read when the menu is about to show, not when it is connected, so the
        // assignment below is already in place by then.
        connect(menu, &QMenu::aboutToShow, this, [this, position, menu] {
            if (position == kFileMenu)
                OnInitFileMenu();
            if (menu == m_pWindowMenu)
                OnInitWindowMenu(menu);
            UpdateCommandStates();
        });
        // The Window menu is recognised by its exact title text.
        if (std::strcmp(popup.title, "&Window") == 0)
            m_pWindowMenu = menu;
    }
}

void CMainFrame::CreateContextMenu()
{
    m_pContextMenu = new QMenu(this);
    for (const CMenuEntry& entry : ContextMenuLayout())
        m_pContextMenu->addAction(MakeAction(entry.id, entry.text));
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = addToolBar("Toolbar");
    m_pToolBar->setObjectName("MainToolBar");
    m_pToolBar->setIconSize(QSize(24, 24));
    for (int id : ToolbarLayout()) {
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        // An empty tooltip falls back to the command's status prompt.
        const std::string tip = TooltipOf(id).empty() ? PromptOf(id) : TooltipOf(id);
        QAction* action = MakeAction(id, Text(tip));
        action->setIcon(MakeToolbarIcon(id));
        m_pToolBar->addAction(action);
    }
}

// The keys live on actions of their own: the menu items show the key in
// their texts, and one action per key keeps every key unambiguous. Qt's
// shortcuts do not tell the keypad's keys from the others, so keypad keys
// are matched by keyPressEvent instead.
void CMainFrame::CreateKeyActions()
{
    for (const CCommandInfo& info : CommandTable()) {
        QList<QKeySequence> shortcuts;
        for (const QKeySequence& key : info.keys) {
            // A key sequence is checked by its first chord only.
            if (key[0].keyboardModifiers() & Qt::KeypadModifier) {
                // Keypad keys are kept out of the shortcuts, so Qt never consumes them and
                // keyPressEvent can match them.
                m_KeypadKeys[key[0].toCombined()] = info.id;
            } else {
                shortcuts.push_back(key);
                // These keys are also recorded so that keyPressEvent can explain a refusal when Qt
                // passes a key on because its action is disabled.
                m_CommandKeys[key[0].toCombined()] = info.id;
            }
        }
        // A command whose keys are all keypad keys, or which has no keys, gets no key action.
        if (shortcuts.isEmpty())
            continue;
        // The action has no text because it is added only to the frame, not to any menu.
        // WindowShortcut makes it fire while focus is anywhere in the frame.
        QAction* action = MakeAction(info.id, QString());
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void CMainFrame::keyPressEvent(QKeyEvent* event)
{
    // The combined value includes the modifiers, keypad flag included, so it matches the values
    // recorded in CreateKeyActions.
    const int key = event->keyCombination().toCombined();
    if (const auto keypad = m_KeypadKeys.find(key); keypad != m_KeypadKeys.end()) {
        event->accept();
        // Keypad commands still pass through the enabling rule in ExecuteCommand.
        ExecuteCommand(keypad->second);
        return;
    }
    // The key's action is disabled, so Qt passed the key on.
    if (const auto command = m_CommandKeys.find(key); command != m_CommandKeys.end()) {
        event->accept();
        ExplainRefusal(command->second);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrame::OnInitFileMenu()
{
    // The MRU list is indexed directly, so it must hold at least kRecentFiles entries. Menu
    // numbering starts at 1 for entry 0.
    const auto& mru = m_App.GetMRU();
    for (int i = 0; i < kRecentFiles; ++i)
        for (QAction* action : m_Actions[ID_MRU_FIRST + i])
            action->setText(Text(RecentFileMenuText(i + 1, mru[i])));
}

void CMainFrame::OnInitWindowMenu(QMenu* menu)
{
    // The previous list, its separator included, is removed on each show. The actions are deleted
    // through the event loop instead of at once.
    for (QAction* action : m_WindowListActions) {
        menu->removeAction(action);
        action->deleteLater();
    }
    m_WindowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_pMdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    m_WindowListActions.push_back(menu->addSeparator());
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        // For example, the second window titled "Pic" gets the text "&2 Pic", which makes 2 its
        // accelerator.
        QAction* action = menu->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == m_pMdiArea->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, window] { m_pMdiArea->setActiveSubWindow(window); });
        m_WindowListActions.push_back(action);
    }
}

// ---- commands ----

void CMainFrame::SetCommandHandler(int id, std::function<void()> handler) { m_Handlers[id] = std::move(handler); }

// The handler is looked up under CommandTarget(id), not under id itself, so several ids can share
// one target's handler.
bool CMainFrame::IsCommandAvailable(int id) const { return m_Handlers.count(CommandTarget(id)) > 0; }

bool CMainFrame::IsCommandEnabled(int id) const
{
    return IsCommandAvailable(id) && IsCommandEnabledBy(id, GetCommandState());
}

bool CMainFrame::ExecuteCommand(int id)
{
    if (!IsCommandEnabled(id)) {
        // The refresh disables the action or key that was let through while its rule no longer
        // held.
        UpdateCommandStates();
        ExplainRefusal(id);
        return false;
    }
    // The handler runs from a copy, so it stays alive even if it replaces its own map entry while
    // running. The lookup cannot insert an entry here, because IsCommandEnabled has already found
    // one.
    const std::function<void()> handler = m_Handlers[CommandTarget(id)];
    handler();
    UpdateCommandStates();
    return true;
}

void CMainFrame::ExplainRefusal(int id)
{
    // A refusal is explained only for a command that has a handler and that its rule refuses
    // because the sequence is full. Only a filter document can show that message.
    if (!IsCommandAvailable(id) || !IsRefusedForFullSequence(id, GetCommandState()))
        return;
    if (auto* doc = dynamic_cast<CVaristFilterDoc*>(GetActiveDocument()))
        doc->SeqFullMsg();
}

void CMainFrame::RunCommandHandler(int id)
{
    const auto found = m_Handlers.find(CommandTarget(id));
    if (found != m_Handlers.end()) {
        const std::function<void()> handler = found->second;
        handler();
    }
}

CCommandState CMainFrame::GetCommandState() const
{
    CCommandState state;
    state.bWorkerRunning = m_App.IsFilterThreadRunning();
    state.bHostStart = m_App.IsHostStart();
    for (int i = 0; i < kRecentFiles; ++i)
        state.bMruSet[i] = !m_App.GetMRU()[i].empty();
    // Children that are already closed do not count as open windows.
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList())
        if (auto* child = qobject_cast<CVarChildWnd*>(window); child && !child->IsClosed())
            state.bAnyWindow = true;
    CVaristDoc* doc = GetActiveDocument();
    if (!doc)
        return state;
    // Non-null here, because GetActiveDocument returns a document only through GetActiveChild.
    const CVarChildWnd* child = GetActiveChild();
    const CVaristView* view = child->GetView();
    state.bHasSequence = true;
    state.bBatchRunning = doc->IsBatchRunning();
    state.bHasImage = view && view->GetDrawingCanvas();
    state.bCanGenerate = doc->CanGenerate();
    state.iEntries = doc->GetEntryCount();
    state.iCurrent = doc->m_iCurrImage;
    state.bFrameShown = child->IsShownNormalOrMaximised();
    // Without a view the zoom reads as 100.
    state.iZoom = view ? view->GetZoom() : 100;
    state.bVectorEffect = doc->CurrentEffectHasVectors();
    return state;
}

void CMainFrame::UpdateCommandStates()
{
    // One snapshot serves every rule, so all actions are judged against the same state.
    const CCommandState state = GetCommandState();
    for (const auto& [id, actions] : m_Actions) {
        const bool enabled = IsCommandAvailable(id) && IsCommandEnabledBy(id, state);
        for (QAction* action : actions)
            action->setEnabled(enabled);
    }
    for (QAction* action : m_Actions[ID_VIEW_TOOLBAR])
        if (action->isCheckable())
            action->setChecked(!m_pToolBar->isHidden());
}

std::vector<QAction*> CMainFrame::ActionsOf(int id) const
{
    const auto found = m_Actions.find(id);
    // This returns a copy, and an empty vector for an id that has no actions.
    return found == m_Actions.end() ? std::vector<QAction*>() : found->second;
}

void CMainFrame::RegisterViewCommand(int id, std::function<void(CVaristView*)> action)
{
    // The handler does nothing when there is no active view at trigger time.
    SetCommandHandler(id, [this, action] {
        if (CVaristView* view = GetActiveView())
            action(view);
    });
}

// The commands whose targets exist. The others keep their menu items, keys
// and buttons disabled until their stage registers a handler.
void CMainFrame::RegisterBuiltCommands()
{
    SetCommandHandler(ID_OPEN_IMAGE, [this] { m_App.RealImportBmp(nullptr); });
    for (int i = 0; i < kRecentFiles; ++i)
        SetCommandHandler(ID_MRU_FIRST + i, [this, i] { m_App.OpenRecentFile(i); });
    SetCommandHandler(ID_APP_EXIT, [this] { close(); });
    SetCommandHandler(ID_FILE_CLOSE, [this] {
        if (CVarChildWnd* child = GetActiveChild())
            child->close();
    });
    SetCommandHandler(ID_STOP, [this] { m_App.OnStop(); });
    SetCommandHandler(ID_SAVE_LOGS, [this] { m_App.SaveLogsToDesktop(); });
    SetCommandHandler(ID_TOGGLE_LOGGING, [this] { m_App.ToggleLogging(); });
    SetCommandHandler(ID_HELP_CONTENTS, [this] { m_App.ShowHelp(nullptr); });
    SetCommandHandler(ID_PLATFORM_HELP, [this] { m_App.ShowHelp(nullptr); });
    SetCommandHandler(ID_APP_ABOUT, [this] {
        CAboutDlg about(this);
        about.exec();
    });
    SetCommandHandler(ID_EDIT_PASTE, [this] { m_App.OnEditPaste(0.0, 0, true); });
    SetCommandHandler(ID_PASTE_BORDERED, [this] { m_App.OnPasteBordered(); });
    SetCommandHandler(ID_PASTE_RESIZED, [this] { m_App.ResizeAndPaste(); });
    SetCommandHandler(ID_NEW_GRADIENT, [this] { m_App.OnNewGradientImage(); });
    SetCommandHandler(ID_MAGIC_FRAMER, [this] { m_App.OnMagicFramer(); });
    RegisterViewCommand(ID_EDIT_COPY, [](CVaristView* view) { view->CopyBordered(0.0, 0); });
    RegisterViewCommand(ID_COPY_BORDERED, [](CVaristView* view) { view->OnCopyBordered(); });
    RegisterViewCommand(ID_COPY_PASTE_INTERNAL, [](CVaristView* view) { view->OnCopyPasteInternal(); });
    SetCommandHandler(ID_SAVE_HALVISTA, [this] { m_App.PublicSaveHVImage(); });
    SetCommandHandler(ID_INSTALL_PLUGIN, [] { InstallAsPlugin(); });
    SetCommandHandler(ID_TIP, [this] { m_App.OnTipOfTheDay(); });
    SetCommandHandler(ID_UNDO_NOTICE, [this] { ShowCtrlZHint(this); });
    SetCommandHandler(ID_OLVEX_OPTIONS, [this] { m_App.OnOptions(); });
    // This flips visibility: a shown toolbar is hidden, and a hidden one is shown.
    SetCommandHandler(ID_VIEW_TOOLBAR, [this] { m_pToolBar->setVisible(m_pToolBar->isHidden()); });
    SetCommandHandler(ID_WINDOW_CASCADE, [this] { m_pMdiArea->cascadeSubWindows(); });
    SetCommandHandler(ID_WINDOW_TILE, [this] { m_pMdiArea->tileSubWindows(); });
    RegisterViewCommand(ID_ZOOM_IN, [](CVaristView* view) { view->OnZoomIn(); });
    RegisterViewCommand(ID_ZOOM_OUT, [](CVaristView* view) { view->OnZoomOut(); });
    RegisterViewCommand(ID_VIEW_30, [](CVaristView* view) { view->OnViewSize(30); });
    RegisterViewCommand(ID_VIEW_50, [](CVaristView* view) { view->OnViewSize(50); });
    RegisterViewCommand(ID_VIEW_70, [](CVaristView* view) { view->OnViewSize(70); });
    RegisterViewCommand(ID_VIEW_NORMAL, [](CVaristView* view) { view->OnViewNormal(); });
    RegisterViewCommand(ID_FILE_SAVE, [](CVaristView* view) { view->SaveImage(); });
    RegisterViewCommand(ID_FILE_PRINT, [](CVaristView* view) { view->OnFilePrint(); });
    SetCommandHandler(ID_PRINT_SETUP, [this] { m_App.OnFilePrintSetup(); });
    RegisterSequenceCommands();
}

void CMainFrame::RegisterDocCommand(int id, std::function<void(CVaristFilterDoc*)> action)
{
    // Only filter documents run these actions, and any other active document is skipped.
    SetCommandHandler(id, [this, action] {
        if (auto* doc = dynamic_cast<CVaristFilterDoc*>(GetActiveDocument()))
            action(doc);
    });
}

// Navigation, generation, presets and quality: handlers of the document.
void CMainFrame::RegisterSequenceCommands()
{
    RegisterDocCommand(ID_BACK, [](CVaristFilterDoc* doc) { doc->GoBack(doc->GetEntryCount()); });
    RegisterDocCommand(ID_FORWARD, [](CVaristFilterDoc* doc) { doc->GoForward(doc->GetEntryCount()); });
    RegisterDocCommand(ID_TO_ORIGINAL, [](CVaristFilterDoc* doc) { doc->GoToOriginal(doc->GetEntryCount()); });
    RegisterDocCommand(ID_TO_LAST, [](CVaristFilterDoc* doc) { doc->GoToLast(doc->GetEntryCount()); });
    RegisterDocCommand(ID_OVERVIEW, [](CVaristFilterDoc* doc) { doc->OnOverview(); });
    SetCommandHandler(ID_IMAGE_PROPERTIES, [this] {
        // This takes the base document type, so Image Properties works for any active document,
        // not only filter documents.
        if (CVaristDoc* doc = GetActiveDocument())
            doc->OnImageProperties();
    });
    RegisterDocCommand(ID_IMAGE_QUALITY, [](CVaristFilterDoc* doc) { doc->OnImageQuality(); });
    RegisterDocCommand(ID_CHOOSE_EFFECT, [](CVaristFilterDoc* doc) { doc->OnSetFilter(); });
    RegisterDocCommand(ID_EFFECT_SETTINGS, [](CVaristFilterDoc* doc) { doc->OnEffectSettings(); });
    RegisterDocCommand(ID_WIZARD, [](CVaristFilterDoc* doc) { doc->DoAllRandom(false); });
    RegisterDocCommand(ID_MULTIPLE_IMAGES, [](CVaristFilterDoc* doc) { StartMultiF7(doc, true); });
    RegisterDocCommand(ID_VARIATIONS, [](CVaristFilterDoc* doc) { doc->OnVariations(); });
    RegisterDocCommand(ID_TWIDDLE, [](CVaristFilterDoc* doc) { doc->OnTwiddle(); });
    RegisterDocCommand(ID_VIGNETTE, [](CVaristFilterDoc* doc) { doc->DoAllRandom(true); });
    RegisterDocCommand(ID_ADVANCED_SELECTION, [](CVaristFilterDoc* doc) { doc->OnHlsGlob(); });
    RegisterDocCommand(ID_DELETE_IMAGE, [](CVaristFilterDoc* doc) { doc->OnDeleteImage(); });
    RegisterDocCommand(ID_SAVE_VECTORS, [](CVaristFilterDoc* doc) { doc->OnSaveVectors(); });
    RegisterDocCommand(ID_SAVE_PRESET, [](CVaristFilterDoc* doc) { doc->OnSavePreset(); });
    RegisterDocCommand(ID_LOAD_PRESET, [](CVaristFilterDoc* doc) { doc->OnLoadPreset(); });
}

// ---- sequence windows ----

CVarChildWnd* CMainFrame::CreateSequenceWindow(std::unique_ptr<CVaristDoc> doc)
{
    auto* child = new CVarChildWnd(std::move(doc));
    m_pMdiArea->addSubWindow(child);
    return child;
}

CVarChildWnd* CMainFrame::GetActiveChild() const
{
    auto* child = qobject_cast<CVarChildWnd*>(m_pMdiArea->currentSubWindow());
    // A child that is closed but still listed is treated as absent.
    return child && !child->IsClosed() ? child : nullptr;
}

CVaristDoc* CMainFrame::GetActiveDocument() const
{
    // With no open sequences the result is null, even if a subwindow is still current.
    if (m_App.GetOpenSequences() == 0)
        return nullptr;
    const CVarChildWnd* child = GetActiveChild();
    return child ? child->GetDocument() : nullptr;
}

CVaristView* CMainFrame::GetActiveView() const
{
    const CVarChildWnd* child = GetActiveChild();
    // The view is returned only when an active document exists as well.
    return child && GetActiveDocument() ? child->GetView() : nullptr;
}

bool CMainFrame::IsBatchRunning() const
{
    const CVaristDoc* doc = GetActiveDocument();
    return doc && doc->IsBatchRunning();
}

int CMainFrame::CountDocumentsNamed(const char* name) const
{
    int count = 0;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList()) {
        const auto* child = qobject_cast<CVarChildWnd*>(window);
        // Names are compared without regard to case, so "Pic" and "pic" count as the same name.
        if (child && !child->IsClosed() && strcasecmp(child->GetDocument()->GetDocName(), name) == 0)
            ++count;
    }
    return count;
}

std::string CMainFrame::UniqueDocumentName(const std::string& stem) const
{
    // For example, with "pic" and "pic-1" open and stem "pic": k is 1, "pic-1" is taken, so k
    // becomes 2 and the result is "pic-2".
    int k = CountDocumentsNamed(stem.c_str());
    if (k == 0)
        return stem;
    std::string name;
    do {
        name = stem + "-" + std::to_string(k++);
    } while (CountDocumentsNamed(name.c_str()) > 0);
    return name;
}

void CMainFrame::UpdateFrameTitle()
{
    const CVaristDoc* doc = GetActiveDocument();
    // The title reads as the frame title, " - ", then the document title, or the frame title alone
    // when no document is active.
    setWindowTitle(doc ? QString("%1 - %2").arg(kFrameTitle, Text(doc->GetTitle())) : QString(kFrameTitle));
}

void CMainFrame::OnBatchTimer()
{
    // A new batch image is requested only when no worker runs and a document is active. The
    // command states are refreshed on every tick regardless.
    if (!m_App.IsFilterThreadRunning())
        if (CVaristDoc* doc = GetActiveDocument())
            m_App.MultipleF7(doc);
    UpdateCommandStates();
}

// ---- closing and dropped files ----

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_App.IsFilterThreadRunning()) {
        // The close is refused outright while a worker renders. No placement is saved and no
        // window closes.
        MsgBox("%s", kStillCreatingImage);
        event->ignore();
        return;
    }
    // The normal geometry is saved even when maximised or minimised, so the restored size is the
    // unmaximised one.
    const QRect normal = normalGeometry();
    const int state = isMaximized() ? kShowMaximized : isMinimized() ? kShowMinimized : kShowNormal;
    // The RECT takes an exclusive right and bottom edge. For example, left 10 and width 800 give
    // right 810.
    m_App.RecordPlacement(RECT(normal.left(), normal.top(), normal.left() + normal.width(),
                               normal.top() + normal.height()),
                          state);
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList()) {
        // The first child that refuses to close stops the frame's close. Children closed before it
        // stay closed, and the placement is already recorded.
        if (!window->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags carrying URLs are accepted, so plain text drops are ignored.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    event->acceptProposedAction();
    OnDropFiles(paths);
}

void CMainFrame::OnDropFiles(const QStringList& paths)
{
    // Drops are refused while a render or the active batch runs.
    if (m_App.IsFilterThreadRunning() || IsBatchRunning()) {
        MsgBox("You cannot drag an image into Varistel\nwhile the program is filtering another image.\nClick on the "
               "red stop button first.");
        return;
    }
    if (paths.isEmpty()) {
        MsgBox("This file cannot be dropped into Varistel");
        return;
    }
    // With several files the user is told, and only the first one is imported.
    if (paths.size() > 1)
        MsgBox("You can only drop one file at a time.\nVaristel will now pick the first file\n");
    const QString& first = paths.first();
    if (first.isEmpty()) {
        MsgBox("Files of this type cannot be dropped into Varistel");
        return;
    }
    // The path is passed in the local 8-bit encoding.
    m_App.RealImportBmp(first.toLocal8Bit().constData());
}
