#include "app/HelpWnd.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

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
// Smaller than this the pages read badly: rather cover part of the dialog.
constexpr QSize kLeastHelpSize(320, 240);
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

QRect PlaceWindowBeside(const QRect& available, const QRect& anchor, const std::vector<QRect>& keepClear, QSize wanted,
                        QSize least)
{
    const QSize size = wanted.boundedTo(available.size());
    least = least.boundedTo(size);
    const int besideTop = anchor.top();
    // Preferred first: right of the anchor, left of it, below, above, then
    // the edges of the area.
    const auto candidates = [&](const QRect& area, QSize window, auto&& visit) {
        const int xs[] = {anchor.right() + 1 + kGap, anchor.left() - kGap - window.width(), anchor.left(),
                          area.left(), area.right() + 1 - window.width()};
        const int ys[] = {besideTop, anchor.bottom() + 1 + kGap, anchor.top() - kGap - window.height(), area.top(),
                          area.bottom() + 1 - window.height()};
        for (int y : ys)
            for (int x : xs)
                visit(ClampedAt(x, y, window, area));
    };
    QRect best;
    long long bestOverlap = -1;
    candidates(available, size, [&](const QRect& place) {
        const long long overlap = OverlapArea(place, anchor);
        if (bestOverlap < 0 || overlap < bestOverlap) {
            best = place;
            bestOverlap = overlap;
        }
    });
    if (bestOverlap == 0)
        return best;

    // Narrowed into the wider of the two sides, when that leaves it readable.
    const int right = available.right() - anchor.right() - kGap;
    const int left = anchor.left() - kGap - available.left();
    const int width = std::min(size.width(), std::max(left, right));
    if (width >= least.width()) {
        const int x = right >= left ? anchor.right() + 1 + kGap : available.left() + left - width;
        return ClampedAt(x, besideTop, QSize(width, size.height()), available);
    }

    // It has to cover part of the anchor: the place that covers the least
    // among the areas the buttons leave free (each bounded by the available
    // area's edges or a button's, a gap away), at its wanted size where the
    // area allows, never smaller than least.
    std::vector<int> lefts{available.left()}, rights{available.right()}, tops{available.top()},
        bottoms{available.bottom()};
    for (const QRect& button : keepClear) {
        lefts.push_back(button.right() + 1 + kGap);
        rights.push_back(button.left() - 1 - kGap);
        tops.push_back(button.bottom() + 1 + kGap);
        bottoms.push_back(button.top() - 1 - kGap);
    }
    QRect clear;
    long long clearOverlap = -1;
    for (int l : lefts)
        for (int r : rights)
            for (int t : tops)
                for (int b : bottoms) {
                    const QRect area = QRect(QPoint(l, t), QPoint(r, b)).intersected(available);
                    if (area.width() < least.width() || area.height() < least.height() ||
                        std::any_of(keepClear.begin(), keepClear.end(),
                                    [&](const QRect& button) { return area.intersects(button); }))
                        continue;
                    candidates(area, size.boundedTo(area.size()), [&](const QRect& place) {
                        const long long overlap = OverlapArea(place, anchor);
                        // Of two that cover as much, the larger reads better.
                        const long long extent = static_cast<long long>(place.width()) * place.height();
                        if (clearOverlap < 0 || overlap < clearOverlap ||
                            (overlap == clearOverlap &&
                             extent > static_cast<long long>(clear.width()) * clear.height())) {
                            clear = place;
                            clearOverlap = overlap;
                        }
                    });
                }
    return clearOverlap >= 0 ? clear : best;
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
    QRect anchorFrame;
    std::vector<QRect> buttons;
    if (window && window->isVisible()) {
        anchorFrame = window->frameGeometry();
        // The dialog's own buttons, not those of windows it owns (this one).
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            if (button->window() == window && button->isVisible())
                buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    const QRect frame = PlaceWindowBeside(screen->availableGeometry(), anchorFrame, buttons, kHelpSize + margins,
                                          kLeastHelpSize + margins);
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
