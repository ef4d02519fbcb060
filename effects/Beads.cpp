/*
 * Draws one disc per tile of a square grid over the background. Two grids with the same count
 * across are used. The one on the input picks each disc's colour at its cell centre, and the one
 * on the scaled canvas gives the rectangle the disc fills. Each disc is filled without an outline.
 * When the highlight direction is not 0, highlight discs are added, with a radius of a quarter of
 * the disc's width.
 */
#include "effects/Beads.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/ValueTables.h"
#include "engine/helpers/HighlightDiscs.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBeads> gRegistrar;

}  // namespace

// The background's first colour starts as white.
CBeads::CBeads() { m_Bkg.m_Col1 = RGB(255, 255, 255); }

void CBeads::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumXBeads = RandomIntBetween(30, 90);
    m_Bkg.Randomize(1.0, 0, 0);
    // Draws again until the direction is not 0, so automatic settings always light the beads.
    do
        m_eHiliteDir = GetRandomDirection();
    while (m_eHiliteDir == 0);
}

bool CBeads::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Threading beads...");
    const int across = Accepted(&CBeads::m_iNumXBeads);
    const int direction = Accepted(&CBeads::m_eHiliteDir);
    const CSquareGrid inGrid(start.size, across);
    // The same count across keeps the two grids in step, so cell (i, j) samples and paints the
    // same tile.
    const CSquareGrid filGrid(start.filter->GetSize(), across, start.scale);
    DrawBackground(start.filter, start.input, m_Bkg);
    CDC* dc = start.filter->m_pDC;
    const CVec towards = GetDirectionVector(direction);
    const int nx = static_cast<int>(inGrid.GetNumXTiles());
    const int ny = static_cast<int>(inGrid.GetNumYTiles());
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const POINT sample = inGrid.GetCellCenterPoint(i, j);
            const COLORREF colour = start.input->GetPixelClamped(sample.x, sample.y);
            const RECT r = filGrid.GetCellRect(i, j, 1);
            CBrush brush(colour);
            // The null pen fills the disc without an outline. The old pen and brush are selected
            // back before the brush is destroyed at the end of the iteration.
            CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
            CBrush* oldBrush = dc->SelectObject(&brush);
            dc->Ellipse(&r);
            dc->SelectObject(oldBrush);
            dc->SelectObject(oldPen);
            if (direction != 0) {
                // A quarter of the disc's width: a 40-pixel cell gives a highlight radius of 10.
                const double radius = (r.right - r.left) / 4.0;
                DrawHighlightDiscs(dc, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0, radius, towards, colour,
                                   m_colHilite);
            }
        }
        // Abort is checked once per column of beads.
        if (bAbort)
            break;
        SetPercent(start.progress, 5, 100, i * 100 / nx);
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
