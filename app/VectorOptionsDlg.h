// The border of vector output files: a percent margin around the drawing in
// an EPS file's bounding box. The caller gives the stored setting and reads
// it back after OK.
#pragma once

#include "imaging/ui/DialogBuilder.h"

class CVecOpDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kBorderSlider = 1575;
    static constexpr int kBorderEdit = 1576;
    static constexpr double kMaxBorder = 50.0;

    explicit CVecOpDlg(QWidget* parent = nullptr);

    // Runs the dialog on *percent; only OK writes it back.
    static bool EditVectorOptions(double* percent, QWidget* parent = nullptr);

    double m_dBorderPercent = 0.0;
};
