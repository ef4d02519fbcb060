/*
 * Attaches a square palette grid to an effect dialog's frame. PaletteGridRow sizes the frame. The
 * control paints the grid through ShowPaletteInFrame into the frame's paint area, then crosses out
 * the cells past the usable count. A left click (or double click) becomes EditCell on the cell
 * that ClickedInPaletteRectangle finds. The colours array belongs to the dialog and is edited in
 * place, and the changed callback runs after each colour is chosen.
 */
#include "engine/ui/PaletteGridControl.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "engine/ui/PaletteGrid.h"
#include "imaging/Logger.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

// Cells of about this many pixels keep every grid of the dialogs near one size.
constexpr int kFrameSide = 150;

int GridSide(int count) { return static_cast<int>(std::lround(std::sqrt(static_cast<double>(count)))); }

}  // namespace

CtlRow PaletteGridRow(int frameId, int count)
{
    // A non-positive count rounds to 0, so 1 is used to keep the division below away from zero.
    const int root = GridSide(count) > 0 ? GridSide(count) : 1;
    // The side is rounded down to a multiple of root so that every cell has whole pixels. For
    // count 36 the side is 150/6*6 = 150; for count 16 it is 150/4*4 = 148.
    const int side = kFrameSide / root * root;
    return ctl::Preview(frameId, side, side);
}

CPaletteGridControl::CPaletteGridControl(QWidget* dialog, int frameId, COLORREF* colours, int count,
                                         std::function<void()> changed)
    : QObject(dialog),
      m_pDialog(dialog),
      m_pFrame(GetDlgItem(dialog, frameId)),
      m_iFrameId(frameId),
      m_pColours(colours),
      m_iCount(count),
      m_Changed(std::move(changed))
{
    // The grid paints and takes clicks only when the frame is a CPaintArea; otherwise the object
    // stays attached to the dialog but does nothing.
    if (auto* area = qobject_cast<CPaintArea*>(m_pFrame)) {
        area->SetPainter([this](QPainter& painter, const QRect&) { Paint(painter); });
        area->installEventFilter(this);
    }
}

void CPaletteGridControl::SetUsableCount(std::function<int()> usable, std::string message)
{
    m_Usable = std::move(usable);
    m_CrossedMessage = std::move(message);
}

int CPaletteGridControl::Usable() const
{
    if (!m_Usable)
        return m_iCount;
    const int usable = m_Usable();
    // The callback's answer is clamped to 0..count. With count 36, an answer of 40 gives 36 and -3
    // gives 0.
    return usable < 0 ? 0 : (usable > m_iCount ? m_iCount : usable);
}

void CPaletteGridControl::Paint(QPainter& painter) const
{
    ShowPaletteInFrame(painter, m_pDialog, m_iFrameId, m_pColours, m_iCount);
    const int root = GridSide(m_iCount);
    if (root <= 0 || !m_pFrame)
        return;
    // The painter belongs to the frame, so the cells are measured from the frame's own size and
    // start at 0,0.
    const int cw = m_pFrame->width() / root;
    const int ch = m_pFrame->height() / root;
    painter.setPen(QPen(Qt::black, 1));
    // Each unusable cell gets both diagonals, ending at cw-1 and ch-1 so the cross stays inside
    // its cell.
    for (int i = Usable(); i < m_iCount; ++i) {
        const int x = (i % root) * cw;
        const int y = (i / root) * ch;
        painter.drawLine(x, y, x + cw - 1, y + ch - 1);
        painter.drawLine(x + cw - 1, y, x, y + ch - 1);
    }
}

int CPaletteGridControl::CellAt(QPoint inFrame) const
{
    if (!m_pFrame)
        return -1;
    // ClickedInPaletteRectangle works in dialog coordinates, so the frame-local point is mapped
    // into the dialog first.
    const QPoint p = m_pFrame->mapTo(m_pDialog, inFrame);
    return ClickedInPaletteRectangle(p.x(), p.y(), m_pDialog, m_iFrameId, m_iCount);
}

bool CPaletteGridControl::EditCell(int index)
{
    if (index < 0 || index >= m_iCount)
        return false;
    // A crossed cell keeps its colour; only the message is shown.
    if (index >= Usable()) {
        MsgBox("%s", m_CrossedMessage.c_str());
        return false;
    }
    // The chosen colour is written straight into the dialog's array. When the dialog reports no
    // choice, the frame is not repainted and changed does not run.
    if (!DoChooseColorDlg(&m_pColours[index]))
        return false;
    if (m_pFrame)
        m_pFrame->update();
    if (m_Changed)
        m_Changed();
    return true;
}

bool CPaletteGridControl::eventFilter(QObject* watched, QEvent* event)
{
    // Only one of the two mouse event types is handled; the other passes on to the frame.
    const QEvent::Type wanted = m_bDoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    if (watched == m_pFrame && event->type() == wanted) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            EditCell(CellAt(mouse->position().toPoint()));
            // The left click is consumed even when it misses every cell, because EditCell(-1) just
            // returns false.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
