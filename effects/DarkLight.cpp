/*
 * Lays light rays and then a dark frame over the picture, each as a solid colour blended onto the
 * filter canvas through a grey mask. Apply fills one pooled canvas with the beam colour, lets
 * DrawRays paint the mask when the spread is above zero, and blits. It then refills the same
 * canvas with the border colour, lets DrawFrame repaint the same mask, and blits again, so the two
 * helpers share both scratch canvases in that order.
 */
#include "effects/DarkLight.h"

#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/CornerShapes.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Geometry.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CDarkLight> gRegistrar;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRayGrey = RGB(250, 250, 250);

}  // namespace

// Random choices keep to narrower bands than the dialog: a frame of 7.5 to 15 percent, a direction
// within 60 degrees of zero, near-white beams and near-black borders with a little more blue.
void CDarkLight::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_BorderPcent = RandomReal(7.5, 15.0);
    m_DirDegs = RandomReal(-60.0, 60.0);
    m_SpreadDegs = RandomReal(0.0, 45.0);
    m_iNumBeams = RandomIntBetween(1, 21);
    const int beamRed = RandomIntBetween(225, 255);
    const int beamGreen = RandomIntBetween(225, 255);
    const int beamBlue = RandomIntBetween(210, 255);
    m_colBeam = RGB(beamRed, beamGreen, beamBlue);
    const int borderRed = RandomIntBetween(0, 5);
    const int borderGreen = RandomIntBetween(0, 5);
    const int borderBlue = RandomIntBetween(5, 15);
    m_colBorder = RGB(borderRed, borderGreen, borderBlue);
}

bool CDarkLight::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 100, 0);
    SetStatusText("lightening...");
    DrawImageBackground(start.filter, start.input);
    const SIZE size = start.filter->GetSize();
    PooledCanvas mask(GetDadcPool().GetDADC(size));
    PooledCanvas colour(GetDadcPool().GetDADC(size));
    if (!mask || !colour) {
        SetStatusText("");
        return false;
    }
    if (Accepted(&CDarkLight::m_SpreadDegs) > 0.0)
        DrawRays(mask.get());
    colour->m_pDC->FillSolidRect(0, 0, size.cx, size.cy, m_colBeam);
    DoAlphaTransparentBlitAtOrigin(start.filter, colour.get(), mask.get(), start.progress, 5, 50);
    // An abort during the ray blit skips the frame; the canvases are still reset and false is
    // returned.
    if (!bAbort) {
        colour->m_pDC->FillSolidRect(0, 0, size.cx, size.cy, m_colBorder);
        DrawFrame(mask.get());
        SetStatusText("darkening...");
        DoAlphaTransparentBlitAtOrigin(start.filter, colour.get(), mask.get(), start.progress, 50, 100);
    }
    mask.Reset();
    colour.Reset();
    SetStatusText("");
    SetPercent(start.progress, 0, 10, 100);
    return !bAbort;
}

void CDarkLight::DrawRays(CDADC* mask) const
{
    const SIZE size = mask->GetSize();
    // The fan is centred on the canvas and runs from L/2 above its centre to L/2 below, so at 1.1
    // times the diagonal it passes every edge at any turn.
    const double L = 1.1 * mask->GetDiagonal();
    const CVec q(size.cx / 2, size.cy / 2, 0.0);
    const double y0 = q.y - L / 2.0;
    const double y1 = q.y + L / 2.0;
    const double a = DegToRad(Accepted(&CDarkLight::m_SpreadDegs) / 2.0);
    // F is the fan's far half-width and N, a twentieth of it, the near one; a spread of 10 degrees
    // on a diagonal of 1000 gives L = 1100, F about 96 and N about 4.8.
    const double F = std::tan(a) * L;
    const double N = F / 20.0;
    const int n = Accepted(&CDarkLight::m_iNumBeams);
    const double turn = DegToRad(m_DirDegs);
    // n rays need n + 1 boundaries, boundary i at fraction i/n across both ends, so neighbouring
    // rays share edges.
    std::vector<POINT> nearEnds(static_cast<size_t>(n) + 1);
    std::vector<POINT> farEnds(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        CVec nearPoint((1.0 - t) * (q.x - N) + t * (q.x + N), y0, 0.0);
        CVec farPoint((1.0 - t) * (q.x - F) + t * (q.x + F), y1, 0.0);
        nearPoint.RotateAbout2D(turn, q);
        farPoint.RotateAbout2D(turn, q);
        nearEnds[i] = POINT(TruncToInt(nearPoint.x), TruncToInt(nearPoint.y));
        farEnds[i] = POINT(TruncToInt(farPoint.x), TruncToInt(farPoint.y));
    }
    for (int j = 0; j < n && !bAbort; ++j) {
        COLORREF g = RandomColorVariation(kRayGrey, 0.6);
        // The outermost rays are halved in brightness; a single ray is both first and last.
        if (j == 0 || j == n - 1)
            g = ScaleColor(g, 0.5);
        const POINT corners[4] = {nearEnds[j], nearEnds[j + 1], farEnds[j + 1], farEnds[j]};
        FourCornerGradient(mask->m_pDC, corners, g, g, kBlack, kBlack);
    }
}

void CDarkLight::DrawFrame(CDADC* mask) const
{
    const SIZE size = mask->GetSize();
    // B is the frame width in pixels; at 0 the loop never runs and the mask stays black, so the
    // division inside always has B of at least 1.
    const int B = PercentOfDiagonalInt(Accepted(&CDarkLight::m_BorderPcent), size);
    CDC* dc = mask->m_pDC;
    dc->FillSolidRect(0, 0, size.cx, size.cy, kBlack);
    for (int i = 0; i < B && !bAbort; ++i) {
        // With B = 20, ring 0 gets 255, ring 10 gets 127 and ring 19 gets 12; the 2-pixel pen
        // makes rings one pixel apart overlap.
        const int grey = (B - i) * 255 / B;
        CPen pen(PS_SOLID, 2, RGB(grey, grey, grey));
        CPen* old = dc->SelectObject(&pen);
        const RECT rect{i, i, size.cx - i, size.cy - i};
        DrawRoundRectOutline(dc, &rect, i);
        dc->SelectObject(old);
    }
}
