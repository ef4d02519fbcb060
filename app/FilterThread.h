// One render of a sequence entry on the worker thread.
//
// The job holds the worker's own copy of the filter spec, bound to the
// original, a filter canvas from the pool and a result canvas the job owns:
// the final mix writes only the result, which the document takes over in
// its end action, so the view never shows a canvas that is being written.
#pragma once

#include <memory>

#include "engine/FilSpec.h"

class CDADC;

class CRenderJob {
public:
    CRenderJob() = default;
    CRenderJob(const CRenderJob&) = delete;
    CRenderJob& operator=(const CRenderJob&) = delete;

    CFilSpec m_Spec;
    std::unique_ptr<CDADC> m_pResult;
};

// The worker's whole work: the effect draws into the filter canvas; when it
// succeeded and no stop was asked for, "Mixing..." and the final mix into
// the result (a stop during the mix is not honoured: the stop flag is
// cleared after it); the filter canvas goes back to the pool. True when the
// result holds a finished picture.
bool FilterThreadProc(CRenderJob* job);
