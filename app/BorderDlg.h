// The width of a border in percent and its colour, for the bordered copy
// and paste commands. The caller fills the fields (the stored border
// settings), runs the dialog and reads them back after OK.
#pragma once

#include "imaging/ui/DialogBuilder.h"

class CBordDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kColorButton = 1294;
    static constexpr int kColorSwatch = 1295;
    static constexpr int kPercentSlider = 1537;
    static constexpr int kPercentEdit = 1538;
    static constexpr double kMaxPercent = 40.0;

    explicit CBordDlg(QWidget* parent = nullptr);

    // Runs the dialog on *percent and *colour; only OK writes them back.
    static bool EditBorder(double* percent, COLORREF* colour, QWidget* parent = nullptr);

    double m_dBorderPercent = 0.0;
    COLORREF m_BorderColor = 0;
};
