/*
 * Builds the Manga Rays picture. The input is stretched onto the filter canvas and pushed through
 * a levels window for a high-contrast look. DrawRays then adds the ring of filled triangles. Every
 * ray is one triangle, its tip at the clear radius above the centre and its base a diagonal
 * further out. It is rotated by equal steps around the centre, so the rays fan out evenly and
 * their bases lie beyond the canvas.
 */
#include "effects/Manga.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CManga> gRegistrar;

}  // namespace

void CManga::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(12.5, 25.0);
    m_RayWidth = RandomReal(7.525, 10.0);
    m_WidthPcent = RandomReal(0.0, 1.0 / 3.0);
    m_iNumRays = RandomIntBetween(52, 100);
    m_iBrightness = RandomIntBetween(100, 170);
    m_iShading = RandomIntBetween(25, 50);
    const double y = RandomReal(-0.5, 0.5);
    const double x = RandomReal(-0.5, 0.5);
    m_Center = CVec(x, y, 0.0);
    // About one time in ten the rays get a random fill instead of white.
    m_colFill = RandomIntBetween(0, 100) >= 90 ? RandomColor() : RGB(255, 255, 255);
}

bool CManga::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Line drawing...");
    SetPercent(start.progress, 5, 20, 100, "Manga shading...");
    const SIZE size = start.filter->GetSize();
    CDC* dc = start.filter->m_pDC;
    // COLORONCOLOR drops rows and columns rather than blending them; the previous mode is restored
    // right after the copy.
    const int oldMode = dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(0, 0, size.cx, size.cy, start.input->m_pDC, 0, 0, start.size.cx, start.size.cy, SRCCOPY);
    dc->SetStretchBltMode(oldMode);
    // Defaults 127 and 25 give a window centred at 128, spanning 103..153.
    start.filter->ApplyLevelsWindow(255 - Accepted(&CManga::m_iBrightness), Accepted(&CManga::m_iShading));
    if (!bAbort) {
        SetPercent(start.progress, 20, 70, 100, "Manga ray drawing...");
        DrawRays(start.filter);
    }
    return !bAbort;
}

void CManga::DrawRays(CDADC* canvas) const
{
    const SIZE size = canvas->GetSize();
    const int n = Accepted(&CManga::m_iNumRays);
    const double D = canvas->GetDiagonal();
    // The base width: diagonal 1000, m_RayWidth 7.525 and 52 rays give about 144.7 pixels, and
    // more rays make each thinner.
    const double rw = D * Accepted(&CManga::m_RayWidth) / n;
    const int e = PercentOfDiagonalInt(Accepted(&CManga::m_RadiusPcent), size);
    // Centre in canvas pixels, y flipped: m_Center (0.5, 0.5) on 800 x 600 lands at (600, 150).
    const CVec c((m_Center.x + 1.0) * size.cx / 2.0, (1.0 - m_Center.y) * size.cy / 2.0, 0.0);
    const CVec ray[3] = {CVec(c.x - rw / 2.0, c.y - (e + D), 0.0), CVec(c.x + rw / 2.0, c.y - (e + D), 0.0),
                         CVec(c.x, c.y - e, 0.0)};
    CDC* dc = canvas->m_pDC;
    CBrush fill(m_colFill);
    CBrush* oldBrush = dc->SelectObject(&fill);
    const double outline = Accepted(&CManga::m_WidthPcent);
    CPen black(PS_SOLID, PercentOfDiagonalInt(outline, size), RGB(0, 0, 0));
    // An outline of 0 selects the null pen, so only the fill shows; pen and brush are restored
    // after the loop.
    CGdiObject* oldPen = outline > 0.0 ? dc->SelectObject(static_cast<CGdiObject*>(&black))
                                       : dc->SelectStockObject(NULL_PEN);
    for (int k = 0; k < n; ++k) {
        // Ray k is ray 0 turned k/n of a full turn about the centre.
        const double angle = k * kFullTurn / n;
        POINT corners[3];
        for (int i = 0; i < 3; ++i) {
            CVec p = ray[i];
            p.RotateAbout2D(angle, c);
            // Whole ints: the far corners lie a diagonal beyond the tip,
            // outside a 16-bit range on large canvases.
            corners[i] = POINT(TruncToInt(p.x), TruncToInt(p.y));
        }
        dc->Polygon(corners, 3);
        if (bAbort)
            break;
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
