// Backgrounds that effects draw before their own strokes: a background
// design or the input stretched over the canvas.
#pragma once

#include "platform/sys/WinTypes.h"

class CBkg;
class CDADC;
class CFilterArgs;

// By the design's image type: 0 paints the design over the whole output,
// 1 stretches the whole input over it (nearest sampling, plain copy), 2 does
// the same and turns the output grey. Another type is reported in a message
// box and nothing is drawn. False when nothing was drawn.
bool DrawBackground(CDADC* output, const CDADC* input, const CBkg& bkg);
// The input stretched over the whole output.
bool DrawImageBackground(CDADC* output, const CDADC* input);
// The arguments' input stretched over their filter canvas.
bool CopyInputToFilter(CFilterArgs* args);
