#include "effects/Blur.h"

#include "engine/FilterFactory.h"
#include "engine/helpers/BoxMeans.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBlur> gRegistrar;

}  // namespace

bool CBlur::IsEqualSettings(const CBlur& other) const { return IsEqualParam(m_RadiusPcent, other.m_RadiusPcent); }

void CBlur::ParamIO(FILE* file, int bWrite)
{
    ParamIODouble(file, "m_RadiusPcent", &m_RadiusPcent, bWrite);
    if (!bWrite)
        m_RadiusPcent = KeepWithinRange(m_RadiusPcent, kMinRadiusPcent, kMaxRadiusPcent);
}

void CBlur::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(4.0, 12.0);
}

bool CBlur::Apply(CFilterArgs* args) { return DrawBoxMeans(args, m_RadiusPcent, "blurring...", {}); }
