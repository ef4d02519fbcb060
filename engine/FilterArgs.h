// The arguments of CFilter::Apply: the specification's HSV block, the
// canvases to read and draw on (borrowed, never owned), where progress
// goes, and the vector writer a vector-capable effect mirrors its drawing
// into (idle unless a vector file was asked for).
#pragma once

#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Progress.h"

class CDADC;

class CFilterArgs {
public:
    CFilterArgs();

    // Copied in by CFilSpec::Apply just before the effect runs; effects
    // measure intensity under it (CreateForceField).
    CHsvColor m_HsvColor;
    CDADC* pdcIn = nullptr;   // the original image (or a preview's thumbnail)
    CDADC* pdcFil = nullptr;  // what the effect draws on: 1, 2 or 4 times pdcIn
    CDADC* pdcDrw = nullptr;  // receives the final mix, of pdcIn's size
    // The application's progress value; null in previews.
    ProgressValue* piPercent = nullptr;
    // Draws nothing while it has no file name; CFilSpec::SetDCs names it.
    CPsOp psOp;

    // All three canvases present and the filter canvas 1, 2 or 4 times the
    // input in both directions; otherwise false after a level-1 message.
    bool CheckOK() const;
    // Clears the canvas and progress pointers and closes the vector writer.
    void Reset();
};

// The supersampling factor every effect draws with: 1, 2 or 4 from the
// canvases' widths and heights; 1 without both canvases or (after a
// message) for another factor.
int GetAALevel(const CFilterArgs* args);
