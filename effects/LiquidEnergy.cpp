/*
 * Bands the picture's intensity. A force field is built from the input and the colour settings
 * held in args, and DrawLevelsFromForceField paints repeating bands of period m_iModNum between
 * the two colours onto the filter canvas. Apply returns false when no field is obtained.
 */
#include "effects/LiquidEnergy.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/FieldBands.h"
#include "engine/helpers/ForceField.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CLiquidEnergy> gRegistrar;

}  // namespace

void CLiquidEnergy::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_iModNum = RandomInt(kMinModNum, kMaxModNum);
    const int smooth = RandomInt(3, 5);
    // The smoothing choice reaches the colour settings only when hsv is given.
    if (hsv)
        hsv->SetSmooth(smooth);
    RandomColorPair(&m_colFore, &m_colBack);
}

bool CLiquidEnergy::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 10, 100);
    SetStatusText("Splashing around...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    // A preset's period is brought into range: below 2 there is no half period.
    DrawLevelsFromForceField(start.filter->m_pDC, start.scale, Accepted(&CLiquidEnergy::m_iModNum), m_colFore,
                             m_colBack, field.get(), &start.size, progress, 10, 100, "Energizing...");
    SetStatusText("");
    return !bAbort;
}
