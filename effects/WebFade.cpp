/*
 * Fills the whole filter canvas with m_colFade in one call without reading the input; false only
 * when ApplyStart fails or the run was stopped.
 */
#include "effects/WebFade.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "imaging/DADC.h"

namespace {

const CFilterRegistrar<CWebFade> gRegistrar;

}  // namespace

void CWebFade::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/) {}

bool CWebFade::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    CDADC& filter = *start.filter;
    filter.m_pDC->FillSolidRect(0, 0, filter.Width(), filter.Height(), m_colFade);
    return !bAbort;
}
