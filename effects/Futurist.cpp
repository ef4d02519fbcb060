/*
 * Breaks the picture into a jittered mesh of cells and paints each cell on the canvas and in the
 * vector output together. Apply builds the mesh in input pixels and walks it column by column,
 * choosing for each cell a quadrilateral or two triangles. Painter holds what every shape shares.
 * For each shape it maps the input corners to canvas points, reads colours at the unscaled
 * corners, fills flat, then adds strokes or a circle.
 */
#include "effects/Futurist.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/JitteredMesh.h"
#include "engine/helpers/Points.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Geometry.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CFuturist> gRegistrar;

// a is the canvas-to-input scale and freedom the strokes' colour variation; Stroke leaves the
// writer's line width to its caller.
struct Painter {
    CDC* dc;
    CPsOp* ps;
    const CDADC* input;
    const CJitteredMesh* mesh;
    int a;
    double freedom;

    // Fills the shape with c0 and no outline, on the canvas and in the vector
    // output.
    void Fill(const POINT* scaled, int n, COLORREF c0) const
    {
        CPenAndBrush tools(dc);
        tools.Set(PS_NULL, 1, c0, c0);
        dc->Polygon(scaled, n);
        ps->SetColor(c0);
        ps->FillPolygon(scaled, static_cast<unsigned>(n));
    }

    // A stroke in a darkened variation of the colour.
    void Stroke(const CVec& p, const CVec& q, COLORREF base, int width) const
    {
        const COLORREF varied = RandomColorVariation(base, freedom);
        // Varied, then mixed with black at a random weight of 0.5 to 1, so each stroke gets its
        // own darker shade.
        const COLORREF colour = MixColors(RandomReal(0.5, 1), varied, RGB(0, 0, 0));
        {
            CPen pen(PS_SOLID, width, colour);
            CPen* old = dc->SelectObject(&pen);
            dc->MoveTo(static_cast<int>(p.x), static_cast<int>(p.y));
            dc->LineTo(static_cast<int>(q.x), static_cast<int>(q.y));
            dc->SelectObject(old);
        }
        ps->SetColor(colour);
        ps->WriteLine(p.x, p.y, q.x, q.y);
    }

    void Quadrilateral(const POINT q[4]) const
    {
        POINT s[4];
        // s is the same cell on the canvas, scaled by a. Colours come from the input corners
        // through clamped reads, so a jittered corner outside the input still yields one.
        mesh->ToCanvas(s, q, 4, a);
        const COLORREF c0 = input->GetPixelClamped(q[0].x, q[0].y);
        const COLORREF c3 = input->GetPixelClamped(q[3].x, q[3].y);
        Fill(s, 4, c0);
        const auto vec = [&](int i) { return CVec(s[i].x, s[i].y, 0); };
        CVec from0, from1, to0, to1;
        // Strokes join two opposite sides, 0-1 to 3-2 or 0-3 to 1-2, at the same t on both; t =
        // 0.5 joins their midpoints.
        if (RandomBool()) {
            from0 = vec(0), from1 = vec(1), to0 = vec(3), to1 = vec(2);
        } else {
            from0 = vec(0), from1 = vec(3), to0 = vec(1), to1 = vec(2);
        }
        const int n = RandomInt(3, 6);
        const int w = 3 * a;
        ps->SetLineWidth(w);
        for (int i = 0; i < n; ++i) {
            const double t = RandomReal(0, 1);
            CVec p, r;
            from0.Lerp(p, from1, t);
            to0.Lerp(r, to1, t);
            Stroke(p, r, c3, w);
        }
    }

    void Triangle(const POINT t[3]) const
    {
        POINT s[3];
        mesh->ToCanvas(s, t, 3, a);
        const COLORREF c0 = input->GetPixelClamped(t[0].x, t[0].y);
        const COLORREF c1 = input->GetPixelClamped(t[1].x, t[1].y);
        Fill(s, 3, c0);
        ps->SetLineWidth(2 * a);
        // A k of 6 or 7, two chances in eight, gives a hollow circle and no strokes. It is centred
        // on the canvas mean point, drawn in the input colour at the input mean, and its radius is
        // half the horizontal distance from that centre to corner 0.
        const int k = RandomInt(0, 7);
        if (k >= 6) {
            const POINT m = GetMeanPoint(t, 3);
            const POINT M = GetMeanPoint(s, 3);
            const COLORREF colour = input->GetPixelClamped(m.x, m.y);
            const int radius = std::abs(M.x - s[0].x) / 2;
            CPen pen(PS_SOLID, 2 * a, colour);
            CPen* oldPen = dc->SelectObject(&pen);
            CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
            dc->Ellipse(M.x - radius, M.y - radius, M.x + radius, M.y + radius);
            dc->SelectObject(oldBrush);
            dc->SelectObject(oldPen);
            ps->SetColor(colour);
            ps->StrokeCircle(M.x, M.y, radius);
            return;
        }
        // Otherwise a fan from vertex v to random points on the opposite edge; e0 and e1 are the
        // other two vertices, e.g. v = 1 gives 0 and 2.
        const int v = RandomInt(0, 2);
        const int e0 = v == 0 ? 1 : 0;
        const int e1 = v == 2 ? 1 : 2;
        const CVec corner(s[v].x, s[v].y, 0);
        const CVec edge0(s[e0].x, s[e0].y, 0);
        const CVec edge1(s[e1].x, s[e1].y, 0);
        const int n = RandomInt(1, 7);
        for (int i = 0; i < n; ++i) {
            CVec p;
            edge0.Lerp(p, edge1, RandomReal(0, 1));
            Stroke(corner, p, c1, 3 * a);
        }
    }
};

}  // namespace

void CFuturist::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Triangles = RandomReal(0, 1);
    m_FeatureSize = RandomReal(1, 5.5);
    m_ColFreedom = RandomReal(0, 0.5);
}

bool CFuturist::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int W = start.size.cx;
    const int H = start.size.cy;
    // Cell side in input pixels, at least 4, with at least three cells each way. E.g. 800 x 600
    // (diagonal 1000) at 5.5 % gives c = 55, 14 x 10 cells, 15 x 11 mesh points and a jitter of
    // 800 / 30 = 26.
    const int c = std::max(4, PercentOfDiagonalInt(m_FeatureSize, start.size));
    const int nx = std::max(3, W / c);
    const int ny = std::max(3, H / c);
    gLogger.Log(2, "AFF,creating %d by %d squares...\n", nx, ny);
    const int mx = nx + 1;
    const int my = ny + 1;
    gLogger.Log(2, "AFF,creating %d by %d mesh points...\n", mx, my);
    const int j = W / (2 * mx);
    gLogger.Log(2, "AFF,creating %d mesh points...\n", mx * my);

    CJitteredMesh mesh;
    mesh.Build(W, H, nx, ny, j, start.progress, 0, 5, "Thinking....");
    gLogger.Log(2, "AFF,last mesh point index = %d, bAbort=%d\n", mesh.PointCount(), static_cast<int>(bAbort));

    const Painter painter{start.filter->m_pDC, &args->psOp, start.input, &mesh, start.scale, m_ColFreedom};
    if (!bAbort)
        gLogger.Log(2, "AFF,creating rectangles and triangles...\n");
    for (int i = 0; i < nx && !bAbort; ++i) {
        for (int k = 0; k < ny && !bAbort; ++k) {
            POINT q[4];
            mesh.Cell(i, k, q);
            // Two triangles with probability m_Triangles, split along diagonal 1-3 or 0-2 with
            // equal chance.
            if (RandomReal(0, 1) > m_Triangles) {
                painter.Quadrilateral(q);
            } else if (RandomBool()) {
                const POINT first[3] = {q[0], q[1], q[3]};
                const POINT second[3] = {q[1], q[2], q[3]};
                painter.Triangle(first);
                painter.Triangle(second);
            } else {
                const POINT first[3] = {q[0], q[2], q[3]};
                const POINT second[3] = {q[0], q[1], q[2]};
                painter.Triangle(first);
                painter.Triangle(second);
            }
        }
        SetPercent(start.progress, 5, 100, i * 100 / nx, "Painting....");
    }
    SetPercent(start.progress, 0, 10, 100, "");
    gLogger.Log(2, "AFF,ending.\n");
    return !bAbort;
}
