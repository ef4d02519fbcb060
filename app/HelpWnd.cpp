#include "app/HelpWnd.h"

#include <filesystem>

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QPointer<CHelpWnd> gHelpWnd;

constexpr QSize kHelpSize(720, 640);

QUrl PageUrl(const std::string& page) { return QUrl::fromLocalFile(QString::fromStdString(page)); }

}  // namespace

CHelpWnd::CHelpWnd(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Varistel help");
    resize(kHelpSize);
    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_pContents = new QPushButton("&Contents", this);
    m_pBack = new QPushButton("< &Back", this);
    m_pForward = new QPushButton("&Forward >", this);
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);
    buttons->addWidget(m_pContents);
    buttons->addWidget(m_pBack);
    buttons->addWidget(m_pForward);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_pBrowser = new QTextBrowser(this);
    // Pages of the web open in the desktop's browser, when there is one.
    m_pBrowser->setOpenExternalLinks(true);
    column->addWidget(m_pBrowser, 1);
    connect(m_pContents, &QPushButton::clicked, this, [this] {
        if (!m_csContents.empty())
            m_pBrowser->setSource(PageUrl(m_csContents));
    });
    connect(m_pBack, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(m_pForward, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QPushButton::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QPushButton::setEnabled);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_pBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? QString("Varistel help") : title);
    });
}

CHelpWnd* CHelpWnd::Current() { return gHelpWnd.data(); }

CHelpWnd* CHelpWnd::ShowPage(const std::string& page, const std::string& contents, QWidget* owner)
{
    // A window that is not the modal dialog's own would be blocked by it.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* parent = modal ? modal : owner;
    if (!gHelpWnd)
        gHelpWnd = new CHelpWnd(parent);
    else if (gHelpWnd->parentWidget() != parent)
        gHelpWnd->setParent(parent, Qt::Window);
    gHelpWnd->Open(page, contents);
    gHelpWnd->show();
    gHelpWnd->raise();
    gHelpWnd->activateWindow();
    return gHelpWnd;
}

void CHelpWnd::Open(const std::string& page, const std::string& contents)
{
    m_csContents = contents;
    m_pContents->setEnabled(!contents.empty());
    m_pBrowser->setSearchPaths({QString::fromStdString(std::filesystem::path(page).parent_path().string())});
    if (m_pBrowser->source() != PageUrl(page))
        m_pBrowser->setSource(PageUrl(page));
}
