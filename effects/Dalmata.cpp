/*
 * Draws Dalmatian spots: blots are laid on rings of a circular grid over a background, once for
 * each of two features. Each layer is copied onto the filter canvas only where the force field
 * built from the input lies in that feature's level range, so one blot size and count shows in
 * dark areas and another in light ones. The field and the blot canvas come from pools, and Apply
 * fails if either cannot be had.
 */
#include "effects/Dalmata.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Points.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/Pooled.h"
#include "engine/helpers/RangeCopy.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CDalmata> gRegistrar;

constexpr int kBlotPoints = 30;

// One irregular round blot: 30 points, each at a radius and an angle varied
// a little (the radius drawn first). A blot of no radius is its centre pixel.
void DrawBlot(CDC* dc, POINT centre, int r, COLORREF colour)
{
    POINT points[kBlotPoints];
    for (int m = 0; m < kBlotPoints; ++m) {
        // All the points are drawn before the radius is checked, so each blot uses the same number
        // of random draws whatever its radius.
        const double f = RandomReal(0.9, 1.1) * r;
        const double a = (m * kFullTurn / kBlotPoints) * RandomReal(0.95, 1.05);
        points[m] = POINT(TruncToInt(std::cos(a) * f + centre.x), TruncToInt(std::sin(a) * f + centre.y));
    }
    if (r == 0)
        dc->SetPixelV(centre.x, centre.y, colour);
    else
        dc->Polygon(points, kBlotPoints);
}

}  // namespace

void CDalmata::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // A draw below 90 keeps black on white; otherwise a random colour pair is chosen.
    if (RandomIntBetween(1, 100) < 90) {
        m_colBlot = RGB(0, 0, 0);
        m_colBkg = RGB(255, 255, 255);
    } else {
        RandomColorPair(&m_colBlot, &m_colBkg);
    }
    m_iNumABlots = RandomIntBetween(kMinBlots, kMaxBlots);
    // The feature drawn with fewer nodes always gets the larger blots: fewer than 138 A blots
    // makes A large and B many and small, and otherwise the roles swap.
    if (m_iNumABlots < 138) {
        m_ABlotSize = RandomReal(kMaxRandomBlotSize, 5.0);
        m_iNumBBlots = RandomIntBetween(137, kMaxBlots);
        m_BBlotSize = RandomReal(kMinBlotSize, kMaxRandomBlotSize);
    } else {
        m_ABlotSize = RandomReal(kMinBlotSize, kMaxRandomBlotSize);
        m_iNumBBlots = RandomIntBetween(kMinBlots, 137);
        m_BBlotSize = RandomReal(kMaxRandomBlotSize, 5.0);
    }
    // The smoothing is drawn even when there is no HSV record, so the draw sequence stays the
    // same.
    const int smooth = RandomInt(4, 8);
    if (hsv)
        hsv->SetSmooth(smooth);
}

void CDalmata::DrawBlots(CDADC* canvas, double sizePcent, int nodeTarget) const
{
    const SIZE size = canvas->GetSize();
    // The size is a blot's diameter, so r is half of it.
    const int r = PercentOfDiagonalInt(sizePcent, size) / 2;
    CDC* dc = canvas->m_pDC;
    // Filling with the background first clears the previous feature's blots from the shared
    // canvas.
    dc->FillSolidRect(RECT{0, 0, size.cx, size.cy}, m_colBkg);
    const CCircGrid grid(size, nodeTarget);
    CPenAndBrush tools(dc);
    tools.Set(PS_SOLID, 1, m_colBlot, m_colBlot);
    for (unsigned ring = 0; ring < grid.GetNumRings(); ++ring) {
        const unsigned n = grid.GetNodesInRing(ring);
        if (n == 0)
            continue;
        // Each node may move by up to half its ring's spacing: a circumference of 628 with 20
        // nodes gives a spacing of 31 and a jitter of 15.
        const int spacing = TruncToInt(grid.GetRingCircumference(ring) / n);
        const int jitter = spacing / 2;
        for (unsigned node = 0; node < n; ++node) {
            POINT centre = grid.GetNodeCenter(ring, node);
            JitterPoint(&centre, jitter);
            DrawBlot(dc, centre, r, m_colBlot);
        }
        if (bAbort)
            break;
    }
}

bool CDalmata::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Where *IS* that dog...? ");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    const PooledCanvas blots(GetDadcPool().GetDADC(start.filter->GetSize()));
    if (!blots)
        return false;
    SetPercent(progress, 0, 10, 100, "Here boy!....");
    SetPercent(progress, 0, 15, 100, "Snuffle....");

    // Feature A fills the dark half, B the light one; B, drawn last, wins
    // the middle level both share.
    const struct {
        int low, high;
        double size;
        int nodes;
    } features[] = {
        {0, 127, Accepted(&CDalmata::m_ABlotSize), Accepted(&CDalmata::m_iNumABlots)},
        {127, 255, Accepted(&CDalmata::m_BBlotSize), Accepted(&CDalmata::m_iNumBBlots)},
    };
    for (int k = 0; k < 2; ++k) {
        SetStatusText("...Paw...");
        SetStatusText("...Woof...");
        DrawBlots(blots.get(), features[k].size, features[k].nodes);
        if (bAbort)
            break;
        SetStatusText("...Grrrr...");
        CopyWhereInRange(*start.filter, *blots, field.get(), start.size, start.scale, features[k].low,
                         features[k].high);
        // k * 100 puts progress at 15 percent after feature A and 90 after B.
        SetPercent(progress, 15, 90, k * 100);
        if (bAbort)
            break;
    }
    SetStatusText("Pal...");
    SetPercent(progress, 0, 10, 100);
    SetStatusText("");
    return !bAbort;
}
