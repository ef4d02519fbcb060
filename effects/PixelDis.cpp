/*
 * Keeps the input intact inside a circle and scatters the rest as square blocks. Apply draws the
 * background and copies the input pixels within R of the centre straight onto the canvas at the
 * scale. It then walks the sampling cells: each cell whose centre lies at least 0.75 R away
 * becomes a tile-sized block in the colour at that centre. The block is moved along the line from
 * the circle's centre by the push and then jittered. Blocks are drawn column by column over the
 * copied circle.
 */
#include "effects/PixelDis.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/Points.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CPixelDis> gRegistrar;

// The input's pixels within radius R of the centre, copied to the same
// place of the filter canvas (s x s blocks).
void CopyIntactCircle(const CDADC& input, CDADC& filter, int s, const CVec& centre, double R)
{
    const double R2 = R * R;
    for (int y = 0; y < input.Height(); ++y) {
        const double dy = y - centre.y;
        const BYTE* from = input.Row(y);
        for (int x = 0; x < input.Width(); ++x) {
            const double dx = x - centre.x;
            if (dx * dx + dy * dy > R2)
                continue;
            const BYTE* p = from + 3 * static_cast<size_t>(x);
            for (int j = 0; j < s; ++j) {
                // The canvas is taken to be s times the input in each direction: input pixel (x,
                // y) fills the s x s block starting at (x s, y s).
                BYTE* to = filter.Row(y * s + j) + 3 * static_cast<size_t>(x) * s;
                for (int i = 0; i < s; ++i, to += 3) {
                    to[0] = p[0];
                    to[1] = p[1];
                    to[2] = p[2];
                }
            }
        }
    }
}

}  // namespace

CPixelDis::CPixelDis() { m_Bkg.Reset(); }

void CPixelDis::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumXPixels = RandomIntBetween(30, 90);
    m_Bkg.Randomize(1.0, 5, 50);
    m_Posx = RandomReal(-0.5, 0.5);
    m_Posy = RandomReal(-0.5, 0.5);
    m_RadiusPcent = RandomReal(0.0, 25.0);
    m_ForcePcent = RandomReal(0.0, 100.0);
    m_WobblePcent = RandomReal(0.0, 5.0);
}

bool CPixelDis::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Dis In Ter Grat Ion......");
    DrawBackground(start.filter, start.input, m_Bkg);
    const int across = Accepted(&CPixelDis::m_iNumXPixels);
    const CSquareGrid cells(start.size, across);
    const CSquareGrid blocks(start.filter->GetSize(), across, start.scale);
    int tile[2];
    blocks.GetTileSizeInts(tile);
    // R is measured in input pixels, while W is in canvas pixels and is added only after the
    // position is scaled.
    const double R = PercentOfDiagonal(Accepted(&CPixelDis::m_RadiusPcent), start.size);
    const CVec C = NormToImagePoint(Accepted(&CPixelDis::m_Posx), Accepted(&CPixelDis::m_Posy), &start.size);
    CopyIntactCircle(*start.input, *start.filter, s, C, R);

    const double W = PercentOfDiagonal(Accepted(&CPixelDis::m_WobblePcent), start.filter->GetSize());
    const double force = Accepted(&CPixelDis::m_ForcePcent);
    CDC* dc = start.filter->m_pDC;
    const unsigned nx = cells.GetNumXTiles();
    const int ny = static_cast<int>(cells.GetNumYTiles());
    for (unsigned k = 0; k < nx; ++k) {
        for (int l = 0; l < ny; ++l) {
            const POINT P = cells.GetCellCenterPoint(static_cast<int>(k), l);
            const COLORREF colour = start.input->GetPixelClamped(P.x, P.y);
            const double dx = P.x - C.x;
            const double dy = P.y - C.y;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Cells within 0.75 R are left to the intact copy. Those between 0.75 R and R get a
            // negative push and move toward the centre: R = 100, d = 80 and force 50 give a push
            // of -10 input pixels.
            if (d < 0.75 * R)
                continue;
            const double push = (d - R) * force / 100.0;
            // One jitter value moves the block equally in x and y, so the shift always runs along
            // a diagonal.
            const double j = RandomReal(-W, W);
            // A cell right on the centre has no direction to be pushed in.
            const double ux = d > 0 ? dx / d : 0.0;
            const double uy = d > 0 ? dy / d : 0.0;
            const double qx = (P.x + ux * push) * s + j;
            const double qy = (P.y + uy * push) * s + j;
            // The block is a tile centred on the moved point; an odd tile size loses a pixel to
            // the integer halving.
            const RECT block(TruncToInt(qx - tile[0] / 2), TruncToInt(qy - tile[1] / 2), TruncToInt(qx + tile[0] / 2),
                             TruncToInt(qy + tile[1] / 2));
            dc->FillSolidRect(block, colour);
        }
        if (bAbort)
            break;
        SetPercent(start.progress, 5, 100, static_cast<int>(k * 100 / nx));
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
