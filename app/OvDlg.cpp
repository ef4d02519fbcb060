/*
 * Keeps the thumbnails of one sequence, with short labels and a current index, and shows them in a
 * modal overview. COvDlg is the store: AddToThumbnails scales each image so its longer side is
 * kThumbnailSide and makes it current, RemoveThumbnailAt closes the gap, and the last added
 * image's size sets the shape every thumbnail is drawn at. COvDlgWindow holds a reference to the
 * store and only changes its current index: move buttons and arrow keys step it and call Moved to
 * refresh the rows of numbers and labels, while a left click on a filled cell selects that entry
 * and accepts.
 */
#include "app/OvDlg.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Commands.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/ui/CanvasImage.h"
#include "imaging/ui/DialogBuilder.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

// Margin of the picture area and inset of a thumbnail in its cell.
constexpr int kAreaMargin = 2;
constexpr int kCellInset = 8;
// Background of the middle, current cell; other filled cells use kOtherCell and empty ones are
// black.
const QColor kMiddleCell(200, 240, 200);
const QColor kOtherCell(10, 100, 10);

}  // namespace

// ---- the store ----

COvDlg::COvDlg() = default;
COvDlg::~COvDlg() = default;

int COvDlg::AddToThumbnails(const CDADC* image, const char* label)
{
    // Refused with a log once every slot of the fixed array is used.
    if (m_iCount >= kMaxSequenceEntries) {
        gLogger.Log(0, "COvDlg::AddToThumbnails,\nImage overflow (max images = %d)", kMaxSequenceEntries);
        return 0;
    }
    const int w = image ? image->Width() : 0;
    const int h = image ? image->Height() : 0;
    if (w < 1 || h <= 0) {
        gLogger.Log(0, "COvDlg::AddToThumbnails,\nBad size parameters (%d %d)", w, h);
        return 0;
    }
    // Both sides are at least 1 here, so ThumbnailRect, which divides by them, never divides by
    // zero.
    m_ImageSize = SIZE(w, h);
    // The scale is 100 / longer side: a 400x300 image gives 0.25 and a 100x75 thumbnail.
    std::unique_ptr<CDADC> thumbnail(CreateScaledDADC(static_cast<double>(kThumbnailSide) / std::max(w, h), image));
    if (!thumbnail) {
        MsgBox("COvDlg::AddToThumbnails,\nNULL image");
        return 0;
    }
    const size_t at = static_cast<size_t>(m_iCount);
    m_Thumbnails[at] = std::move(thumbnail);
    // Labels are cut to kLabelChars characters; a null label is stored empty.
    m_Labels[at] = std::string(label ? label : "").substr(0, kLabelChars);
    m_iCurrent = m_iCount++;
    return m_iCurrent;
}

void COvDlg::RemoveThumbnailAt(int i)
{
    // Index 0, the original, is never removed.
    if (i <= 0 || i >= m_iCount) {
        gLogger.Log(0, "COvDlg::RemoveThumbnailAt(%d), (%d images total)", i, m_iCount);
        return;
    }
    // Shifts later entries down one place, moving ownership of each thumbnail, then empties the
    // freed last slot.
    for (int k = i; k + 1 < m_iCount; ++k) {
        m_Thumbnails[static_cast<size_t>(k)] = std::move(m_Thumbnails[static_cast<size_t>(k + 1)]);
        m_Labels[static_cast<size_t>(k)] = m_Labels[static_cast<size_t>(k + 1)];
    }
    --m_iCount;
    m_Thumbnails[static_cast<size_t>(m_iCount)].reset();
    m_Labels[static_cast<size_t>(m_iCount)].clear();
    // Keeps current in range when the tail shrinks; e.g. count 4 and current 3, removing 2, leaves
    // count 3 and current 2.
    m_iCurrent = std::min(m_iCurrent, m_iCount - 1);
}

void COvDlg::SetCurrent(int i)
{
    if (i >= 0 && i < m_iCount)
        m_iCurrent = i;
}

const CDADC* COvDlg::GetThumbnail(int i) const
{
    return i >= 0 && i < m_iCount ? m_Thumbnails[static_cast<size_t>(i)].get() : nullptr;
}

bool COvDlg::DoModal(QWidget* parent)
{
    // The window lives only for this call; the store keeps the chosen index after it closes.
    COvDlgWindow window(*this, parent);
    return window.exec() == QDialog::Accepted;
}

// ---- the dialog ----

COvDlgWindow::COvDlgWindow(COvDlg& store, QWidget* parent) : QDialog(parent), m_Store(store)
{
    setWindowTitle("Sequence Overview");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Click on the image you want to see", this));

    // Builds one row of kCells fixed-width labels with consecutive ids from firstId, used for the
    // labels above the picture and the numbers below it.
    const auto cellRow = [this, layout](std::array<QLabel*, COvDlg::kCells>& labels, int firstId) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(kAreaMargin, 0, kAreaMargin, 0);
        for (int k = 0; k < COvDlg::kCells; ++k) {
            labels[static_cast<size_t>(k)] = new QLabel(this);
            labels[static_cast<size_t>(k)]->setFixedWidth(kCellSide);
            labels[static_cast<size_t>(k)]->setAlignment(Qt::AlignCenter);
            SetDlgItemId(labels[static_cast<size_t>(k)], firstId + k);
            row->addWidget(labels[static_cast<size_t>(k)]);
        }
        row->addStretch();
        layout->addLayout(row);
    };
    cellRow(m_CellLabels, COvDlg::kFirstLabel);
    m_pArea = new CPaintArea(this);
    // Width 5 * 120 + 4 = 604 and height 124: the cells plus the margins that CellsArea strips
    // off.
    m_pArea->setFixedSize(COvDlg::kCells * kCellSide + 2 * kAreaMargin, kCellSide + 2 * kAreaMargin);
    m_pArea->SetPainter([this](QPainter& painter, const QRect&) { Paint(painter); });
    // Lets eventFilter see mouse presses on the picture area.
    m_pArea->installEventFilter(this);
    SetDlgItemId(m_pArea, COvDlg::kPictureArea);
    layout->addWidget(m_pArea);
    cellRow(m_Numbers, COvDlg::kFirstNumber);

    auto* moves = new QHBoxLayout;
    const auto addMove = [this, moves](const char* text, int id, void (COvDlgWindow::*move)()) {
        auto* button = new QPushButton(text, this);
        // Not auto-default, so Return triggers OK rather than a focused move button.
        button->setAutoDefault(false);
        SetDlgItemId(button, id);
        connect(button, &QPushButton::clicked, this, move);
        moves->addWidget(button);
    };
    addMove("|<<", ID_TO_ORIGINAL, &COvDlgWindow::GoFirst);
    addMove("<<", ID_BACK, &COvDlgWindow::GoBack);
    addMove(">>", ID_FORWARD, &COvDlgWindow::GoForward);
    addMove(">>|", ID_TO_LAST, &COvDlgWindow::GoLast);
    layout->addLayout(moves);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("F1 for help on this dialog", this));
    bottom->addStretch();
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    SetDlgItemId(ok, IDOK);
    SetDlgItemId(cancel, IDCANCEL);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The arrow keys move the overview before any control sees them.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Runs after every widget exists, filling the rows for the starting current entry.
    Moved();
}

void COvDlgWindow::GoFirst()
{
    m_Store.SetCurrent(0);
    Moved();
}

void COvDlgWindow::GoBack()
{
    // Stops at either end instead of wrapping.
    if (m_Store.GetCurrent() > 0)
        m_Store.SetCurrent(m_Store.GetCurrent() - 1);
    Moved();
}

void COvDlgWindow::GoForward()
{
    if (m_Store.GetCurrent() < m_Store.GetCount() - 1)
        m_Store.SetCurrent(m_Store.GetCurrent() + 1);
    Moved();
}

void COvDlgWindow::GoLast()
{
    // With an empty store this asks for -1, which SetCurrent ignores.
    m_Store.SetCurrent(m_Store.GetCount() - 1);
    Moved();
}

void COvDlgWindow::ClickAt(int x, int y)
{
    const QRect area = CellsArea();
    // Points on the cell rectangle's edge or outside it are ignored.
    if (x <= area.left() || x >= area.right() + 1 || y <= area.top() || y >= area.bottom() + 1)
        return;
    // Example: CellsArea is 600 wide from x 2, so x 250 gives 248 * 5 / 600 = 2, the middle cell,
    // keeping the current entry; x 10 gives cell 0, current - 2.
    const int cell = (x - area.left()) * COvDlg::kCells / area.width();
    const int entry = m_Store.GetCurrent() + cell - COvDlg::kCells / 2;
    // Blank cells beyond either end of the sequence do nothing.
    if (entry < 0 || entry >= m_Store.GetCount())
        return;
    m_Store.SetCurrent(entry);
    accept();
}

QRect COvDlgWindow::CellsArea() const
{
    return m_pArea->rect().adjusted(kAreaMargin, kAreaMargin, -kAreaMargin, -kAreaMargin);
}

bool COvDlgWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on every child, so arrow keys move the overview whichever control has focus,
    // and that control never receives them.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            key == Qt::Key_Left ? GoBack() : GoForward();
            return true;
        }
    }
    // Any mouse press on the picture area is swallowed; only the left button picks a cell.
    if (watched == m_pArea && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            ClickAt(mouse->position().toPoint().x(), mouse->position().toPoint().y());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void COvDlgWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        AppServices().ShowHelp(nullptr);
        return;
    }
    // Arrow keys that reach the dialog itself get the same handling as those caught from children.
    if (eventFilter(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void COvDlgWindow::Moved()
{
    for (int k = 0; k < COvDlg::kCells; ++k) {
        // Cell k shows entry current + k - 2; with current 0 and 3 entries, cells 0 and 1 are
        // blank and cells 2 to 4 show 0, 1 and 2.
        const int entry = m_Store.GetCurrent() + k - COvDlg::kCells / 2;
        const bool shown = entry >= 0 && entry < m_Store.GetCount();
        m_Numbers[static_cast<size_t>(k)]->setText(shown ? QString::number(entry) : QString());
        m_CellLabels[static_cast<size_t>(k)]->setText(
            shown ? QString::fromStdString(m_Store.GetLabel(entry)) : QString());
    }
    m_pArea->update();
}

void COvDlgWindow::Paint(QPainter& painter)
{
    const int current = m_Store.GetCurrent();
    // Nothing is drawn with no entries or no valid current one.
    if (m_Store.GetCount() <= 0 || current < 0 || current >= m_Store.GetCount())
        return;
    const QRect area = CellsArea();
    // 600 / 5 = 120 pixels per cell.
    const int cellWidth = area.width() / COvDlg::kCells;
    for (int k = 0; k < COvDlg::kCells; ++k) {
        const QRect cell(area.left() + k * cellWidth, area.top(), cellWidth, area.height());
        PaintCell(painter, cell, current + k - COvDlg::kCells / 2, k == COvDlg::kCells / 2);
    }
}

void COvDlgWindow::PaintCell(QPainter& painter, const QRect& cell, int entry, bool middle)
{
    // GetThumbnail gives null outside the entries, which paints the cell black.
    const CDADC* thumbnail = m_Store.GetThumbnail(entry);
    if (!thumbnail) {
        painter.fillRect(cell, Qt::black);
        return;
    }
    painter.fillRect(cell, middle ? kMiddleCell : kOtherCell);
    // Nearest-pixel scaling, like a colour-on-colour stretch.
    painter.drawImage(ThumbnailRect(cell), CanvasToImage(*thumbnail));
}

// The thumbnail's place in its cell, from the size of the last image added:
// the longer side spans the cell less the insets.
QRect COvDlgWindow::ThumbnailRect(const QRect& cell) const
{
    const SIZE image = m_Store.GetImageSize();
    const int inner = 2 * kCellInset;
    // Example, cell 120x120 and image 300x200: w = 104, h = 104 * 200 / 300 = 69, centred
    // vertically at top + 25. Taller images take this branch instead: full inner height, centred
    // horizontally.
    if (image.cx < image.cy) {
        const int h = cell.height() - inner;
        const int w = (cell.width() - inner) * image.cx / image.cy;
        return {cell.left() + (cell.width() - w) / 2, cell.top() + kCellInset, w, h};
    }
    const int w = cell.width() - inner;
    const int h = (cell.height() - inner) * image.cy / image.cx;
    return {cell.left() + kCellInset, cell.top() + (cell.height() - h) / 2, w, h};
}
