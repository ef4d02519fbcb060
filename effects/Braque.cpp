#include "effects/Braque.h"

#include <memory>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Polygon.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBraque> gRegistrar;

using Canvas = std::unique_ptr<CDADC>;

// A canvas of the size, or null when it cannot be had.
Canvas NewCanvas(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    Canvas canvas(new CDADC(SIZE(width, height)));
    return canvas->IsValid() ? std::move(canvas) : nullptr;
}

Canvas Owned(CDADC* canvas)
{
    Canvas owned(canvas);
    return owned && owned->IsValid() ? std::move(owned) : nullptr;
}

int Vertices(const CPolygon& poly, POINT* out, int dx = 0, int dy = 0)
{
    const int n = static_cast<int>(poly.GetNumVertices());
    for (int i = 0; i < n; ++i) {
        const CVec v = poly.GetVertex(static_cast<unsigned>(i));
        out[i] = POINT(static_cast<int>(v.x) + dx, static_cast<int>(v.y) + dy);
    }
    return n;
}

// Bright just inside the polygon's edge, fading to black inwards over depth
// S; all black when S is 1 or less.
Canvas MakeGlowMask(const CPolygon& g, int width, int height, int S, int A)
{
    Canvas mask = NewCanvas(width, height);
    if (!mask || S <= 1)
        return mask;
    CDC* dc = mask->m_pDC;
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    CPen* oldPen = nullptr;
    CPolygon p = g;
    POINT pts[kMaxPolygonVertices];
    for (int k = 0; k < S && !bAbort; k += 4) {
        p.Shrink(4);
        const int grey = (S - k - 1) * 255 / (S - 1);
        CPen pen(PS_SOLID, 4 * A, RGB(grey, grey, grey));
        CPen* previous = dc->SelectObject(&pen);
        if (!oldPen)
            oldPen = previous;
        dc->Polygon(pts, Vertices(p, pts));
        dc->SelectObject(oldPen);
    }
    CGdiObject* nullPen = dc->SelectStockObject(NULL_PEN);
    dc->SelectStockObject(BLACK_BRUSH);
    dc->Polygon(pts, Vertices(p, pts));
    dc->SelectObject(nullPen);
    dc->SelectObject(oldBrush);
    return mask;
}

// White inside the polygon, black on its edge and outside.
Canvas MakeFillMask(const CPolygon& g, int width, int height)
{
    Canvas mask = NewCanvas(width, height);
    if (!mask)
        return mask;
    CDC* dc = mask->m_pDC;
    CGdiObject* oldBrush = dc->SelectStockObject(WHITE_BRUSH);
    POINT pts[kMaxPolygonVertices];
    dc->Polygon(pts, Vertices(g, pts));
    dc->SelectObject(oldBrush);
    return mask;
}

}  // namespace

void CBraque::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_BaseColor = RandomColorVariation(kBaseColor, 0.2);
    m_QuadWobblePcent = RandomReal(0, kMaxQuadWobble);
    m_ColorWobblePcent = RandomReal(0, kMaxColorWobble / 4);
    m_ShadePcent = RandomReal(kMaxShade / 2, kMaxShade);
    m_ShadeStrength = RandomReal(kMaxShadeStrength / 2, kMaxShadeStrength);
    m_QuadSizePcent = RandomReal(kMaxQuadSize * 0.66, kMaxQuadSize);
    m_LineWidthPcent = RandomReal(0, kMaxLineWidth / 2);
    m_Bkg.Randomize(1.5, 100, 10);
}

bool CBraque::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int A = start.scale;
    const double w = start.size.cx;
    const double h = start.size.cy;
    CDADC* filter = start.filter;
    const SIZE filterSize = filter->GetSize();

    // Each whole-canvas step takes a good part of a second on a large
    // picture: a stop is heard between them.
    DrawBackground(filter, start.input, m_Bkg);
    SetPercent(start.progress, 0, 1, 100, "Georges cleans brushes...");
    if (bAbort)
        return false;
    filter->Tint(&m_BaseColor, 0.45);
    SetPercent(start.progress, 0, 2, 100, "Georges thinks...");
    if (bAbort)
        return false;
    filter->ApplyContrast(2.5);
    SetPercent(start.progress, 0, 5, 100, "Georges mixes paint...");

    // Placing the quads, in input pixels.
    const double Q = PercentOfDiagonal(m_QuadSizePcent, start.size);
    const double J = PercentOfDiagonal(m_QuadWobblePcent, start.size);
    std::vector<CPolygon> quads;
    quads.reserve(kMaxQuads);
    for (int pass = 0; pass < 2 && !bAbort && static_cast<int>(quads.size()) < kMaxQuads; ++pass) {
        for (int tries = 0; tries < kMaxQuads * kTriesPerQuad && static_cast<int>(quads.size()) < kMaxQuads; ++tries) {
            if (bAbort)
                break;
            const double cx = RandomReal(Q / 3, w - Q / 3);
            const double cy = RandomReal(Q / 3, h - Q / 3);
            const double corners[4][2] = {
                {cx - Q / 3, cy - Q / 2}, {cx + Q / 3, cy - Q / 2}, {cx + Q / 3, cy + Q / 2}, {cx - Q / 3, cy + Q / 2}};
            CPolygon quad;
            for (const auto& c : corners) {
                const double sx = RandomReal(-J, J);
                const double sy = RandomReal(-J, J);
                quad.AddVertexXYZ(c[0] + sx, c[1] + sy, 0);
            }
            if (!quad.IsSelfIntersecting())
                quads.push_back(quad);
        }
    }
    if (!bAbort && A != 1) {
        for (CPolygon& quad : quads) {
            CPolygon scaled;
            for (unsigned i = 0; i < quad.GetNumVertices(); ++i) {
                const CVec v = quad.GetVertex(i);
                scaled.AddVertexXYZ(v.x * A, v.y * A, v.z * A);
            }
            quad = scaled;
        }
    }
    SetPercent(start.progress, 0, 10, 100, "Georges geometrizes...");

    PooledCanvas source(bAbort ? nullptr : GetDadcPool().GetDADC(filterSize));
    if (source)
        DrawImageBackground(source.get(), start.input);
    SetPercent(start.progress, 0, 10, 100, "Georges thickens lines...");

    const int S = static_cast<int>(PercentOfDiagonal(m_ShadePcent, filterSize));
    const double V = m_ColorWobblePcent / 100;
    const int n = static_cast<int>(quads.size());
    for (int i = 0; i < n && source && !bAbort; ++i) {
        const CPolygon& q = quads[static_cast<size_t>(i)];
        const CVec size = q.GetSize();
        const int sw = static_cast<int>(size.x);
        const int sh = static_cast<int>(size.y);
        const int x0 = static_cast<int>(q.GetMin(0));
        const int y0 = static_cast<int>(q.GetMin(1));
        const double angle = RandomReal(-40, 40);
        const COLORREF fill = RandomColorVariation(m_BaseColor, V);
        // The quad is left out when one of its canvases cannot be had.
        Canvas patch = NewCanvas(sw + 1, sh + 1);
        if (patch)
            patch->m_pDC->BitBlt(0, 0, sw + 1, sh + 1, source->m_pDC, x0, y0, SRCCOPY);
        Canvas turned = patch ? Owned(RotateDADC(patch.get(), angle, fill)) : nullptr;
        const int ew = turned ? turned->Width() : 0;
        const int eh = turned ? turned->Height() : 0;

        CPolygon g = q;
        g.RotateAboutCenter(-DegToRad(angle));
        const CVec centre = g.GetCenter();
        g.Offset(CVec(ew / 2 - centre.x, eh / 2 - centre.y, 0));

        // A stop is heard between the patch's steps too: at large sizes
        // each takes a good part of a second.
        if (bAbort)
            break;
        Canvas glow = turned ? MakeGlowMask(g, ew, eh, S, A) : nullptr;
        SetPercent(start.progress, 10, 100, i * 100 / n, "Braque's inner glow...");
        if (bAbort)
            break;
        const COLORREF shade = RandomColorVariation(m_BaseColor, V);
        Canvas lit = glow ? std::make_unique<CDADC>(*turned) : nullptr;
        if (lit && !lit->IsValid())
            lit.reset();
        const int dx = x0 - (ew - (sw + 1)) / 2;
        const int dy = y0 - (eh - (sh + 1)) / 2;
        if (lit) {
            turned->Tint(&shade, m_ShadeStrength);
            DoAlphaTransparentBlitAtOrigin(lit.get(), turned.get(), glow.get(), nullptr, 0, 0);
            SetPercent(start.progress, 10, 100, i * 100 / n, "George's transparency...");
            if (bAbort)
                break;
            if (Canvas fillMask = MakeFillMask(g, ew, eh))
                DoAlphaTransparentBlit(filter, lit.get(), fillMask.get(), dx, dy, nullptr, 0, 0);
        }
        if (lit && m_LineWidthPcent > 0) {
            CPen pen(PS_SOLID, static_cast<int>(PercentOfDiagonal(m_LineWidthPcent, filterSize)), shade);
            CPen* oldPen = filter->m_pDC->SelectObject(&pen);
            POINT outline[kMaxPolygonVertices + 1];
            const int count = Vertices(g, outline, dx, dy);
            outline[count] = outline[0];
            filter->m_pDC->Polyline(outline, count + 1);
            filter->m_pDC->SelectObject(oldPen);
        }
        SetPercent(start.progress, 10, 100, i * 100 / n, "Braque's Visual Imagination...");
        if (bAbort)
            break;
    }
    source.Reset();
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
