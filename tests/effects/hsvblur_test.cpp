// Hsv Blur's picture is pinned here; what it shares with the other pixel
// effects is tested with them.
#include "effects/HSVBlur.h"
#include "support/ReferencePictures.h"

namespace {
const bool gPinned = PinReferencePicture(CHSVBlur::kType, 0x3a8a7ba2fcad4d45, 0x59aed0e717be692b);
}  // namespace
