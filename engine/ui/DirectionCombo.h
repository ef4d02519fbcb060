// The drop-down list of the nine directions (the direction table's texts in
// table order) bound to an int setting; a choice takes the direction of the
// selected text, and a list without a selection says so and changes nothing.
#pragma once

#include "imaging/ui/DialogBuilder.h"

namespace ctl {
CtlRow DirectionCombo(int id, const char* label, int* direction);
}  // namespace ctl
