/*
 * Carries out one render job on the worker thread: the spec's effect, an optional final mix into
 * the result canvas, then the filter canvas goes back to the pool.
 */
#include "app/FilterThread.h"

#include "engine/AAMixBlit.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"

bool FilterThreadProc(CRenderJob* job)
{
    CFilSpec& spec = job->m_Spec;
    bool finished = false;
    if (spec.Apply() && !bAbort) {
        SetStatusText("Mixing...");
        const CFilterArgs& args = spec.GetFilterArgs();
        // With mixing off, no original canvas is passed to the mix.
        CDADC* original = spec.m_MixSpec.m_eMixGeom != MIX_OFF ? args.pdcIn : nullptr;
        finished = AAMixBlit(args.pdcDrw, args.pdcFil, original, &spec.m_MixSpec,
                             AppServices().GetPercentDonePtr());
        bAbort = 0;
    }
    spec.ReleaseFilterDC();
    return finished;
}
