/*
 * Paints a palette as a root-by-root grid of colour cells filling a dialog control, and maps a
 * point in dialog coordinates back to the index of the cell under it. Both functions get root from
 * GridRoot. For a count that is not a perfect square, painting shows a message and draws nothing,
 * and the hit test shows a message and returns -1.
 */
#include "engine/ui/PaletteGrid.h"

#include <cmath>

#include <QPainter>
#include <QWidget>

#include "imaging/Logger.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

// The side of the grid for count cells, or 0 when count is not a square.
int GridRoot(int count)
{
    if (count <= 0)
        return 0;
    // Rounding sqrt, rather than truncating it, keeps a result like 5.9999 for 36 at 6. The square
    // check then rejects non-squares: for 35, sqrt gives 5.916, which rounds to 6, and 36 != 35
    // gives 0.
    const int root = static_cast<int>(std::lround(std::sqrt(static_cast<double>(count))));
    return root * root == count ? root : 0;
}

}  // namespace

void ShowPaletteInFrame(QPainter& painter, QWidget* dialog, int id, const COLORREF* colours, int count)
{
    const int root = GridRoot(count);
    if (root == 0) {
        MsgBox("ShowPaletteInFrame Bad root: %d", count);
        return;
    }
    RECT r;
    QWidget* control = GetDlgItem(dialog, id);
    if (!colours || !control || !GetDlgItemRect(&r, dialog, id))
        return;
    // When the painter paints on the control itself, its coordinates start at the control's
    // corner. When it paints on the dialog, the cells are offset by the control's place r in the
    // dialog.
    const QPoint origin = painter.device() == control ? QPoint(0, 0) : QPoint(r.left, r.top);
    // Cell sizes are truncated. A 152-pixel control with root 6 gets 25-pixel cells, which leaves
    // a 2-pixel strip unpainted.
    const int cellWidth = (r.right - r.left) / root;
    const int cellHeight = (r.bottom - r.top) / root;
    for (int i = 0; i < count; ++i) {
        const QRect cell(origin.x() + (i % root) * cellWidth, origin.y() + (i / root) * cellHeight, cellWidth,
                         cellHeight);
        painter.fillRect(cell, ToQColor(colours[i]));
    }
}

int ClickedInPaletteRectangle(int x, int y, QWidget* dialog, int id, int count)
{
    const int root = GridRoot(count);
    if (root == 0) {
        MsgBox("ClickedInPaletteRectangle Bad root: %d", count);
        return -1;
    }
    RECT r;
    if (!GetDlgItemRect(&r, dialog, id))
        return -1;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int px = x - r.left;
    const int py = y - r.top;
    const int cellWidth = width / root;
    const int cellHeight = height / root;
    // This excludes the control's own edges and cells of zero size, which occur when the control
    // is narrower or shorter than root pixels, and it comes before the divisions below.
    if (px <= 0 || px >= width || py <= 0 || py >= height || cellWidth == 0 || cellHeight == 0)
        return -1;
    // For example, width 150 and root 6 give 25-pixel cells, so px 60 falls in column 2.
    const int column = px / cellWidth;
    const int row = py / cellHeight;
    // The strip the whole-number cell size leaves at the right and bottom
    // shows no colour.
    if (column >= root || row >= root)
        return -1;
    const int index = column + row * root;
    return index < count ? index : -1;
}
