#include "effects/Cubist.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/DiscShading.h"
#include "engine/helpers/JitteredMesh.h"
#include "engine/helpers/Points.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CCubist> gRegistrar;

// One facet of three or four corners (filter pixels), shaded with rings
// from the colour at its first corner to the colour at its second, about
// its centre: what the random draws chose, kept to be painted in bands.
struct Facet {
    POINT corners[4];
    int count;
    POINT centre;
    int radius;
    COLORREF outer, inner;
    int top, bottom;  // the rows it may paint, bottom exclusive
};

// The facet of the mesh's corners (input pixels); draws its centre's
// numbers.
Facet MakeFacet(const CDADC* input, const CJitteredMesh& mesh, const POINT* corners, int n, int s)
{
    Facet facet{};
    facet.count = n;
    facet.outer = input->GetPixelClamped(corners[0].x, corners[0].y);
    facet.inner = input->GetPixelClamped(corners[1].x, corners[1].y);
    mesh.ToCanvas(facet.corners, corners, n, s);
    const POINT* scaled = facet.corners;
    double longest = 0.0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            longest = std::max(longest, std::hypot(static_cast<double>(scaled[a].x - scaled[b].x),
                                                   static_cast<double>(scaled[a].y - scaled[b].y)));
    facet.radius = static_cast<int>(longest + 1);
    if (RandomBool())
        facet.centre = GetMeanPoint(scaled, static_cast<unsigned>(n));
    else
        facet.centre = scaled[RandomIntBetween(0, n - 1)];
    facet.top = facet.bottom = scaled[0].y;
    for (int i = 0; i < n; ++i) {
        facet.top = std::min<int>(facet.top, scaled[i].y);
        facet.bottom = std::max<int>(facet.bottom, scaled[i].y);
    }
    ++facet.bottom;
    return facet;
}

// Paints the facets, in their order, on the rows of each band: the same
// picture as painting them one after another on the whole canvas.
void PaintFacets(CDADC* filter, const std::vector<Facet>& facets, int s, ProgressValue* progress)
{
    const int rop = filter->m_pDC->GetROP2();
    RunInBands(
        filter->Height(),
        [&](int first, int end) {
            CDC dc;
            dc.AttachSurface(filter->m_pDC->GetSurface());
            dc.SetROP2(rop);
            for (const Facet& f : facets) {
                if (bAbort)
                    return;
                if (f.bottom <= first || f.top >= end)
                    continue;
                DrawDiscShadedPolygon(&dc, f.corners, f.count, f.centre, f.radius, s, 2 * s, f.outer, f.inner, first,
                                      end);
            }
        },
        BandProgress{progress, 10, 100});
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

    // The random choices in their order on this thread, then the painting
    // in bands.
    std::vector<Facet> facets;
    facets.reserve(2 * static_cast<size_t>(nx) * static_cast<size_t>(ny));
    for (int l = 0; l < nx && !bAbort; ++l) {
        for (int t = 0; t < ny && !bAbort; ++t) {
            POINT q[4];
            mesh.Cell(l, t, q);
            const POINT &A = q[0], &B = q[1], &C = q[2], &D = q[3];
            if (RandomBool()) {
                facets.push_back(MakeFacet(start.input, mesh, q, 4, s));
            } else if (RandomBool()) {
                const POINT first[3] = {A, B, D};
                const POINT second[3] = {B, C, D};
                facets.push_back(MakeFacet(start.input, mesh, first, 3, s));
                facets.push_back(MakeFacet(start.input, mesh, second, 3, s));
            } else {
                const POINT first[3] = {A, C, D};
                const POINT second[3] = {A, B, C};
                facets.push_back(MakeFacet(start.input, mesh, first, 3, s));
                facets.push_back(MakeFacet(start.input, mesh, second, 3, s));
            }
        }
        SetPercent(start.progress, 5, 10, l * 100 / nx, "Picasso...");
    }
    if (!bAbort)
        PaintFacets(start.filter, facets, s, start.progress);
    SetPercent(start.progress, 0, 10, 100, "");
    return !bAbort;
}
