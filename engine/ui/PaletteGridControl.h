// The palette grid of an effect dialog: the colours of a palette as an
// n x n grid of cells in a frame control, cell i at column i % n, row i / n.
// A click (or, where the dialog asks, a double click) on a cell opens the
// colour dialog on that colour; cells from the usable count on are crossed
// by their diagonals and answer with a message instead.
//
//   BuildControls({ ..., PaletteGridRow(IDC_COLORFRM, 36), ... });
//   m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Colors, 36,
//                                     [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
#pragma once

#include <functional>
#include <string>

#include <QObject>

#include "imaging/ui/DialogBuilder.h"
#include "platform/sys/WinTypes.h"

// The frame row of a grid of count cells (a square number).
CtlRow PaletteGridRow(int frameId, int count);

class CPaletteGridControl : public QObject {
public:
    // Attaches to the frame control frameId of the dialog (built by
    // PaletteGridRow); colours stays the dialog's, count cells of it are
    // shown. changed runs after a colour was chosen.
    CPaletteGridControl(QWidget* dialog, int frameId, COLORREF* colours, int count, std::function<void()> changed);

    // Cells from usable() on are crossed; a click on one shows message.
    void SetUsableCount(std::function<int()> usable, std::string message);
    // Only a double click opens the colour dialog.
    void SetDoubleClick(bool doubleClick) { m_bDoubleClick = doubleClick; }

    // The cell under the point given in the frame's coordinates, -1 outside
    // the cells.
    int CellAt(QPoint inFrame) const;
    // Runs the colour dialog on the cell (or the message for a crossed
    // one); true when a colour was chosen.
    bool EditCell(int index);
    int Count() const { return m_iCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter) const;
    int Usable() const;

    QWidget* m_pDialog;
    QWidget* m_pFrame;
    int m_iFrameId;
    COLORREF* m_pColours;
    int m_iCount;
    std::function<void()> m_Changed;
    std::function<int()> m_Usable;
    std::string m_CrossedMessage;
    bool m_bDoubleClick = false;
};
