/*
 * Checks and queries the canvases an effect runs with. CheckOK and GetAALevel find the
 * supersampling factor the same way: they integer-divide the filter canvas's width and height by
 * the input's. CheckOK logs at level 1 and refuses a bad factor, while GetAALevel logs at level 0
 * and falls back to 1.
 */
#include "engine/FilterArgs.h"

#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"

namespace {

bool IsKnownAALevel(int level) { return level == 1 || level == 2 || level == 4; }

}  // namespace

// The progress pointer comes from the application at construction; after Reset it stays null until
// assigned again.
CFilterArgs::CFilterArgs() : piPercent(AppServices().GetPercentDonePtr()) {}

bool CFilterArgs::CheckOK() const
{
    if (!IsUsableCanvas(pdcIn)) {
        gLogger.Log(1, "COK: bad pdcIn\n");
        return false;
    }
    if (!IsUsableCanvas(pdcFil)) {
        gLogger.Log(1, "COK: bad pdcFil\n");
        return false;
    }
    if (!IsUsableCanvas(pdcDrw)) {
        gLogger.Log(1, "COK: bad pdcDrw\n");
        return false;
    }
    // Integer division drops remainders: a 2001 x 1500 filter canvas over a 1000 x 750 input still
    // gives 2 in both directions.
    const int ax = pdcFil->Width() / pdcIn->Width();
    const int ay = pdcFil->Height() / pdcIn->Height();
    if (ax != ay) {
        gLogger.Log(1, "COK: Bad aa setting,iaax(%d) != iaay(%d)\n", ax, ay);
        return false;
    }
    if (!IsKnownAALevel(ax)) {
        gLogger.Log(1, "COK: Bad iAALevelx (%d)", ax);
        return false;
    }
    return true;
}

void CFilterArgs::Reset()
{
    pdcIn = nullptr;
    pdcFil = nullptr;
    pdcDrw = nullptr;
    piPercent = nullptr;
    psOp.Reset();
}

int GetAALevel(const CFilterArgs* args)
{
    if (!args || !IsUsableCanvas(args->pdcFil) || !IsUsableCanvas(args->pdcIn))
        return 1;
    const int ax = args->pdcFil->Width() / args->pdcIn->Width();
    const int ay = args->pdcFil->Height() / args->pdcIn->Height();
    if (ax != ay) {
        gLogger.Log(0, "***GAAL*** (x=%d,y=%d)\n", ax, ay);
        return 1;
    }
    if (!IsKnownAALevel(ax)) {
        gLogger.Log(0, "***GAAL*** (iaa=%d)\n", ax);
        return 1;
    }
    return ax;
}
