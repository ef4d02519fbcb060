#include "effects/WebFade.h"

#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "imaging/DADC.h"
#include "imaging/ParamIO.h"

namespace {

const CFilterRegistrar<CWebFade> gRegistrar;

}  // namespace

void CWebFade::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/) {}

void CWebFade::ParamIO(FILE* file, int bWrite) { ParamIOColor(file, "m_colFade", &m_colFade, bWrite); }

bool CWebFade::Apply(CFilterArgs* args)
{
    if (!args || !args->CheckOK())
        return false;
    CDADC& filter = *args->pdcFil;
    filter.m_pDC->FillSolidRect(0, 0, filter.Width(), filter.Height(), m_colFade);
    return !bAbort;
}
