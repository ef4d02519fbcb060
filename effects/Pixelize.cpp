/*
 * Pixelizes the input with a sampling grid on the input and a drawing grid on the canvas, both
 * with the same count across. The grids are walked cell by cell, and each canvas cell is filled
 * with the input colour at its sampling cell's centre. Each fill goes both to the device context
 * and to the PS operation list.
 */
#include "effects/Pixelize.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CPixelize> gRegistrar;

}  // namespace

void CPixelize::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumXTiles = RandomIntBetween(30, 90);
}

bool CPixelize::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Pixelizing...");
    const int across = Accepted(&CPixelize::m_iNumXTiles);
    const CSquareGrid sampling(start.size, across);
    const CSquareGrid drawing(start.filter->GetSize(), across, start.scale);
    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    const unsigned nx = sampling.GetNumXTiles();
    const int ny = static_cast<int>(sampling.GetNumYTiles());
    for (unsigned i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const POINT centre = sampling.GetCellCenterPoint(static_cast<int>(i), j);
            const COLORREF colour = start.input->GetPixelClamped(centre.x, centre.y);
            RECT block = drawing.GetCellRect(static_cast<int>(i), j, 1);
            // Columns are drawn left to right and each column top to bottom. A later neighbour
            // paints over every overhang, so overhangs show only along the canvas's right and
            // bottom edges.
            block.right += kOverhang;
            block.bottom += kOverhang;
            dc->FillSolidRect(block, colour);
            ps->FillRect(&block, colour);
        }
        if (bAbort)
            break;
        SetPercent(start.progress, 5, 100, static_cast<int>(i * 100 / nx));
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
