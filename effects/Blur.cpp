#include "effects/Blur.h"

#include "engine/BoxMeans.h"
#include "engine/FilterFactory.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBlur> gRegistrar;

}  // namespace

void CBlur::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(4.0, 12.0);
}

bool CBlur::Apply(CFilterArgs* args) { return DrawBoxMeans(args, m_RadiusPcent, "blurring...", {}); }
