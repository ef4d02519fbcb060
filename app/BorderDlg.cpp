/*
 * Lays out a percent edit and slider limited to 0..40, with a colour button. EditBorder copies the
 * caller's values in and, after OK, out again.
 */
#include "app/BorderDlg.h"

CBordDlg::CBordDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Border Size and Color");
    BuildControls({
        ctl::RealPair(kPercentEdit, kPercentSlider, "Border size %", &m_dBorderPercent, 0.0, kMaxPercent)
            .Format("%6.1f"),
        ctl::ColorButton(kColorButton, kColorSwatch, "Border color...", &m_BorderColor),
        ctl::Text(0, "F1 for help on bordering"),
    });
    AddButtonBox(true);
}

bool CBordDlg::EditBorder(double* percent, COLORREF* colour, QWidget* parent)
{
    CBordDlg dlg(parent);
    dlg.m_dBorderPercent = *percent;
    dlg.m_BorderColor = *colour;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *percent = dlg.m_dBorderPercent;
    *colour = dlg.m_BorderColor;
    return true;
}
