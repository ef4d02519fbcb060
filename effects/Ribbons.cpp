/*
 * Lays ribbons along intensity contours over a background design or the picture. Apply draws the
 * background, builds an intensity field from the input under the current colour selection, and
 * reduces it by a factor of 4 into a contour field. It then hands the contour tracer a request
 * that carries the ribbon style. When the reduced field cannot be made, only the background
 * remains and Apply still reports success.
 */
#include "effects/Ribbons.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Contour.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CRibbons> gRegistrar;

}  // namespace

void CRibbons::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // The smoothing is written into the selection passed in, which Apply later reads from
    // args->m_HsvColor.
    const int smooth = RandomInt(4, 8);
    if (hsv)
        hsv->SetSmooth(smooth);
    if (RandomBool()) {
        m_Bkg.m_Geom = RandomInt(CBkg::kLeftRight, CBkg::kTilted);
        RandomColorPair(&m_Bkg.m_Col1, &m_Bkg.m_Col2);
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.SetRippleFreq(RandomReal(0.5, 10.0));
    } else {
        m_Bkg.m_eImageType = CBkg::kImage;
    }
    m_colOutline = RandomColor();
    m_colRibbon1 = RandomColor();
    m_colRibbon2 = RandomColor();
    m_StrokeWidthPcent = RandomReal(0.5, 2.75);
    m_iNumLevels = RandomIntBetween(kMinLevels, kMaxLevels);
}

bool CRibbons::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Buying the ribbon...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const CHsvColor hsv = args->m_HsvColor;
    // A missing field ends Apply with false after the background has already been drawn.
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;

    SetPercent(progress, 5, 100, 10);
    SIZE reduced{};
    // The reduced field is smaller by the factor 4, and reduced receives its size for the tracer.
    const PooledField small(CreateContourField(field.get(), start.size, 4, &reduced));
    SetPercent(progress, 5, 100, 15);
    if (small) {
        const CRibbonsContourStyle style{m_colOutline, m_colRibbon1, m_colRibbon2, m_StrokeWidthPcent};
        // The division is done in integers before the result becomes a double: 5 levels give 256 /
        // 6 = 42, and 10 levels give 23.
        const double step = 256 / (Accepted(&CRibbons::m_iNumLevels) + 1);
        CContourRequest request = MakeContourRequest(kContourRibbons, small.get(), reduced, step, step,
                                                     start.filter->m_pDC, start.filter->GetSize(), start.scale,
                                                     progress, 5, 100);
        // The style lives on the stack only until DrawContours returns, so the request must not be
        // kept beyond that call.
        request.pRibbons = &style;
        DrawContours(&request);
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
