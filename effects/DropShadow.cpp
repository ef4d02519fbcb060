/*
 * Renders the Double Gradient filter. AutoChooseFilterParams draws a random band and two random
 * shadings. GetBand turns the two percent settings into an intensity band of 0..255. Apply paints
 * both backgrounds into pooled canvases, then copies the second over the first wherever the
 * intensity field lies in the band. Apply returns false when a pooled canvas or the field can't be
 * had, and it writes the filter canvas only at its end.
 */
#include "effects/DropShadow.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/Pooled.h"
#include "engine/helpers/RangeCopy.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CDropShadow> gRegistrar;

// Both callers randomize the same way and both use a design image. Only the geometry differs: one
// is top-to-bottom and the other left-to-right.
void RandomShading(CBkg* bkg, int geometry)
{
    bkg->Randomize(1.0, 0, 1);
    bkg->m_Geom = geometry;
    bkg->SetRippleFreq(RandomIntBetween(0, 2));
    bkg->m_eImageType = CBkg::kDesign;
}

}  // namespace

void CDropShadow::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // The width may be drawn up to kMaxRandomWidthPcent, past the dialog's 50; the setting's
    // Accept range admits these values.
    m_WidthPcent = RandomReal(10.0, kMaxRandomWidthPcent);
    m_CenterPcent = RandomReal(20.0, 80.0);
    RandomShading(&m_Bkg1, CBkg::kTopBottom);
    RandomShading(&m_Bkg2, CBkg::kLeftRight);
    // hsv may be null, in which case its inversion and smoothing are left alone.
    if (hsv) {
        hsv->m_bInvert = 0;
        hsv->SetSmooth(3);
    }
}

// A percent times 2.55 gives a level. For example, centre 50 and width 25.5 give 37.25 × 2.55 → 94
// and 62.75 × 2.55 → 160 after truncation, and both are clamped to 0..255.
void CDropShadow::GetBand(int* low, int* high) const
{
    *low = std::max(0, static_cast<int>((m_CenterPcent - m_WidthPcent / 2) * 2.55));
    *high = std::min(255, static_cast<int>((m_WidthPcent / 2 + m_CenterPcent) * 2.55));
}

bool CDropShadow::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const SIZE size = start.size;
    const PooledCanvas first(GetDadcPool().GetDADC(size));
    if (!first)
        return false;
    SetPercent(start.progress, 0, 90, 100, "Grading...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 95, 100);
    DrawBackground(first.get(), start.input, m_Bkg1);
    int low, high;
    GetBand(&low, &high);
    const PooledCanvas second(GetDadcPool().GetDADC(size));
    if (!second)
        return false;
    DrawBackground(second.get(), start.input, m_Bkg2);

    // The second design where the intensity lies in the band.
    CopyWhereInRange(*first, *second, field.get(), size, 1, low, high);
    SetPercent(start.progress, 0, 97, 100);
    SetPercent(start.progress, 0, 100, 101, "");
    // The filter canvas is only overwritten here, after the band copy. An abort raised during the
    // work still makes the result false.
    start.filter->CopyFrom(*first);
    return !bAbort;
}
