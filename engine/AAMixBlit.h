// The last step of every render: the supersampled filter canvas is reduced
// to the image size by box averaging and blended with the original image
// through a grey mask made from the mix geometry:
//   out = original * g / 255 + effect * (255 - g) / 255   per channel.
#pragma once

#include "engine/MixSpec.h"
#include "engine/helpers/SoftMask.h"
#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CDADC;

// Reduces filter (L times drawing's size, L = 1..4) into drawing and mixes
// the original in. With geometry 0 (or no mix) the original is not read;
// at L = 1 and geometry 0 the drawing becomes an exact copy of the filter.
// On a bad argument a level-1 message, false, and the drawing is unchanged.
// A stop does not interrupt it: a picture half blended would be one that its
// filter spec does not reproduce.
bool AAMixBlit(CDADC* drawing, CDADC* filter, CDADC* original, const CMixSpec* mix, ProgressValue* progress);

// The mask of the mix over a canvas of that size (white lets the original
// through, black the effect). Margin and sharpness are taken within 0..100;
// an unknown geometry gives a white mask after a level-1 message.
CSoftMask MakeMixMask(const CMixSpec& mix, SIZE size);
