/*
 * Builds a combo of the direction table's texts with the current direction selected. On a change
 * it maps the chosen text back to a direction through GetDirectionFromDesc.
 */
#include "engine/ui/DirectionCombo.h"

#include <QComboBox>

#include "engine/helpers/ValueTables.h"
#include "engine/ui/ValueTableCombos.h"
#include "imaging/Logger.h"

namespace ctl {

CtlRow DirectionCombo(int id, const char* label, int* direction)
{
    return Combo(
        id, label, [direction](QComboBox* combo) { FillTableCombo(combo, kDirectionTable, *direction); },
        [direction](QComboBox* combo) {
            // With no selection, the message is shown and *direction is left unchanged.
            if (combo->currentIndex() < 0) {
                MsgBox("Could not get string selection");
                return;
            }
            *direction = GetDirectionFromDesc(combo->currentText().toUtf8().constData());
        });
}

}  // namespace ctl
