/*
 * Wraps the vector border percent in a modal table dialog whose edit and slider are both bound to
 * one field.
 */
#include "app/VectorOptionsDlg.h"

CVecOpDlg::CVecOpDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Vector Output Options");
    BuildControls({
        ctl::RealPair(kBorderEdit, kBorderSlider, "Border Size (%)", &m_dBorderPercent, 0.0, kMaxBorder).Limit(12),
        ctl::Text(0, "Hit F1 for help with vector output"),
    });
    AddButtonBox(true);
}

bool CVecOpDlg::EditVectorOptions(double* percent, QWidget* parent)
{
    CVecOpDlg dlg(parent);
    // Written after BuildControls, which was given the field's address rather than its value.
    dlg.m_dBorderPercent = *percent;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *percent = dlg.m_dBorderPercent;
    return true;
}
