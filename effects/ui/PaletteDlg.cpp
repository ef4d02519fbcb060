/*
 * Shows up to kMaxInks colours as one strip of equal cells and lets a left click on a cell edit
 * that ink. Presses on the strip widget reach the dialog through an event filter, and presses on
 * the dialog itself come through mousePressEvent. Both paths map the point to dialog coordinates
 * and call OnLButtonDown, which hit-tests the strip and finds the cell with CellAt.
 */
#include "effects/ui/PaletteDlg.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kStripWidth = 300;
constexpr int kStripHeight = 48;

}  // namespace

CPaletteDlg::CPaletteDlg(int numInks, const COLORREF* inks, QWidget* parent)
    : CTableDialog(parent), m_iNumInks(std::clamp(numInks, 1, kMaxInks))
{
    setWindowTitle("Palette Color Selection");
    // With a null inks pointer, m_Inks keeps its zero initial value.
    if (inks)
        std::copy(inks, inks + m_iNumInks, m_Inks);
    BuildControls({ctl::Preview(IDC_INK_STRIP, kStripWidth, kStripHeight)});
    AddButtonBox(false);
    auto* strip = static_cast<CPaintArea*>(Item(IDC_INK_STRIP));
    strip->SetPainter([this](QPainter& painter, const QRect& rect) {
        for (int i = 0; i < m_iNumInks; ++i) {
            // Both edges come from i, so neighbouring cells share an edge and the last cell ends
            // exactly at the right. For example, width 302 with 4 inks gives edges 0, 75, 151, 226
            // and 302.
            const int left = rect.left() + i * rect.width() / m_iNumInks;
            const int right = rect.left() + (i + 1) * rect.width() / m_iNumInks;
            painter.fillRect(QRect(left, rect.top(), right - left, rect.height()), ToQColor(m_Inks[i]));
        }
    });
    // The filter can only be installed once BuildControls has created the strip; it routes the
    // strip's own presses to eventFilter.
    strip->installEventFilter(this);
}

int CPaletteDlg::CellAt(int x, int left, int width, int numInks)
{
    // For example, x 150 past left, width 300 and 5 inks gives 150*5/300 = cell 2. A zero width
    // yields cell 0 instead of dividing by zero.
    return width > 0 ? (x - left) * numInks / width : 0;
}

void CPaletteDlg::OnLButtonDown(POINT point)
{
    RECT strip;
    if (!GetDlgItemRect(&strip, this, IDC_INK_STRIP))
        return;
    // x must lie in [left, right), so CellAt stays below numInks.
    if (point.x < strip.left || point.x >= strip.right || point.y < strip.top || point.y > strip.bottom)
        return;
    const int cell = CellAt(point.x, strip.left, strip.right - strip.left, m_iNumInks);
    if (cell >= 0 && cell < m_iNumInks && DoChooseColorDlg(&m_Inks[cell]))
        update();
}

bool CPaletteDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Item(IDC_INK_STRIP) && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // The press position is local to the strip, so it is mapped into dialog coordinates,
            // which OnLButtonDown compares with the strip's rectangle. Returning true consumes the
            // press.
            const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, press->position().toPoint());
            OnLButtonDown(POINT(at.x(), at.y()));
            return true;
        }
    }
    return CTableDialog::eventFilter(watched, event);
}

void CPaletteDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(POINT(event->position().toPoint().x(), event->position().toPoint().y()));
    CTableDialog::mousePressEvent(event);
}
