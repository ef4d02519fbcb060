/*
 * Builds the Banya settings dialog from a grid row, two shape radios and five colour buttons, all
 * bound to m_Work. The shape setting may hold a value other than square or circle. OnInitDialog
 * therefore checks the Circle radio for any such value, and accept folds the value to one of the
 * two before the base class accepts.
 */
#include "effects/ui/BanyaDlg.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const CEffectDlgRegistrar<CBanDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CBanDlg::CBanDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* shape = &m_Work.m_eShape;
    BuildControls({
        SettingRow(IDC_GRIDS_EDIT, IDC_GRIDS_SLIDER, &CBanya::m_ixGrids).Limit(kEditChars),
        ctl::Row(),
            ctl::Radio(IDC_SQUARE, "Square", shape, CBanya::kSquare),
            ctl::Radio(IDC_CIRCLE, "Circle", shape, CBanya::kCircle),
        ctl::End(),
        ctl::ColorButton(IDC_SHAPE_COLOR, IDC_SHAPE_COLOR + 1, "&ShapeColor", &m_Work.m_colShape),
        ctl::ColorButton(IDC_BKG1_COLOR, IDC_BKG1_COLOR + 1, "Background&1", &m_Work.m_colBkg1),
        ctl::ColorButton(IDC_BKG2_COLOR, IDC_BKG2_COLOR + 1, "Background&2", &m_Work.m_colBkg2),
        ctl::ColorButton(IDC_ODD_COLOR, IDC_ODD_COLOR + 1, "&Odd Color", &m_Work.m_colOdd),
        ctl::ColorButton(IDC_EVEN_COLOR, IDC_EVEN_COLOR + 1, "&Even Color", &m_Work.m_colEven),
    });
}

void CBanDlg::OnInitDialog()
{
    // "Square" shows only for squares proper; every other shape as a circle.
    if (auto* circle = qobject_cast<QRadioButton*>(Item(IDC_CIRCLE)); circle && m_Work.m_eShape != CBanya::kSquare) {
        // Signals are blocked while the radio is checked, so this display-only change emits no
        // toggled signal.
        const QSignalBlocker quiet(circle);
        circle->setChecked(true);
    }
}

void CBanDlg::accept()
{
    m_Work.m_eShape = m_Work.m_eShape == CBanya::kSquare ? CBanya::kSquare : CBanya::kCircle;
    CEffectDlgOf::accept();
}
