// The program's own help window: the help pages in a browser of their own,
// with the contents page, links and Back, so help works on any machine.
#pragma once

#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class CHelpWnd : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWnd(QWidget* parent = nullptr);

    // Shows page (a help file) in the one help window, made when needed,
    // in front and usable also while a dialog is modal; contents is the
    // page the Contents button goes to. The window opens within the screen
    // beside the window that asked (the modal dialog, else owner), narrower
    // when that makes room, or where it hides the least of it and none of
    // its buttons; once the user moved or resized it, it keeps that place
    // and size.
    static CHelpWnd* ShowPage(const std::string& page, const std::string& contents, QWidget* owner);
    // The help window, null when none was made or it has gone.
    static CHelpWnd* Current();
    // Later help windows open beside their dialogs again, wherever the user
    // had put an earlier one.
    static void ForgetUserPlace();

    QTextBrowser* GetBrowser() const { return m_pBrowser; }
    QPushButton* GetBackButton() const { return m_pBack; }
    QPushButton* GetContentsButton() const { return m_pContents; }

    ~CHelpWnd() override;

private:
    void Open(const std::string& page, const std::string& contents);
    // Places the window beside anchor unless the user has placed it.
    void PlaceBeside(const QWidget* anchor);
    bool WasPlacedByUser() const;

    QTextBrowser* m_pBrowser;
    QPushButton* m_pContents;
    QPushButton* m_pBack;
    QPushButton* m_pForward;
    std::string m_csContents;
    // Where the program last put the window (its frame's corner) and its size.
    QPoint m_PlacedAt;
    QSize m_PlacedSize;
    bool m_bPlaced = false;
    // Opened where the user had put an earlier help window.
    bool m_bUserGeometry = false;
};

// Where a window (a frame) of size wanted goes within available beside
// anchor (a frame) so as to cover as little of it as it can, and never the
// rectangles of keepClear (anchor's buttons): beside it when there is room,
// else narrowed into the wider side down to least's width, else on anchor
// where it covers the least, within an area the buttons leave free, no
// smaller than least. All rectangles in screen coordinates.
QRect PlaceWindowBeside(const QRect& available, const QRect& anchor, const std::vector<QRect>& keepClear, QSize wanted,
                        QSize least);
