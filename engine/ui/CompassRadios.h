// Nine radio buttons laid out as a compass for a side of the direction
// table: "Off" (0) in the middle, 1 the upper left and on clockwise, "Top"
// (2) above and "Bot." (6) below the middle, the others unlabelled.
#pragma once

#include <vector>

#include "imaging/ui/DialogBuilder.h"

// The three rows of the square; radio d has the id firstId + d and sets
// *direction to d.
std::vector<CtlRow> CompassRadioRows(int firstId, int* direction);
// The square's rows are containers of their own: makes the nine radios
// exclusive. Once the controls are built.
void GroupCompassRadios(CTableDialog* dialog, int firstId);
