/*
 * Builds the nine direction radios as a three-by-three square, each bound to the same int, and
 * then groups them so that only one is checked across the three separate rows.
 */
#include "engine/ui/CompassRadios.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int kDirections = 9;

}  // namespace

std::vector<CtlRow> CompassRadioRows(int firstId, int* direction)
{
    auto radio = [firstId, direction](int value, const char* label) {
        return ctl::Radio(firstId + value, label, direction, value);
    };
    // Reading clockwise from the upper left gives 1 to 8 around the ring, with 0 in the middle.
    return {
        ctl::Row(), radio(1, ""), radio(2, "Top"), radio(3, ""), ctl::End(),
        ctl::Row(), radio(8, ""), radio(0, "Off"), radio(4, ""), ctl::End(),
        ctl::Row(), radio(7, ""), radio(6, "Bot."), radio(5, ""), ctl::End(),
    };
}

void GroupCompassRadios(CTableDialog* dialog, int firstId)
{
    // The group is parented to the dialog. Ids that are missing or not radio buttons are skipped.
    auto* group = new QButtonGroup(dialog);
    for (int value = 0; value < kDirections; ++value)
        if (auto* radio = qobject_cast<QRadioButton*>(dialog->Item(firstId + value)))
            group->addButton(radio);
}
