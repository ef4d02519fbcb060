/*
 * Connects value tables to combo boxes: FillTableCombo lists a table's texts and selects the text
 * TableDesc gives for a value, and ReadTableCombo maps the selected text back through
 * TableFromDesc. The named Fill and OnChange functions fix the table for one setting each, so they
 * can be passed as plain function pointers to ctl::ValueCombo, which reads the setting when the
 * list is filled and writes it on every change.
 */
#include "engine/ui/ValueTableCombos.h"

#include <QComboBox>

#include "imaging/Logger.h"

void FillTableCombo(QComboBox* combo, const ValueTable& table, int value)
{
    if (!combo)
        return;
    combo->clear();
    for (int i = 0; i < table.count; ++i)
        combo->addItem(QString::fromUtf8(table.texts[i]));
    // By text, not by index: a sorted list still shows the right entry.
    combo->setCurrentIndex(combo->findText(QString::fromUtf8(TableDesc(table, value)), Qt::MatchFixedString));
}

int ReadTableCombo(QComboBox* combo, const ValueTable& table)
{
    if (!combo || combo->currentIndex() < 0) {
        // A table without its own message uses the generic one; the message goes through "%s" so
        // any percent sign in it is printed as it stands.
        const char* message = table.noSelection ? table.noSelection : "Could not get string selection";
        if (table.noSelectionIsLogged)
            gLogger.Log(0, "%s", message);
        else
            MsgBox("%s", message);
        // The fallback value is returned, so a bound setting is overwritten with it rather than
        // kept.
        return table.noSelectionValue;
    }
    return TableFromDesc(table, combo->currentText().toUtf8().constData());
}

void FillImgReactCombo(QComboBox* combo, int value) { FillTableCombo(combo, kImgReactTable, value); }
int OnChangeImgReactCombo(QComboBox* combo) { return ReadTableCombo(combo, kImgReactTable); }
void FillWaveTypeCombo(QComboBox* combo, int value) { FillTableCombo(combo, kWaveTypeTable, value); }
int OnChangeWaveTypeCombo(QComboBox* combo) { return ReadTableCombo(combo, kWaveTypeTable); }
void FillFrameTypeCombo(QComboBox* combo, int value) { FillTableCombo(combo, kFrameTypeTable, value); }
int OnChangeFrameTypeCombo(QComboBox* combo) { return ReadTableCombo(combo, kFrameTypeTable); }
void FillLightDirCombo(QComboBox* combo, int value) { FillTableCombo(combo, kLightDirTable, value); }
int OnChangeLightDirCombo(QComboBox* combo) { return ReadTableCombo(combo, kLightDirTable); }
void FillStripeDirCombo(QComboBox* combo, int value) { FillTableCombo(combo, kStripeDirTable, value); }
int OnChangeStripeDirCombo(QComboBox* combo) { return ReadTableCombo(combo, kStripeDirTable); }
void FillBrushTypeCombo(QComboBox* combo, int value) { FillTableCombo(combo, kBrushTypeTable, value); }
int OnChangeBrushTypeCombo(QComboBox* combo) { return ReadTableCombo(combo, kBrushTypeTable); }
void FillColSrcCombo(QComboBox* combo, int value) { FillTableCombo(combo, kColSrcTable, value); }
int OnChangeColSrcCombo(QComboBox* combo) { return ReadTableCombo(combo, kColSrcTable); }
void FillDistiCombo(QComboBox* combo, int value) { FillTableCombo(combo, kDistiTable, value); }
void FillKaleidoFlipCombo(QComboBox* combo, int value) { FillTableCombo(combo, kKaleidoFlipTable, value); }
int OnChangeKaleidoFlipCombo(QComboBox* combo) { return ReadTableCombo(combo, kKaleidoFlipTable); }
void FillKaleidoBordCombo(QComboBox* combo, int value) { FillTableCombo(combo, kKaleidoBordTable, value); }
int OnChangeKaleidoBordCombo(QComboBox* combo) { return ReadTableCombo(combo, kKaleidoBordTable); }

namespace ctl {

CtlRow ValueCombo(int id, const char* label, int* value, void (*fill)(QComboBox*, int), int (*read)(QComboBox*))
{
    // fill sees *value as it is when the list is filled; read's result, including a no-selection
    // fallback, is stored straight into *value.
    return Combo(
        id, label, [value, fill](QComboBox* combo) { fill(combo, *value); },
        [value, read](QComboBox* combo) { *value = read(combo); });
}

}  // namespace ctl
