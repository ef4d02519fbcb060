// Renders an effect synchronously on a small picture: the settings dialogs'
// previews and the effect chooser's examples, on the user-interface thread.
#pragma once

#include <memory>

class CDADC;
class CFilter;
class CHsvColor;
class CMixSpec;

// The effect applied to input on a filter canvas scale (1 or 2) times its
// size, seeded with seed, without progress reports or vector output, then
// reduced and mixed with input into a new canvas of input's size. It polls
// a stop of its own (CPreviewStop): the worker's stop neither cuts it short
// nor is cleared by it. Null when the effect fails (the caller reports it).
std::unique_ptr<CDADC> RenderSmallPicture(CFilter* effect, const CHsvColor& hsv, const CMixSpec& mix, int seed,
                                          CDADC* input, int scale);
