/*
 * Builds the Primitive Art dialog from three setting rows, a shape combo and two colour buttons,
 * all bound to m_Work. The combo works through two lambdas: one fills the list and selects the
 * current shape, the other stores the chosen shape back into m_eNodeShape.
 */
#include "effects/ui/PrimitiveDlg.h"

#include <QComboBox>

namespace {

const CEffectDlgRegistrar<CPrimDlg> gDlgRegistrar;

constexpr int kRealEditChars = 12;
constexpr int kIntEditChars = 10;

}  // namespace

CPrimDlg::CPrimDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Both combo lambdas capture this pointer into m_Work, so they read and write the live setting
    // rather than a copy.
    int* shape = &m_Work.m_eNodeShape;
    BuildControls({
        SettingRow(IDC_NODES_EDIT, IDC_NODES_SLIDER, &CPrimitive::m_iNumNodes).Limit(kIntEditChars),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CPrimitive::m_iAreaPcent).Limit(kIntEditChars),
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CPrimitive::m_NodeWidthPcent).Limit(kRealEditChars),
        // The shape travels as the list's text: shown by its name, read
        // back by the first letter.
        ctl::Combo(
            IDC_SHAPE, "Feature Shape",
            [shape](QComboBox* combo) {
                // Items are added only on the first fill, so loading the controls again does not
                // list them twice.
                if (combo->count() == 0)
                    combo->addItems({"None", "Circle", "Square", "Triangle"});
                const QString text = CPrimitive::GetShapeText(*shape);
                // Selects the first item whose text begins with the shape's text, ignoring case;
                // if nothing matches, the current selection is left as it was.
                for (int i = 0; i < combo->count(); ++i)
                    if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                        combo->setCurrentIndex(i);
                        break;
                    }
            },
            [shape](QComboBox* combo) {
                *shape = CPrimitive::GetShapeFromText(combo->currentText().left(12).toUtf8().constData());
            }),
        ctl::ColorButton(IDC_BKG, IDC_BKG_SWATCH, "Background:", &m_Work.m_colBkg),
        ctl::ColorButton(IDC_LINE, IDC_LINE_SWATCH, "Line color", &m_Work.m_colLine),
    });
}
