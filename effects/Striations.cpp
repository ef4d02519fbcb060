/*
 * Lays a background design over the picture through a one-bit mask of random scratches. Apply
 * copies the picture into the filter canvas, draws m_Bkg into a pooled canvas of the same size,
 * draws the scratches white on a black mask and then blits the design through that mask. A failed
 * canvas or mask makes Apply return false; a failed blit sets bAbort, so the result is false as
 * well.
 */
#include "effects/Striations.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CStriations> gRegistrar;

}  // namespace

void CStriations::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(3.0, 0, 50);
    m_LengthPcent = RandomReal(kMinLength, kMaxLength);
    m_DegsAngle = RandomReal(-kMaxDegs, kMaxDegs);
    m_AngleVar = RandomReal(0.0, 0.1);
    m_LengthVar = RandomReal(0.0, 1.0);
    // At least 1050 lines and an angle variation of at most 0.1 keep auto-chosen scratches dense
    // and close to parallel.
    m_iNumLines = RandomIntBetween(1050, kMaxLines);
}

bool CStriations::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Striating...");
    CopyInputToFilter(args);
    const SIZE canvas = start.filter->GetSize();
    const PooledCanvas design(GetDadcPool().GetDADC(canvas));
    if (!design)
        return false;
    m_Bkg.DrawIntoDADC(design.get());
    const ScopedMaskDC mask(canvas);
    if (!mask) {
        gLogger.Log(1, "Create1bppDC failed in CStriations::Apply");
        return false;
    }
    // The half-length is a percent of the canvas diagonal: 25.25% of a 1000-pixel diagonal gives L
    // = 252.5.
    DrawStriations(mask.get(), canvas, PercentOfDiagonal(Accepted(&CStriations::m_LengthPcent), canvas), s);
    if (!TransparentBlit(start.filter, design.get(), mask.get()))
        bAbort = 1;  // the blit has said why, or was stopped
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CStriations::DrawStriations(CDC* mask, SIZE canvas, double L, int s) const
{
    const int W = canvas.cx;
    const int H = canvas.cy;
    mask->FillSolidRect(0, 0, W, H, RGB(0, 0, 0));
    // The pen is s pixels wide, so scratches keep their width at the canvas's scale.
    CPen pen(PS_SOLID, s, RGB(255, 255, 255));
    CPen* old = mask->SelectObject(&pen);
    const double a0 = DegToRad(Accepted(&CStriations::m_DegsAngle));
    // The count is clamped to 0..kMaxLines whatever the stored setting holds.
    const int numLines = std::clamp(m_iNumLines, 0, kMaxLines);
    for (int i = 0; i < numLines && !bAbort; ++i) {
        const double y = RandomReal(0.0, H - 1);
        const double x = RandomReal(0.0, W - 1);
        // Each scratch turns by up to m_AngleVar of half a turn either way and lengthens by up to
        // m_LengthVar of L: with L = 100 and m_LengthVar 0.5 its half-length lies in 100..150. Its
        // centre may be anywhere on the canvas, so its ends can fall outside it.
        const double da = RandomReal(-kHalfTurn, kHalfTurn) * Accepted(&CStriations::m_AngleVar);
        const double dl = RandomReal(0.0, L) * Accepted(&CStriations::m_LengthVar);
        const double qx = std::cos(a0 + da) * (L + dl);
        const double qy = std::sin(a0 + da) * (L + dl);
        mask->MoveTo(TruncToInt(x + qx), TruncToInt(y + qy));
        mask->LineTo(TruncToInt(x - qx), TruncToInt(y - qy));
    }
    mask->SelectObject(old);
}
