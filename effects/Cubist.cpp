#include "effects/Cubist.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/DiscShading.h"
#include "engine/helpers/JitteredMesh.h"
#include "engine/helpers/Points.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CCubist> gRegistrar;

// One facet of three or four corners (input pixels), shaded with rings from
// the colour at its first corner to the colour at its second.
void DrawFacet(CDC* dc, const CDADC* input, const POINT* corners, int n, int s)
{
    const COLORREF outer = input->GetPixelClamped(corners[0].x, corners[0].y);
    const COLORREF inner = input->GetPixelClamped(corners[1].x, corners[1].y);
    POINT scaled[4];
    ScalePoints(scaled, corners, static_cast<unsigned>(n), s);
    double longest = 0.0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            longest = std::max(longest, std::hypot(static_cast<double>(scaled[a].x - scaled[b].x),
                                                   static_cast<double>(scaled[a].y - scaled[b].y)));
    const int R = static_cast<int>(longest + 1);
    POINT centre;
    if (RandomBool())
        centre = GetMeanPoint(scaled, static_cast<unsigned>(n));
    else
        centre = scaled[RandomIntBetween(0, n - 1)];
    DrawDiscShadedPolygon(dc, scaled, n, centre, R, s, 2 * s, outer, inner);
}

}  // namespace

void CCubist::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_FeatureSize = RandomReal(1, 5.5);
}

bool CCubist::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const int T = std::max(2, PercentOfDiagonalInt(m_FeatureSize, start.size));
    const int nx = std::max(3, w / T);
    const int ny = std::max(3, h / T);
    const int J = w / (2 * (nx + 1));

    CJitteredMesh mesh;
    mesh.Build(w, h, nx, ny, J, start.progress, 0, 5, "Duchamp...");

    CDC* dc = start.filter->m_pDC;
    for (int l = 0; l < nx && !bAbort; ++l) {
        for (int t = 0; t < ny && !bAbort; ++t) {
            POINT q[4];
            mesh.Cell(l, t, q);
            const POINT &A = q[0], &B = q[1], &C = q[2], &D = q[3];
            if (RandomBool()) {
                DrawFacet(dc, start.input, q, 4, s);
            } else if (RandomBool()) {
                const POINT first[3] = {A, B, D};
                const POINT second[3] = {B, C, D};
                DrawFacet(dc, start.input, first, 3, s);
                DrawFacet(dc, start.input, second, 3, s);
            } else {
                const POINT first[3] = {A, C, D};
                const POINT second[3] = {A, B, C};
                DrawFacet(dc, start.input, first, 3, s);
                DrawFacet(dc, start.input, second, 3, s);
            }
        }
        SetPercent(start.progress, 5, 100, l * 100 / nx, "Picasso...");
    }
    SetPercent(start.progress, 0, 10, 100, "");
    return !bAbort;
}
