/*
 * Paints the Klee effect: the canvas is cleared to grey, the picture is divided into an nx by ny
 * grid of cells, and each cell gets one patch from DrawKleePatch in the input colour under its
 * centre, varied by m_ColFreedom. Each cell is given a random layer from 1 to kLayers. Apply draws
 * every layer-1 patch first, then layer 2 and so on, so later layers cover earlier ones. Each
 * patch goes into both the raster device context and the PsOp vector output with the same corners
 * and colour.
 */
#include "effects/Klee.h"

#include <algorithm>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CKlee> gRegistrar;

constexpr COLORREF kGround = RGB(127, 127, 127);
constexpr double kInnerFreedom = 0.12;

// One patch of size c around centre: a quadrilateral whose corners are each
// pushed outwards at random, sometimes with an inner patch of a nearby colour.
void DrawKleePatch(CPenAndBrush& tools, CDC* dc, CPsOp* ps, POINT centre, int c, COLORREF colour)
{
    // j is the most a corner moves beyond the half size. With c 20, j is 4 and half is 10, so each
    // corner lies 10 to 14 pixels from the centre on each axis, always outward in its own
    // quadrant.
    const int j = c / 5;
    const int half = c / 2;
    POINT corners[4];
    const int signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k < 4; ++k) {
        const int rx = RandomInt(0, j);
        const int ry = RandomInt(0, j);
        corners[k].x = centre.x + signs[k][0] * (rx + half);
        corners[k].y = centre.y + signs[k][1] * (ry + half);
    }
    // A null pen leaves the patch without an outline, so the raster fill matches the vector fill.
    tools.Set(PS_NULL, 1, colour, colour);
    dc->Polygon(corners, 4);
    ps->SetColor(colour);
    ps->FillPolygon(corners, 4);

    // The inner patch needs j above 0, which means c of at least 5. Its corners move back toward
    // the centre by j, so in the c 20 example they lie 6 to 10 pixels out.
    if (RandomBool() && j > 0) {
        for (int k = 0; k < 4; ++k) {
            corners[k].x -= signs[k][0] * j;
            corners[k].y -= signs[k][1] * j;
        }
        const COLORREF inner = RandomColorVariation(colour, kInnerFreedom);
        tools.Set(PS_NULL, 1, inner, inner);
        dc->Polygon(corners, 4);
        ps->SetColor(inner);
        ps->FillPolygon(corners, 4);
    }
}

}  // namespace

void CKlee::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumStrokes = RandomInt(55, 100);
    m_ColFreedom = RandomReal(0.0, 0.5);
}

bool CKlee::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Paul...");
    const int s = start.scale;
    const int W = start.filter->Width();
    const int H = start.filter->Height();
    const int nx = BoundedTilesAcross(Accepted(&CKlee::m_iNumStrokes), start.size);
    // A picture far wider than tall still gets one row.
    const int ny = std::max(1, nx * H / W);
    // Patches are 1.35 times the cell width, so neighbours overlap; W 1000 with nx 50 gives cells
    // 20 wide and c 27.
    const int c = std::max(2, W * 135 / (nx * 100));

    std::vector<unsigned char> layers;
    try {
        layers.resize(static_cast<size_t>(nx) * static_cast<size_t>(ny));
    } catch (const std::bad_alloc&) {
        bAbort = true;
        return false;
    }
    for (unsigned char& layer : layers)
        layer = static_cast<unsigned char>(RandomInt(1, kLayers));

    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    dc->FillSolidRect(0, 0, W, H, kGround);
    {
        CPenAndBrush tools(dc);
        const long total = static_cast<long>(nx) * ny;
        long drawn = 0;
        for (int k = 1; k <= kLayers && !bAbort; ++k) {
            for (int j = 0; j < nx; ++j) {
                for (int i = 0; i < ny; ++i) {
                    if (layers[static_cast<size_t>(i) * nx + j] != k)
                        continue;
                    // The centre sits half a patch in from the cell's top-left corner, and the
                    // colour is read from the input at the centre divided by the scale.
                    const POINT centre(j * W / nx + c / 2, i * H / ny + c / 2);
                    const COLORREF colour =
                        RandomColorVariation(start.input->GetPixelClamped(centre.x / s, centre.y / s), m_ColFreedom);
                    DrawKleePatch(tools, dc, ps, centre, c, colour);
                    ++drawn;
                }
                // drawn counts patches over all layers, so the progress reaches its end only after
                // the last layer; it is updated once per column.
                SetPercent(start.progress, 5, 100, static_cast<int>(drawn * 100 / total));
                if (bAbort)
                    break;
            }
        }
    }
    SetStatusText("");
    return !bAbort;
}
