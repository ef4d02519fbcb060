/*
 * Hosts one sequence in the main window's MDI area. The window owns the document through a unique
 * pointer and builds the view on it. It deletes the view before the document is released. A close
 * first asks the document whether it may close, runs the document's close step once, and then has
 * the main frame refresh its title and command states.
 */
#include "app/ChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

#include "app/Icons.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/VaristDoc.h"
#include "app/VaristView.h"

CVarChildWnd::CVarChildWnd(std::unique_ptr<CVaristDoc> doc, QWidget* parent)
    : QMdiSubWindow(parent), m_pDoc(std::move(doc)), m_pView(new CVaristView(m_pDoc.get(), this))
{
    setWidget(m_pView);
    // With WA_DeleteOnClose, an accepted close deletes this window, and with it the document and
    // the view.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(MakeSequenceIcon());
    // Ctrl+W belongs to View Size Normal: the window closes with Ctrl+F4
    // only, as a document window does.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4)});
}

CVarChildWnd::~CVarChildWnd()
{
    // The view goes first: it refers to the document.
    delete m_pView;
    m_pView = nullptr;
}

bool CVarChildWnd::IsShownNormalOrMaximised() const { return !isMinimized(); }

void CVarChildWnd::ShowContextMenu(const QPoint& globalPos)
{
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
    CMainFrame* main = TheApp() ? TheApp()->GetMainFrame() : nullptr;
    if (!main)
        return;
    // Command states are refreshed before the menu opens, so its items show the current enabling.
    main->UpdateCommandStates();
    main->GetContextMenu()->exec(globalPos);
}

void CVarChildWnd::closeEvent(QCloseEvent* event)
{
    // If CanCloseFrame refuses, the window stays open. Once m_bClosed is set, a repeated close
    // event skips both the question and OnCloseDocument.
    if (!m_bClosed && !m_pDoc->CanCloseFrame()) {
        event->ignore();
        return;
    }
    if (!m_bClosed) {
        m_bClosed = true;
        m_pDoc->OnCloseDocument();
    }
    QMdiSubWindow::closeEvent(event);
    // The title and command states are recomputed only after the base handler has run.
    if (CMainFrame* main = TheApp() ? TheApp()->GetMainFrame() : nullptr) {
        main->UpdateFrameTitle();
        main->UpdateCommandStates();
    }
}
