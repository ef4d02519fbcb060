// Helpers that settings dialogs share: the texture list and the palette
// grid.
#pragma once

#include "platform/sys/WinTypes.h"

class QComboBox;
class QPainter;
class QWidget;

// Empties the list and adds, for every file of the texture folder whose name
// matches prefix*.JPG (any case), its name cut at the first '.', in name
// order; selects the first entry beginning with selected (any case) when
// given.
void FillTextureCombo(QComboBox* combo, const char* prefix, const char* selected);

// count colours (a square number) in a grid of root x root cells filling
// control id of dialog; cell i at column i % root, row i / root. The painter
// paints on the control itself or on the dialog.
void ShowPaletteInFrame(QPainter& painter, QWidget* dialog, int id, const COLORREF* colours, int count);
// The cell under (x, y), given in the dialog's coordinates; -1 when the point
// is not strictly inside the control or the cell is beyond count.
int ClickedInPaletteRectangle(int x, int y, QWidget* dialog, int id, int count);
