/*
 * Draws many small ray stars over a background, each in the input's colour at a random point, onto
 * both the raster canvas and the vector output. Apply draws the background first, sizes the branch
 * length and width from the filter canvas's diagonal, then calls DrawRey once per star. DrawRey
 * selects its pen only for the duration of one star and restores the previous pen.
 */
#include "effects/Reyes.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CReyes> gRegistrar;

}  // namespace

void CReyes::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    const int k = RandomIntBetween(1, 3);
    // When k is 2, the picture itself is the background and the star count is pushed to the
    // maximum with short, thin branches, so the stars rebuild the picture densely.
    if (k == 2) {
        m_Bkg.m_eImageType = CBkg::kImage;
        m_iNumReyes = kMaxReyes;
        m_iNumBranches = RandomIntBetween(3, 9);
        m_RadiusPcent = RandomReal(2.5, 3.5);
        m_WidthPcent = RandomReal(0.2, 0.4);
        return;
    }
    m_Bkg.Randomize(1.0, 70, 50);
    m_iNumReyes = RandomIntBetween((kMinReyes + kMaxReyes) / 2, kMaxReyes);
    m_iNumBranches = RandomIntBetween(3, 9);
    m_RadiusPcent = RandomReal(0.5, 12.5);
    m_WidthPcent = RandomReal(0.01, 1.25);
}

bool CReyes::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 10, 100, "Reying...");
    DrawBackground(start.filter, start.input, m_Bkg);
    // Radius and width are measured on the filter canvas, which can be larger than the input by
    // the scale factor, so they are already in output pixels.
    const double R = PercentOfDiagonal(Accepted(&CReyes::m_RadiusPcent), start.filter->GetSize());
    const double W = PercentOfDiagonal(Accepted(&CReyes::m_WidthPcent), start.filter->GetSize());
    CPsOp* ps = &args->psOp;
    ps->SetLineWidth(W);
    const int numReyes = Accepted(&CReyes::m_iNumReyes);
    for (int i = 0; i < numReyes; ++i) {
        // Positions are picked in input pixels so the colour can be read there, then multiplied by
        // the scale before drawing.
        const int x = RandomInt(0, start.size.cx - 1);
        const int y = RandomInt(0, start.size.cy - 1);
        const COLORREF colour = start.input->GetPixelClamped(x, y);
        DrawRey(start.filter->m_pDC, ps, s * x, s * y, R, W, colour);
        // i runs from 0 to numReyes - 1, so this reports 0 up to just under 100.
        SetPercent(start.progress, 10, 100, i * 100 / numReyes);
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CReyes::DrawRey(CDC* dc, CPsOp* ps, int x, int y, double R, double W, COLORREF colour) const
{
    CPen pen(PS_SOLID, TruncToInt(W), colour);
    CPen* previous = dc->SelectObject(&pen);
    ps->SetColor(colour);
    // Set in code, a count below one would divide by it.
    const int branches = Accepted(&CReyes::m_iNumBranches);
    for (int f = 0; f < branches; ++f) {
        // Branches are spaced evenly by a full turn divided by the branch count, starting half a
        // half-turn back from angle zero.
        const double a = f * kFullTurn / branches - kHalfTurn / 2.0;
        const double ex = x + R * std::cos(a);
        const double ey = y + R * std::sin(a);
        dc->MoveTo(x, y);
        // The raster line truncates its end to whole pixels, while the vector line below keeps the
        // exact double coordinates.
        dc->LineTo(TruncToInt(ex), TruncToInt(ey));
        ps->WriteLine(x, y, ex, ey);
    }
    // The previous pen is restored before the local pen goes out of scope, so the DC never keeps a
    // pen that has been destroyed.
    dc->SelectObject(previous);
}
