// A palette shown as a grid of colour cells inside a dialog control, and the
// cell a click falls in; effect dialogs with a palette use both.
#pragma once

#include "platform/sys/WinTypes.h"

class QPainter;
class QWidget;

// count colours (a square number) in a grid of root x root cells filling
// control id of dialog; cell i at column i % root, row i / root. The painter
// paints on the control itself or on the dialog.
void ShowPaletteInFrame(QPainter& painter, QWidget* dialog, int id, const COLORREF* colours, int count);
// The cell under (x, y), given in the dialog's coordinates; -1 when the point
// is not strictly inside the control or the cell is beyond count.
int ClickedInPaletteRectangle(int x, int y, QWidget* dialog, int id, int count);
