/*
 * Builds the Indigo dialog: two colour buttons, integer rows for background level, tile count and
 * line density, and real rows for colour variation and dot radius shown with three decimals. A
 * background-pattern combo is filled from kIndDecTypeTable.
 */
#include "effects/ui/IndigoDlg.h"

#include <QComboBox>

#include "engine/helpers/ValueTables.h"
#include "engine/ui/ValueTableCombos.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CIndiDlg> gDlgRegistrar;

// Real edits allow 11 characters, integer edits 10.
constexpr int kRealEditChars = 11;
constexpr int kIntEditChars = 10;

}  // namespace

CIndiDlg::CIndiDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Captured by both combo lambdas: the fill selects *decoration, and the read lambda writes the
    // chosen value back.
    int* decoration = &m_Work.m_eDecoration;
    BuildControls({
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_BKG_COLOR, IDC_BKG_SWATCH, "&Background...", &m_Work.m_colBkg),
            ctl::ColorButton(IDC_DECOR_COLOR, IDC_DECOR_SWATCH, "&Decoration...", &m_Work.m_colDecor),
        ctl::End(),
        SettingRow(IDC_LEVEL_EDIT, IDC_LEVEL_SLIDER, &CIndigo::m_iBkgLevel).Limit(kIntEditChars),
        ctl::Combo(
            IDC_PATTERN, "Background Pattern",
            [decoration](QComboBox* combo) { FillTableCombo(combo, kIndDecTypeTable, *decoration); },
            [decoration](QComboBox* combo) {
                // With no selection, currentIndex is -1: the user gets a message box and
                // m_eDecoration is left as it was. Otherwise the value is looked up from the
                // displayed text, converted to UTF-8, not from the row index.
                if (combo->currentIndex() < 0)
                    MsgBox("Could not get string selection");
                else
                    *decoration = GetIndDecTypeFromDesc(combo->currentText().toUtf8().constData());
            }),
        SettingRow(IDC_VAR_EDIT, IDC_VAR_SLIDER, &CIndigo::m_ColorVar).Format("%6.3f").Limit(kRealEditChars),
        SettingRow(IDC_DOT_EDIT, IDC_DOT_SLIDER, &CIndigo::m_DotRadius).Format("%6.3f").Limit(kRealEditChars),
        SettingRow(IDC_TILES_EDIT, IDC_TILES_SLIDER, &CIndigo::m_iNumBkgTiles).Limit(kIntEditChars),
        SettingRow(IDC_LINE_EDIT, IDC_LINE_SLIDER, &CIndigo::m_iLineDen).Limit(kIntEditChars),
        ctl::Text(0, "Hit F1 for help with Indigo Dye Printing"),
    });
}
