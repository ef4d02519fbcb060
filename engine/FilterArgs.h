// The arguments of CFilter::Apply: the filter spec's HSV block, the
// canvases to read and draw on (borrowed, never owned), where progress goes
// and the vector writer vector-capable effects mirror their drawing into.
#pragma once

#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/PsOp.h"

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
    // Idle (every call does nothing) unless the filter spec was given a
    // vector file; CFilSpec::Apply opens it around the effect. Filter-canvas
    // coordinates, y downwards.
    CPsOp psOp;

    // All three canvases present and the filter canvas 1, 2 or 4 times the
    // input in both directions; otherwise false after a level-1 message.
    bool CheckOK() const;
    // Clears the canvas and progress pointers; closes and clears the writer.
    void Reset();
};

// The supersampling factor every effect draws with: 1, 2 or 4 from the
// canvases' widths and heights; 1 without both canvases or (after a
// message) for another factor.
int GetAALevel(const CFilterArgs* args);
