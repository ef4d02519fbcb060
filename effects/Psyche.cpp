/*
 * Builds an intensity field from the input through the picture's HSV settings, paints the
 * background, then traces contours of a copy of that field reduced by 4 with the contour tracer in
 * its Psyche mode. The style given to the tracer carries the dot size and a callback into this
 * object's palette, so the tracer's colour picks come from m_Palette. AutoChooseFilterParams
 * randomizes smoothing, inversion, dot size and all sixteen palette entries.
 */
#include "effects/Psyche.h"

#include <algorithm>
#include <cstring>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Contour.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CPsyche> gRegistrar;

constexpr COLORREF kDefaultPalette[CPsyche::kPaletteSize] = {
    RGB(255, 0, 0),     RGB(10, 225, 30),   RGB(10, 255, 130),  RGB(100, 20, 30),
    RGB(10, 200, 30),   RGB(10, 20, 178),   RGB(10, 178, 178),  RGB(178, 178, 30),
    RGB(200, 20, 100),  RGB(100, 20, 230),  RGB(100, 100, 200), RGB(100, 200, 100),
    RGB(200, 100, 130), RGB(200, 200, 200), RGB(200, 250, 200), RGB(250, 240, 90),
};

}  // namespace

CPsyche::CPsyche() { std::memcpy(m_Palette, kDefaultPalette, sizeof m_Palette); }

COLORREF CPsyche::GetRandomPaletteColor(COLORREF avoid) const
{
    COLORREF colour = avoid;
    // colour starts equal to avoid, so at least one draw happens; if every entry equals avoid, all
    // 100 draws are spent and avoid itself is returned.
    for (int n = 0; n < 100 && colour == avoid; ++n)
        colour = m_Palette[RandomInt(0, kPaletteSize - 1)];
    return colour;
}

void CPsyche::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Both values are drawn before the null check, so the dot size and palette that follow use the
    // same random numbers whether or not hsv is given.
    const int smooth = RandomInt(4, 8);
    // A quarter of the pictures measure distance from the colour instead.
    const bool invert = RandomInt(0, 100) < 25;
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_Bkg.m_eImageType = CBkg::kImage;
    m_DotDiamPcent = RandomReal(0.0, 1.0);
    for (COLORREF& entry : m_Palette) {
        CHsvColor colour(RandomColor());
        // Saturation and value are doubled and capped at 1, the hue kept: 0.3 and 0.6 become 0.6
        // and 1.0.
        colour.SetHsv(colour.GetHue(), std::min(1.0, colour.GetSat() * 2.0), std::min(1.0, colour.GetVal() * 2.0));
        entry = colour.GetColorRef();
    }
}

bool CPsyche::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Pounds Shillings Pence...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    DrawBackground(start.filter, start.input, m_Bkg);
    // Receives the reduced field's size.
    SIZE reduced{};
    {
        // Too small a picture has no map to trace: the background alone.
        const PooledField small(CreateContourField(field.get(), start.size, 4, &reduced));
        if (small) {
            CPsycheContourStyle style;
            style.m_DotDiamPcent = m_DotDiamPcent;
            // The tracer's 0 asks for any colour but black, as every other
            // avoided colour: A is never black unless the palette is.
            style.GetRandomPaletteColor = [this](COLORREF avoid) { return GetRandomPaletteColor(avoid); };
            CContourRequest request =
                MakeContourRequest(kContourPsyche, small.get(), reduced, 50.0, 107.0, start.filter->m_pDC,
                                   start.filter->GetSize(), start.scale, start.progress, 5, 100);
            request.pPsOp = &args->psOp;
            request.pPsyche = &style;
            DrawContours(&request);
        }
    }
    SetPercent(start.progress, 95, 100, 97, "Psyche...");
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
