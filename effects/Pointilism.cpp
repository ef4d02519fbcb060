/*
 * Paints the picture as dots of paint over a background. Apply draws the background from m_Bkg,
 * then two optional passes. The fill pass scatters random dots, each coloured by the input pixel
 * under it, snapped to the nearest palette colour and then varied. The line pass builds a force
 * field from the input and its HSV settings, reduces it to a contour field and has DrawContours
 * lay dots along the contours. Progress runs 0..10 for setup, 10..50 for fill dots and 50..100 for
 * line dots.
 */
#include "effects/Pointilism.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Contour.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CPointism> gRegistrar;

}  // namespace

CPointism::CPointism()
{
    for (COLORREF& c : m_Palette)
        c = RandomColor();
}

void CPointism::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // About half the time the background is flat black or white. Otherwise it is, about half the
    // time, a two-colour design with a random geometry, or else the input picture itself.
    if (RandomBool()) {
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.m_Geom = CBkg::kFlat;
        m_Bkg.m_Col1 = RandomBool() ? RGB(0, 0, 0) : RGB(255, 255, 255);
    } else if (RandomBool()) {
        m_Bkg.m_Geom = RandomInt(1, 5);
        RandomColorPair(&m_Bkg.m_Col1, &m_Bkg.m_Col2);
        m_Bkg.m_eImageType = CBkg::kDesign;
    } else {
        m_Bkg.m_eImageType = CBkg::kImage;
    }
    if (hsv)
        hsv->SetSmooth(8);
    // The invert flag is drawn even when hsv is null, so the later random draws follow the same
    // sequence either way.
    const bool invert = RandomBool();
    if (hsv)
        hsv->m_bInvert = invert ? 1 : 0;
    m_LineDotRad = RandomReal(0.2, 0.4);
    m_FillDotRad = RandomReal(0.2, 0.4);
    m_ColorVar = RandomReal(0.0, 0.4);
    // Half the time the line dots get the densest setting, 25.
    m_iLineDotDen = RandomBool() ? 25 : RandomIntBetween(12, 25);
    m_iFillDotDen = RandomIntBetween(12, 25);
    // Fixed white and black in the first two slots keep pure highlights and shadows in reach of
    // the nearest-colour match.
    m_Palette[0] = RGB(255, 255, 255);
    m_Palette[1] = RGB(0, 0, 0);
    for (int i = 2; i < kPaletteSize; ++i)
        m_Palette[i] = RandomColor();
    m_Palette[kPaletteSize - 1] = ScaleColor(m_Palette[kPaletteSize - 1], 0.075);
}

bool CPointism::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Setting up the easel...");
    DrawBackground(start.filter, start.input, m_Bkg);
    // A density of zero skips the pass entirely, so no time is spent on it.
    if (Accepted(&CPointism::m_iFillDotDen) > 0)
        PaintFillDots(start.filter, start.input, start.scale, start.progress);
    // The force field is only built when line dots are wanted. If it cannot be had, Apply fails
    // after the fill dots are already on the canvas.
    if (Accepted(&CPointism::m_iLineDotDen) > 0 && !bAbort) {
        const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
        if (!field)
            return false;
        PaintLineDots(start.filter, start.input, field.get(), start.scale, start.progress);
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

// For example, on a 1000x1000 canvas with radius 0.8: the diagonal is about 1414.2, so r is about
// 11.31 and the area about 402.1. That gives 2486 coverings, and six coverings are 14916 dots,
// under the 200000 cap. At density 50 the count is 7458. The cap comes before the density, so the
// largest count is 200000, and the product stays far inside unsigned range. A count of zero means
// the paint loop never runs, so its progress division by count is never reached.
unsigned CPointism::FillDotCount(const SIZE& canvas) const
{
    const double r = PercentOfDiagonal(Accepted(&CPointism::m_FillDotRad), canvas);
    const double area = 3.14159265359 * r * r;
    const double coverings = static_cast<double>(canvas.cx) * canvas.cy / area;
    const unsigned n = std::min(static_cast<unsigned>(coverings) * 6u, static_cast<unsigned>(kMaxFillDots));
    return n * static_cast<unsigned>(Accepted(&CPointism::m_iFillDotDen)) / 100;
}

void CPointism::PaintFillDots(CDADC* filter, const CDADC* input, int scale, ProgressValue* progress) const
{
    const SIZE canvas = filter->GetSize();
    // The radius is in filter canvas pixels; adding 1 before truncating keeps even the smallest
    // dot at least one pixel wide.
    const int R = TruncToInt(PercentOfDiagonal(Accepted(&CPointism::m_FillDotRad), canvas) + 1.0);
    const unsigned count = FillDotCount(canvas);
    // Positions are chosen in input pixels (canvas / scale) and multiplied by scale when drawn.
    // For example, a 1000-wide canvas at scale 2 gives x in 1..499.
    const int mx = (canvas.cx - 1) / scale;
    const int my = (canvas.cy - 1) / scale;
    CDC* dc = filter->m_pDC;
    const CSavedDcState saved(dc);
    // The null pen leaves the ellipses without an outline, so each dot is a single flat colour.
    dc->SelectStockObject(NULL_PEN);
    for (unsigned n = 0; n < count; ++n) {
        const int x = RandomIntBetween(1, mx);
        const int y = RandomIntBetween(1, my);
        // Masking to the low 24 bits drops the top byte of the pixel value before the palette
        // match.
        const COLORREF nearest = FindNearestPaletteColor(m_Palette, kPaletteSize, input->m_pDC->GetPixel(x, y) & 0xFFFFFF);
        const COLORREF colour = RandomColorVariation(nearest, Accepted(&CPointism::m_ColorVar));
        CBrush brush(colour);
        CBrush* old = dc->SelectObject(&brush);
        dc->Ellipse(x * scale - R, y * scale - R, x * scale + R, y * scale + R);
        // The old brush is put back before this iteration's brush is destroyed, so the DC never
        // holds a deleted brush.
        dc->SelectObject(old);
        SetPercent(progress, 10, 50, static_cast<int>(static_cast<unsigned long long>(n) * 100 / count));
        // Up to 200000 dots: a stop is honoured at once.
        if (bAbort)
            break;
    }
}

void CPointism::PaintLineDots(CDADC* filter, const CDADC* input, const BYTE* field, int scale,
                              ProgressValue* progress) const
{
    SetPercent(progress, 50, 100, 5, "...inquadratura...");
    const SIZE size = input->GetSize();
    SIZE reduced{};
    // The contour search works on a field reduced by the factor 4, and the reduced size comes back
    // in reduced.
    const PooledField small(CreateContourField(field, size, 4, &reduced));
    if (!small)
        return;
    const SIZE canvas = filter->GetSize();
    CContourRequest request = MakeContourRequest(kContourPointilism, small.get(), reduced, 16.0, 16.0, filter->m_pDC,
                                                 canvas, scale, progress, 50, 100);
    // The dot radius is measured on the filter canvas's diagonal, the same way as for the fill
    // dots.
    request.pointilism.iDotRadius = PercentOfDiagonalInt(Accepted(&CPointism::m_LineDotRad), canvas);
    // The spacing of the dots is 26 - density points: the density is handed
    // over as it stands, so that 1..25 run from sparse to a dot on every
    // point (doubled, densities above 12 would space the dots wider again).
    request.pointilism.iDensity = Accepted(&CPointism::m_iLineDotDen);
    // The line dots take their colours from the input picture itself, not from the palette.
    request.pointilism.pSourceDC = input->m_pDC;
    DrawContours(&request);
    SetPercent(progress, 50, 100, 99);
}
