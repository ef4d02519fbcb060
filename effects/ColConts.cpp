/*
 * Draws the picture's intensity contours as coloured crayon lines over a background. Apply paints
 * the background, builds an intensity field from the input and the arguments' HSV settings, then
 * for each of n levels marks the border pixels of that level and stamps a disc of radius r in the
 * level's colour on each. AutoChooseFilterParams fills the settings at random; Apply reads them
 * only through Accepted. Progress runs 0 to 10 for setup, then 10 to 100 split into n equal bands,
 * one per level.
 */
#include "effects/ColConts.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/Pooled.h"
#include "engine/helpers/LevelBorders.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CColConts> gRegistrar;

// A colour of the given hue at full saturation and value.
COLORREF FullHue(double degrees)
{
    CHsvColor hue(degrees, 1.0, 1.0);
    return hue.GetColorRef();
}

}  // namespace

CColConts::CColConts()
{
    // Defaults are eight hues 45 degrees apart: 0, 45, ..., 315.
    for (int i = 0; i < kMaxContours; ++i)
        m_Colors[i] = FullHue(45.0 * i);
}

void CColConts::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Both values are drawn even when hsv is null, so the later random draws do not depend on it.
    const bool invert = RandomBool();
    const int smooth = RandomInt(4, 8);
    if (hsv) {
        hsv->m_bInvert = invert ? 1 : 0;
        hsv->SetSmooth(smooth);
    }
    m_Bkg.m_eImageType = CBkg::kDesign;
    // One time in four a patterned design background with random colour, ripple and angle;
    // otherwise a flat random colour scaled by 0.1.
    if (RandomReal(0.0, 1.0) <= 0.25) {
        m_Bkg.m_Geom = RandomIntBetween(CBkg::kLeftRight, CBkg::kTilted);
        m_Bkg.m_Col1 = RandomColor();
        m_Bkg.SetRippleFreq(RandomReal(0.5, 50.0 / 3.0));
        m_Bkg.SetDegsAngle(RandomReal(-90.0, 90.0));
    } else {
        m_Bkg.m_Geom = CBkg::kFlat;
        m_Bkg.m_Col1 = ScaleColor(RandomColor(), 0.1);
    }
    m_EdgeWidthPcen = RandomReal(0.1, 0.4);
    // All eight colours get a random hue, including those past m_iNumContours, so raising the
    // count later still finds colours.
    for (COLORREF& colour : m_Colors)
        colour = FullHue(RandomReal(0.0, 359.0));
    m_iNumContours = RandomIntBetween(4, kMaxContours);
}

bool CColConts::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 10, 100, "Getting crayons...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;

    const SIZE size = start.size;
    const int s = start.scale;
    CDADC& filter = *start.filter;
    // The width percent of the canvas diagonal is halved into a disc radius: 1.2625 percent of a
    // 1000-pixel diagonal gives 12, so r is 6.
    const int r = PercentOfDiagonalInt(Accepted(&CColConts::m_EdgeWidthPcen), filter.GetSize()) / 2;
    // More contours than colours would read past the colours.
    const int n = Accepted(&CColConts::m_iNumContours);
    std::vector<BYTE> border;
    for (int i = 0; i < n; ++i) {
        // Example with n = 4: level 0 has lo 10, mid 21, hi 32 and intensity 51; level 3 has lo
        // 77, hi 100 and intensity 204. Dividing by n + 1 keeps every level strictly between 0 and
        // 255.
        const int lo = i * 90 / n + 10;
        const int hi = (i + 1) * 90 / n + 10;
        const int mid = (lo + hi) / 2;
        const int level = (i + 1) * 255 / (n + 1);
        SetPercent(progress, lo, mid, i * 100 / n, "tongue between teeth...");
        // One border buffer serves every level in turn.
        MarkLevelBorders(border, field.get(), size, level);
        StampBorderDots(filter, border, size, s, r, 0, m_Colors[i]);
        SetPercent(progress, mid, hi, i * 100 / n);
        // Abort is checked after a level is stamped, so a started level is finished.
        if (bAbort)
            break;
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
