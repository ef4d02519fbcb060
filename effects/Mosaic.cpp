/*
 * Lays the picture out as a tiled floor. Apply draws the background, then dispatches on the
 * geometry. Rectangular tiles come from DrawTileGrid. The circular geometries draw rotated
 * trapezoids in rings around the canvas centre, then an octagon in the middle; rect-and-circle
 * first draws a grid and drops or trims its tiles inside the circle. Every tile goes through
 * DrawTile, which colours it from the input pixel under it and draws it on the canvas and in the
 * vector output. All sizes are on the filter canvas, the input's scaled by the AA level s.
 */
#include "effects/Mosaic.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Points.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Geometry.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CMosaic> gRegistrar;

constexpr int kMaxTileTries = 100;

// The tile side and the corner pull limit on the filter canvas.
struct TileSize {
    // t is the tile side, q half of it, and J the greatest corner pull, all in canvas pixels.
    int t;
    int q;
    int J;
};

// Half the tile side in whole input pixels, on the filter canvas: an odd
// input pixel goes to the joints at every quality, as it must at 1x.
int HalfSide(int t, int s) { return t / s / 2 * s; }

// For w 800, side 4.5 % and border 22.5 % at s 2: ti is 36, t is 72, q is 36, and J is
// TruncToInt(16.2) = 16. The replacement changes only t; q and J still follow ti.
TileSize GetTileSize(double sidePcent, double bordPcent, int w, int s, int smallest, int replacement)
{
    const int ti = TruncToInt(w * sidePcent / 100.0);
    int t = ti * s;
    if (t <= smallest)
        t = replacement;
    return {t, HalfSide(t, s), TruncToInt(ti * bordPcent / 100.0 * s)};
}

// Integer division maps a canvas point back to the input pixel under it.
POINT SamplePoint(POINT canvasPoint, int s) { return POINT(canvasPoint.x / s, canvasPoint.y / s); }

}  // namespace

void CMosaic::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    const int w = imageSize ? imageSize->cx : 0;
    // Tiles of at least 5 input pixels where the picture allows.
    for (int tries = 0; tries < kMaxTileTries; ++tries) {
        // If no draw among the 100 reaches 5 pixels, the last draw stays. At width 200, only sides
        // from 2.5 % up pass.
        m_TileSide = RandomReal(kMinTileSide, 4.5);
        if (!imageSize || TruncToInt(w * m_TileSide / 100.0) >= 5)
            break;
    }
    m_BordWide = RandomReal(5.0, 5.0);
    // The range starts at MOSAIC_CIRCULAR, so the rectangular geometry is not among the choices.
    m_eGeom = RandomInt(MOSAIC_CIRCULAR, MOSAIC_RECT_AND_CIRCLE);
    m_Bkg.Randomize(0.5, 0, 20);
    const COLORREF hilite = RandomColor();
    m_colHilite = ScaleColor(hilite, 2.0);
    // Starts at 1, so highlights are always on after an automatic choice.
    m_eDir = RandomInt(1, kMaxDir);
}

bool CMosaic::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Preparing the floor...");
    DrawBackground(start.filter, start.input, m_Bkg);
    bool ok = false;
    switch (Accepted(&CMosaic::m_eGeom)) {
    case MOSAIC_RECTANGULAR:
        ok = DrawRectMosaic(args);
        break;
    case MOSAIC_CIRCULAR:
    case MOSAIC_RECT_AND_CIRCLE:
        ok = DrawCircMosaic(args);
        break;
    // An unknown geometry draws no tiles and leaves ok false.
    default:
        break;
    }
    SetStatusText("");
    return ok;
}

void CMosaic::DrawTile(const TileKit& kit, POINT sample, const POINT* corners, int n) const
{
    const COLORREF colour = kit.input->GetPixelClamped(sample.x, sample.y);
    kit.tools->Set(PS_SOLID, 1, colour, colour);
    kit.dc->Polygon(corners, n);
    kit.ps->SetColor(colour);
    kit.ps->FillPolygon(corners, static_cast<unsigned>(n));
    if (Accepted(&CMosaic::m_eDir) != 0)
        DrawLitEdges(kit.dc, kit.ps, kit.light, corners, n, m_colHilite, kit.s);
}

// nx and ny count whole tiles. Each tile's cell starts at canvas * index / count, and its centre
// sits q further in. For width 400 and t 72: 5 tiles with centres at 36, 116, 196 and so on,
// leaving 8 spare pixels per joint.
void CMosaic::DrawTileGrid(const TileKit& kit, int t, int J, SIZE canvas, const POINT* centre, long long R2, int lo,
                           int hi, ProgressValue* progress)
{
    const int q = HalfSide(t, kit.s);
    const int nx = canvas.cx / t;
    const int ny = canvas.cy / t;
    const SIZE inputSize = kit.input->GetSize();
    for (int i = 0; i < ny; ++i) {
        // The spare width and height spread evenly over the joints.
        const int y = static_cast<int>(static_cast<long long>(canvas.cy) * i / ny) + q;
        for (int j = 0; j < nx; ++j) {
            const int x = static_cast<int>(static_cast<long long>(canvas.cx) * j / nx) + q;
            POINT sample = SamplePoint(POINT(x, y), kit.s);
            JitterPointWithin(&sample, 2, &inputSize);
            POINT corners[4];
            // The pulls are drawn into named variables in a fixed order. C++ leaves the evaluation
            // order of constructor arguments unspecified, so inline calls could draw the random
            // numbers in a different order. Each corner moves towards the tile's middle on both
            // axes; corners run top-left, top-right, bottom-right, bottom-left.
            const int r1 = PullCorner(J, kit.s);
            const int r2 = PullCorner(J, kit.s);
            corners[0] = POINT(x - q + r1, y - q + r2);
            const int r3 = PullCorner(J, kit.s);
            const int r4 = PullCorner(J, kit.s);
            corners[1] = POINT(x + q - r3, y - q + r4);
            const int r5 = PullCorner(J, kit.s);
            const int r6 = PullCorner(J, kit.s);
            corners[2] = POINT(x + q - r5, y + q - r6);
            const int r7 = PullCorner(J, kit.s);
            const int r8 = PullCorner(J, kit.s);
            corners[3] = POINT(x - q + r7, y + q - r8);
            if (centre && ClipTileToCircle(corners, *centre, R2, t))
                continue;
            DrawTile(kit, sample, corners, 4);
        }
        SetPercent(progress, lo, hi, i * 100 / ny);
        if (bAbort)
            break;
    }
}

bool CMosaic::DrawRectMosaic(CFilterArgs* args)
{
    ProgressValue* progress = args->piPercent;
    SetPercent(progress, 5, 100, 0, "Making rectangular...");
    const int s = GetAALevel(args);
    const TileSize size = GetTileSize(Accepted(&CMosaic::m_TileSide), Accepted(&CMosaic::m_BordWide), args->pdcIn->Width(), s, 2, 4);
    CDC* dc = args->pdcFil->m_pDC;
    CPenAndBrush tools(dc);
    const TileKit kit{dc, &args->psOp, args->pdcIn, &tools, GetLightSetup(size.t, Accepted(&CMosaic::m_eDir)), s};
    DrawTileGrid(kit, size.t, size.J, args->pdcFil->GetSize(), nullptr, 0, 5, 100, progress);
    return !bAbort;
}

bool CMosaic::DrawCircMosaic(CFilterArgs* args)
{
    ProgressValue* progress = args->piPercent;
    SetPercent(progress, 5, 100, 0);
    const int s = GetAALevel(args);
    const CDADC& input = *args->pdcIn;
    const SIZE canvas = args->pdcFil->GetSize();
    const TileSize size = GetTileSize(Accepted(&CMosaic::m_TileSide), Accepted(&CMosaic::m_BordWide), input.Width(), s, 1, 2);
    const int t = size.t;
    const int q = size.q;
    const int J = size.J;
    CDC* dc = args->pdcFil->m_pDC;
    CPenAndBrush tools(dc);
    const TileKit kit{dc, &args->psOp, &input, &tools, GetLightSetup(t, Accepted(&CMosaic::m_eDir)), s};
    const POINT centre(canvas.cx / 2, canvas.cy / 2);

    int R;
    if (Accepted(&CMosaic::m_eGeom) == MOSAIC_RECT_AND_CIRCLE) {
        R = std::min(canvas.cx, canvas.cy) / 2;
        SetStatusText("Making mosaic...");
    } else {
        R = TruncToInt(DiagonalLength(canvas) / 2.0);
        SetStatusText("Making circular...");
    }
    // Ring k runs from R * k / (m - 1) to R * (k + 1) / (m - 1), so the outermost ring ends on R.
    // For R 360 and t 72: m is 5, the rings span 90 to 180, 180 to 270 and 270 to 360, and the
    // octagon's radius R / m is 72 inside the 90-pixel hole.
    const int m = R / t;
    const long long R2 = static_cast<long long>(R) * R;
    if (Accepted(&CMosaic::m_eGeom) == MOSAIC_RECT_AND_CIRCLE)
        DrawTileGrid(kit, t, J, canvas, &centre, R2, 5, 50, progress);

    const SIZE inputSize = input.GetSize();
    for (int k = 1; k < m - 1; ++k) {
        const double rIn = static_cast<double>(static_cast<long long>(R) * k / (m - 1));
        const double rOut = static_cast<double>(static_cast<long long>(R) * (k + 1) / (m - 1));
        // The ring's depth less 5 %, which leaves a joint between rings.
        double D = (rOut - rIn) * 0.95;
        const int n = TruncToInt(rIn * kFullTurn / t);
        if (n < 4)
            continue;
        if (n < 8)
            D -= 2 * s;
        // Half a tile's angle, widened by D times its sine on each side, so the outer edge spans
        // the wider arc and neighbours meet along radii.
        const double e = std::sin(kHalfTurn / n) * D;
        // A trapezoid along the ring: the inner edge on the circle of rIn,
        // the outer (negative y, away from the centre) wider by e each side.
        const CVec shape[4] = {CVec(-(q + e), -D, 0), CVec(q + e, -D, 0), CVec(q, 0, 0), CVec(-q, 0, 0)};
        // One random offset per ring, so rings start at different angles.
        const double phase = RandomReal(kHalfTurn / 100.0, kHalfTurn / 20.0);
        for (int l = 0; l < n; ++l) {
            CVec pulled[4] = {shape[0], shape[1], shape[2], shape[3]};
            pulled[0].x += PullCorner(J, kit.s);
            pulled[0].y += PullCorner(J, kit.s);
            pulled[1].x -= PullCorner(J, kit.s);
            pulled[1].y += PullCorner(J, kit.s);
            pulled[2].x -= PullCorner(J, kit.s);
            pulled[2].y -= PullCorner(J, kit.s);
            pulled[3].x += PullCorner(J, kit.s);
            pulled[3].y -= PullCorner(J, kit.s);
            // Angles run clockwise from straight above the centre: at a = 0 the base lies directly
            // above it, with y growing downwards.
            const double a = l * kFullTurn / n + phase;
            const POINT base(centre.x + TruncToInt(std::sin(a) * rIn), centre.y - TruncToInt(std::cos(a) * rIn));
            CMatrix turn;
            turn.SetRotate(a, 2);
            POINT corners[4];
            for (int c = 0; c < 4; ++c) {
                CVec turned;
                turn.TransformVector(turned, pulled[c]);
                corners[c] = POINT(TruncToInt(turned.x) + base.x, TruncToInt(turned.y) + base.y);
            }
            // In the circular geometry R is half the diagonal, so rings reach past the canvas
            // sides. The sample is therefore clamped into the input.
            POINT sample = SamplePoint(base, s);
            sample.x = std::clamp(sample.x, 0, inputSize.cx - 1);
            sample.y = std::clamp(sample.y, 0, inputSize.cy - 1);
            DrawTile(kit, sample, corners, 4);
        }
        SetPercent(progress, 50, 100, k * 100 / m);
        if (bAbort)
            break;
    }

    // With tiles larger than the radius there are no rings and no stone.
    if (m > 0) {
        POINT corners[8];
        MakeCentreOctagon(corners, R / m, J, centre, s);
        POINT sample = SamplePoint(centre, s);
        JitterPointWithin(&sample, 4, &inputSize);
        DrawTile(kit, sample, corners, 8);
    }
    return !bAbort;
}

int PullCorner(int J, int least)
{
    const int pull = RandomInt(least, J);
    // When J is no more than least the drawn number is discarded but still consumed.
    return J <= least ? least : pull;
}

// Each V has a length of about 10, so an edge of length L along it gives a dot product near 10 L.
// With A at 10 t, d / A is roughly L / t. A falls back to 1 when t is 0, so the division in
// DrawLitEdges never divides by zero.
CMosaicLight GetLightSetup(int t, int dir)
{
    CMosaicLight light;
    light.A = 10 * t != 0 ? 10 * t : 1;
    switch (dir) {
    case 1: light.V = POINT(7, -7); break;
    case 2: light.V = POINT(10, 0); break;
    case 3: light.V = POINT(7, 7); break;
    case 4: light.V = POINT(0, 10); break;
    case 5: light.V = POINT(-7, 7); break;
    case 6: light.V = POINT(-10, 0); break;
    case 7: light.V = POINT(-7, -7); break;
    case 8: light.V = POINT(0, -10); break;
    default: light.V = POINT(10, 0); break;
    }
    return light;
}

int EdgeDotLight(POINT edge, POINT V) { return edge.x * V.x + edge.y * V.y; }

void DrawLitEdges(CDC* dc, CPsOp* ps, const CMosaicLight& light, const POINT* corners, int n, COLORREF hilite, int s)
{
    CPenAndBrush tools(dc);
    for (int c = 0; c < n; ++c) {
        const POINT from = corners[c];
        const POINT to = corners[(c + 1) % n];
        const long long d = EdgeDotLight(POINT(to.x - from.x, to.y - from.y), light.V);
        // With t 72, A is 720. An edge of 72 along (10, 0) gives d 720 and the full highlight; one
        // of 18 gives 180, not above A / 4, and is skipped.
        if (d <= light.A / 4)
            continue;
        // Each highlight channel scales by d / A and is capped at 255.
        auto channel = [&](int v) { return static_cast<int>(std::min<long long>(255, v * d / light.A)); };
        const COLORREF colour = RGB(channel(GetRValue(hilite)), channel(GetGValue(hilite)), channel(GetBValue(hilite)));
        // The 1x highlight, one pixel wide, enlarged: a pen as wide as
        // (3 x scale) / 2 would make it half as wide again above 1x.
        tools.Set(PS_SOLID, 1, colour, RGB(0, 0, 0));
        LineSideBySide(dc, from, to, s);
        ps->SetColor(colour);
        ps->WriteLine(from.x, from.y, to.x, to.y);
    }
}

bool IsPointInCircle(POINT p, POINT centre, long long R2)
{
    // Squares in long long, so distances across large canvases do not overflow int.
    const long long dx = static_cast<long long>(centre.x) - p.x;
    const long long dy = static_cast<long long>(centre.y) - p.y;
    return dx * dx + dy * dy <= R2;
}

void PushCornerOutward(POINT* corner, POINT centre, int d)
{
    const int dx = corner->x - centre.x;
    const int dy = corner->y - centre.y;
    // The push goes along the dominant axis, away from the centre. Ties go along x, and a corner
    // on the centre moves left.
    if (std::abs(dy) > std::abs(dx))
        corner->y += dy > 0 ? d : -d;
    else
        corner->x += dx > 0 ? d : -d;
}

// No corner inside keeps the tile unchanged; three or four inside drop it. One or two inside are
// pushed out by t / 2, and the tile is dropped if any is still inside.
bool ClipTileToCircle(POINT* corners, POINT centre, long long R2, int t)
{
    int inside[2];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        if (!IsPointInCircle(corners[i], centre, R2))
            continue;
        if (count == 2)
            return true;  // three corners inside
        inside[count++] = i;
    }
    for (int i = 0; i < count; ++i)
        PushCornerOutward(&corners[inside[i]], centre, t / 2);
    for (int i = 0; i < count; ++i)
        if (IsPointInCircle(corners[inside[i]], centre, R2))
            return true;
    return false;
}

void MakeCentreOctagon(POINT* corners, int r0, int J, POINT centre, int least)
{
    for (int i = 0; i < 8; ++i) {
        const int ri = r0 - PullCorner(J, least);
        const double b = i * kFullTurn / 8;
        // Corner i lies at i eighths of a turn, with x = centre.x - sin and y = centre.y + cos.
        corners[i] = POINT(centre.x - TruncToInt(std::sin(b) * ri), centre.y + TruncToInt(std::cos(b) * ri));
    }
}
