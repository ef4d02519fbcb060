// The program's own help window: the help pages in a browser of their own,
// with the contents page, links and Back, so help works on any machine.
#pragma once

#include <string>

#include <QWidget>

class QPushButton;
class QTextBrowser;

class CHelpWnd : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWnd(QWidget* parent = nullptr);

    // Shows page (a help file) in the one help window, made when needed,
    // in front and usable also while a dialog is modal; contents is the
    // page the Contents button goes to.
    static CHelpWnd* ShowPage(const std::string& page, const std::string& contents, QWidget* owner);
    // The help window, null when none was made or it has gone.
    static CHelpWnd* Current();

    QTextBrowser* GetBrowser() const { return m_pBrowser; }
    QPushButton* GetBackButton() const { return m_pBack; }
    QPushButton* GetContentsButton() const { return m_pContents; }

private:
    void Open(const std::string& page, const std::string& contents);

    QTextBrowser* m_pBrowser;
    QPushButton* m_pContents;
    QPushButton* m_pBack;
    QPushButton* m_pForward;
    std::string m_csContents;
};
