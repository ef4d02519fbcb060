/*
 * Registers the blur and passes the whole render, with the window width and status text, to
 * DrawBoxMeans.
 */
#include "effects/Blur.h"

#include "engine/FilterFactory.h"
#include "engine/helpers/BoxMeans.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBlur> gRegistrar;

}  // namespace

void CBlur::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Draws from 4 to 12, inside the dialog's 0.5 to 15.
    m_RadiusPcent = RandomReal(4.0, 12.0);
}

bool CBlur::Apply(CFilterArgs* args) { return DrawBoxMeans(args, m_RadiusPcent, "blurring...", {}); }
