// The palette picker of the Warhol dialog: a strip of the tile's inks, one
// cell each; a click on a cell opens the colour dialog on that ink. The
// caller takes the inks only on OK.
#pragma once

#include "imaging/ui/DialogBuilder.h"

class CPaletteDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 331;
    static constexpr int IDC_INK_STRIP = 1723;
    static constexpr int kMaxInks = 5;

    // Copies the first numInks (2 to 5) of inks.
    CPaletteDlg(int numInks, const COLORREF* inks, QWidget* parent = nullptr);

    // A left button press at the point (dialog client coordinates): inside
    // the strip it edits the ink of the cell under it.
    void OnLButtonDown(POINT point);
    // The ink cell under x, from the strip's left edge left, width wide.
    static int CellAt(int x, int left, int width, int numInks);

    COLORREF m_Inks[kMaxInks] = {};
    int m_iNumInks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
