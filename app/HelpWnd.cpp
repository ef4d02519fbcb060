#include "app/HelpWnd.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QPointer<CHelpWnd> gHelpWnd;

constexpr QSize kHelpSize(720, 640);
// Narrower than this the pages read badly: rather cover part of the dialog.
constexpr int kMinHelpWidth = 420;
constexpr int kGap = 8;

// The place and size the user gave a help window that has gone with the
// dialog it belonged to; the next one takes them over.
std::optional<QRect> gUserGeometry;

long long OverlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

int ClampInto(int value, int low, int length, int span) { return std::clamp(value, low, low + std::max(0, span - length)); }

QRect ClampedAt(int x, int y, QSize size, const QRect& available)
{
    return QRect(QPoint(ClampInto(x, available.left(), size.width(), available.width()),
                        ClampInto(y, available.top(), size.height(), available.height())),
                 size);
}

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

QRect PlaceWindowBeside(const QRect& anchor, const QRect& available, QSize wanted, int minWidth)
{
    const QSize size = wanted.boundedTo(available.size());
    const int besideTop = anchor.top();
    // Preferred first: right of the anchor, left of it, below, above, then
    // the screen's edges.
    const int xs[] = {anchor.right() + 1 + kGap, anchor.left() - kGap - size.width(), anchor.left(),
                      available.left(), available.right() + 1 - size.width()};
    const int ys[] = {besideTop, anchor.bottom() + 1 + kGap, anchor.top() - kGap - size.height(), available.top(),
                      available.bottom() + 1 - size.height()};
    QRect best;
    long long bestOverlap = -1;
    for (int y : ys)
        for (int x : xs) {
            const QRect place = ClampedAt(x, y, size, available);
            const long long overlap = OverlapArea(place, anchor);
            if (bestOverlap < 0 || overlap < bestOverlap) {
                best = place;
                bestOverlap = overlap;
            }
        }
    if (bestOverlap == 0)
        return best;
    // Narrowed into the wider of the two sides, when that leaves it readable.
    const int right = available.right() - anchor.right() - kGap;
    const int left = anchor.left() - kGap - available.left();
    const int width = std::max(left, right);
    if (width >= minWidth) {
        const QSize narrow(width, size.height());
        const int x = right >= left ? anchor.right() + 1 + kGap : available.left();
        return ClampedAt(x, besideTop, narrow, available);
    }
    return best;
}

CHelpWnd* CHelpWnd::Current() { return gHelpWnd.data(); }

void CHelpWnd::ForgetUserPlace()
{
    gUserGeometry.reset();
    if (gHelpWnd) {
        gHelpWnd->m_bUserGeometry = false;
        gHelpWnd->m_bPlaced = false;
    }
}

CHelpWnd::~CHelpWnd()
{
    if (WasPlacedByUser())
        gUserGeometry = QRect(pos(), size());
}

bool CHelpWnd::WasPlacedByUser() const
{
    return m_bUserGeometry || (m_bPlaced && (pos() != m_PlacedAt || size() != m_PlacedSize));
}

void CHelpWnd::PlaceBeside(const QWidget* anchor)
{
    if (WasPlacedByUser())
        return;
    if (!m_bPlaced && gUserGeometry) {
        move(gUserGeometry->topLeft());
        resize(gUserGeometry->size());
        m_bUserGeometry = true;
        return;
    }
    const QWidget* window = anchor ? anchor->window() : nullptr;
    QScreen* screen = window ? window->screen() : this->screen();
    if (!screen)
        return;
    // The frame's margins are known once a window is shown; before, the
    // anchor's stand in for them.
    const QWidget* framed = isVisible() || !window ? static_cast<const QWidget*>(this) : window;
    const QSize margins = framed->frameGeometry().size() - framed->size();
    const QRect anchorFrame = window && window->isVisible() ? window->frameGeometry() : QRect();
    const QRect frame =
        PlaceWindowBeside(anchorFrame, screen->availableGeometry(), kHelpSize + margins, kMinHelpWidth + margins.width());
    move(frame.topLeft());
    resize(frame.size() - margins);
    m_PlacedAt = pos();
    m_PlacedSize = size();
    m_bPlaced = true;
}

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
    gHelpWnd->PlaceBeside(parent);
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
