/*
 * Covers the picture with balls over a chosen background. Apply draws the background, then places
 * each ball at a random input pixel, takes that pixel's colour, varies the average radius by a
 * random factor, scales position and radius to the canvas and fills a disc. When the highlight
 * direction is nonzero, highlight discs of half the radius shade each ball towards the highlight
 * colour. AutoChooseFilterParams picks either a dense field of small balls or a sparser field of
 * larger ones.
 */
#include "effects/ColoredBalls.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ValueTables.h"
#include "engine/helpers/HighlightDiscs.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CColoredBalls> gRegistrar;

}  // namespace

// White and image type are the defaults before any preset or random choice.
CColoredBalls::CColoredBalls()
{
    m_Bkg.m_Col1 = RGB(255, 255, 255);
    m_Bkg.m_eImageType = CBkg::kImage;
}

void CColoredBalls::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 0, 0);
    // Half the time 1700 to 2000 balls of radius about 1.75 percent; otherwise 200 to 1500 balls
    // whose smallest radius rises as the count falls: 3 below 500, 1.5 below 1250, else 1.
    if (RandomIntBetween(0, 100) < 50) {
        m_iNumBalls = RandomIntBetween(1700, 2000);
        m_DiamBall = RandomReal(1.7, 1.8);
        m_DiamVar = RandomReal(0.05, 0.2);
    } else {
        m_iNumBalls = RandomIntBetween(200, 1500);
        double lo = 1.0;
        if (m_iNumBalls < 500) {
            lo = 3.0;
            // The sparsest choice also sets the background type to image.
            m_Bkg.m_eImageType = CBkg::kImage;
        } else if (m_iNumBalls < 1250) {
            lo = 1.5;
        }
        m_DiamBall = RandomReal(lo, 3.0);
        m_DiamVar = RandomReal(0.0, 1.0);
    }
    const COLORREF hilite = RandomColor();
    // The random highlight colour is scaled by 15.
    m_colHilite = ScaleColor(hilite, 15.0);
    // Redrawn until nonzero, so a random choice always has a highlight.
    do
        m_eHiliteDir = GetRandomDirection();
    while (m_eHiliteDir == 0);
}

bool CColoredBalls::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int A = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    DrawBackground(start.filter, start.input, m_Bkg);
    // D is the average radius in input pixels, a percent of the input's diagonal, not the
    // canvas's.
    const double D = PercentOfDiagonal(Accepted(&CColoredBalls::m_DiamBall), start.size);
    const int balls = Accepted(&CColoredBalls::m_iNumBalls);
    const int direction = Accepted(&CColoredBalls::m_eHiliteDir);
    const CVec towards = GetDirectionVector(direction);
    CDC* dc = start.filter->m_pDC;
    for (int i = 0; i < balls; ++i) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        const COLORREF colour = start.input->GetPixelClamped(x, y);
        // f lies within plus or minus m_DiamVar / 2. Example: m_DiamVar 0.5, f 0.1, D 10 and scale
        // 2 give d 11, R 22 and highlight radius H 11.
        const double f = RandomReal(-Accepted(&CColoredBalls::m_DiamVar) / 2.0, Accepted(&CColoredBalls::m_DiamVar) / 2.0);
        const double d = (1.0 + f) * D;
        const int R = TruncToInt(A * d);
        const int H = R / 2;
        const POINT centre(A * x, A * y);
        FillDisc(dc, centre, R, colour);
        // Direction 0 leaves plain discs.
        if (direction != 0)
            DrawHighlightDiscs(dc, centre.x, centre.y, H, towards, colour, m_colHilite);
        SetPercent(start.progress, 5, 100, i * 100 / balls, "bouncing...");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
