// The frame of one sequence window inside the main window: it owns the
// sequence's document and shows its view.
#pragma once

#include <memory>

#include <QMdiSubWindow>

class CVaristDoc;
class CVaristView;

class CVarChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CVarChildWnd(std::unique_ptr<CVaristDoc> doc, QWidget* parent = nullptr);
    ~CVarChildWnd() override;

    CVaristDoc* GetDocument() const { return m_pDoc.get(); }
    CVaristView* GetView() const { return m_pView; }
    // Shown normal or maximised (not minimised).
    bool IsShownNormalOrMaximised() const;
    // Closed, waiting to be deleted.
    bool IsClosed() const { return m_bClosed; }
    // The right-click menu at the screen position, after activating this window.
    void ShowContextMenu(const QPoint& globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CVaristDoc> m_pDoc;
    CVaristView* m_pView;
    bool m_bClosed = false;
};
