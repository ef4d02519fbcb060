/*
 * Paints crazy paving: Apply builds a jittered mesh over the input, then walks its cells column by
 * column. Each stone cell is filled with a mix of the stone colour and the input colour, outlined
 * in earth, and sprinkled with grass tufts along its four edges. Earth cells in the border rows or
 * columns are filled flat and sown with tufts inside the cell. Mesh corners are in input pixels
 * and are multiplied by the scale before drawing, and every tuft must be drawn while its GrassPens
 * is alive.
 */
#include "effects/CrazyP.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/JitteredMesh.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Geometry.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CCrazyP> gRegistrar;

// Three draws, in the order red, green, blue, each between its pair of bounds.
COLORREF RandomColorIn(int r0, int r1, int g0, int g1, int b0, int b1)
{
    const int r = RandomInt(r0, r1);
    const int g = RandomInt(g0, g1);
    const int b = RandomInt(b0, b1);
    return RGB(r, g, b);
}

// The grass colour and two variations of it, as pens s pixels wide.
class GrassPens {
public:
    // Draws two variations of the grass colour, then selects the plain grass pen and keeps the
    // DC's previous pen so the destructor can put it back; copying is deleted so that the restore
    // happens only once.
    GrassPens(CDC* dc, COLORREF grass, int s) : m_pDC(dc)
    {
        const COLORREF first = RandomColorVariation(grass, 0.25);
        const COLORREF second = RandomColorVariation(grass, 0.25);
        m_Pens[0].CreatePen(PS_SOLID, s, grass);
        m_Pens[1].CreatePen(PS_SOLID, s, first);
        m_Pens[2].CreatePen(PS_SOLID, s, second);
        m_pOld = dc->SelectObject(&m_Pens[0]);
    }
    ~GrassPens() { m_pDC->SelectObject(m_pOld); }
    GrassPens(const GrassPens&) = delete;
    GrassPens& operator=(const GrassPens&) = delete;

    void Select(int i) { m_pDC->SelectObject(&m_Pens[i]); }

private:
    CDC* m_pDC;
    CPen m_Pens[3];
    CPen* m_pOld = nullptr;
};

// A tuft of three to six blades from p, some of them bent.
void DrawTuft(CDC* dc, GrassPens& pens, const CVec& p, double L)
{
    // Each blade takes a random pen and a tip jittered by L from the base, and when the draw below
    // is 0 or 1 it bends through the midpoint jittered by a quarter of L; p is already in filter
    // pixels.
    const int blades = RandomIntBetween(3, 6);
    for (int b = 0; b < blades; ++b) {
        pens.Select(RandomIntBetween(0, 2));
        CVec tip = p;
        tip.Jitter(L);
        dc->MoveTo(static_cast<int>(p.x), static_cast<int>(p.y));
        if (RandomIntBetween(0, 5) < 2) {
            CVec mid((p.x + tip.x) / 2, (p.y + tip.y) / 2, (p.z + tip.z) / 2);
            mid.Jitter(L / 4);
            dc->LineTo(static_cast<int>(mid.x), static_cast<int>(mid.y));
        }
        dc->LineTo(static_cast<int>(tip.x), static_cast<int>(tip.y));
    }
}

}  // namespace

CCrazyP::CCrazyP()
{
    // Nine draws: a green-led grass, a dark red-led earth and a grey stone.
    m_colGrass = RandomColorIn(0, 10, 100, 250, 0, 50);
    m_colBorder = RandomColorIn(50, 100, 0, 80, 0, 80);
    m_colTile = RandomColorIn(100, 150, 100, 150, 100, 150);
}

void CCrazyP::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Five parameter draws and three colours of three draws each, fourteen in all, as kRandomDraws
    // says.
    m_TileSize = RandomReal(2, 5);
    m_Grass = RandomReal(0, 1);
    m_iMerge = RandomIntBetween(0, 50);
    m_Crazyness = RandomReal(0.5, 1);
    m_eBorders = RandomInt(0, 2);
    m_colGrass = RandomColorIn(0, 10, 50, 200, 0, 50);
    m_colBorder = RandomColorIn(10, 70, 0, 60, 0, 50);
    m_colTile = RandomColorIn(100, 200, 100, 200, 100, 200);
}

bool CCrazyP::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    gLogger.Log(2, "CrazyPaving starting...\n");
    const int s = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    int T = PercentOfDiagonalInt(Accepted(&CCrazyP::m_TileSize), start.size);
    if (T < 2) {
        // Small previews: tiles of two pixels rather than no picture.
        gLogger.Log(2, "Crazy paving tile size %d raised to 2\n", T);
        T = 2;
    }
    // Example: with T = 76 on a 1000 by 800 input, nx is 13 and ny 10, the mesh has 14 by 11 = 154
    // points, and J is (1000 / 28) * 0.5 = 17, the integer quotient taken before the crazyness
    // scales it.
    const int nx = std::max(3, w / T);
    const int ny = std::max(3, h / T);
    const int mx = nx + 1;
    const int my = ny + 1;
    gLogger.Log(2, "Crazy paving mesh has %d points\n", mx * my);
    const int J = static_cast<int>((w / (2 * mx)) * Accepted(&CCrazyP::m_Crazyness));

    CJitteredMesh mesh;
    mesh.Build(w, h, nx, ny, J, start.progress, 0, 15, "These stones are heavy...");
    gLogger.Log(2, "Mesh created, drawing tiles, bAbort=%d\n", static_cast<int>(bAbort));

    CDC* dc = start.filter->m_pDC;
    const double merge = Accepted(&CCrazyP::m_iMerge) / 100.0;
    for (int l = 0; l < nx && !bAbort; ++l) {
        for (int t = 0; t < ny && !bAbort; ++t) {
            POINT corners[4];
            mesh.Cell(l, t, corners);
            POINT scaled[4];
            mesh.ToCanvas(scaled, corners, 4, s);
            // With kNoBorders every cell is a stone.
            const bool earth = (Accepted(&CCrazyP::m_eBorders) == kVerticalBorders && (l == 0 || l == nx - 1)) ||
                               (Accepted(&CCrazyP::m_eBorders) == kHorizontalBorders && (t == 0 || t == ny - 1));
            if (!earth) {
                const COLORREF fill =
                    MixColors(merge, m_colTile, start.input->GetPixelClamped(corners[0].x, corners[0].y));
                {
                    CPenAndBrush tools(dc);
                    tools.Set(PS_SOLID, s, m_colBorder, fill);
                    dc->Polygon(scaled, 4);
                }
                GrassPens pens(dc, m_colGrass, s);
                // The tuft count is truncated, so m_Grass below 0.1 gives a stone no grass; L
                // divides integers, so s = 2 and a corner gap of 76 give 152 / 4 = 38.
                const int n = static_cast<int>(Accepted(&CCrazyP::m_Grass) * 10);
                const double L = s * (corners[1].x - corners[0].x) / 4;
                for (int k = 0; k < 4 && !bAbort; ++k) {
                    const CVec a(scaled[k].x, scaled[k].y, 0);
                    const CVec b(scaled[(k + 1) % 4].x, scaled[(k + 1) % 4].y, 0);
                    for (int i = 0; i < n; ++i) {
                        CVec p;
                        a.Lerp(p, b, RandomReal(0, 1));
                        DrawTuft(dc, pens, p, L);
                    }
                }
            } else {
                {
                    CPenAndBrush tools(dc);
                    // PS_NULL draws no outline, so neighbouring earth cells run together as one
                    // flat strip.
                    tools.Set(PS_NULL, 1, m_colBorder, m_colBorder);
                    dc->Polygon(scaled, 4);
                }
                // 30 to 70 tries at random points in the cell's bounding box, each kept only
                // inside the quadrilateral; the region uses unscaled corners, so a kept point is
                // multiplied by s before its tuft is drawn.
                const int n = static_cast<int>(Accepted(&CCrazyP::m_Grass) * 40) + 30;
                const double L = s * (corners[1].x - corners[0].x) / 3;
                GrassPens pens(dc, m_colGrass, s);
                CRgn tile;
                tile.CreatePolygonRgn(corners, 4, ALTERNATE);
                int x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
                for (const POINT& c : corners) {
                    x0 = std::min<int>(x0, c.x);
                    x1 = std::max<int>(x1, c.x);
                    y0 = std::min<int>(y0, c.y);
                    y1 = std::max<int>(y1, c.y);
                }
                for (int i = 0; i < n && !bAbort; ++i) {
                    const int x = RandomInt(x0, x1);
                    const int y = RandomInt(y0, y1);
                    if (tile.PtInRegion(x, y))
                        DrawTuft(dc, pens, CVec(s * x, s * y, 0), L);
                }
            }
        }
        SetPercent(start.progress, 15, 100, l * 100 / nx, "Shove 'em into position...");
    }
    gLogger.Log(2, "deleting mesh and exiting\n");
    SetPercent(start.progress, 0, 10, 100, "");
    return !bAbort;
}
