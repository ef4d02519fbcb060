#include "effects/Kaleido.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/Pooled.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CKaleido> gRegistrar;

constexpr COLORREF kTurnFill = RGB(255, 154, 155);
constexpr COLORREF kTurnBackFill = RGB(55, 155, 55);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Pixels of picture kept round the kite on its canvas. The turns, the
// mirror's axis row and the outline's corners each round by a pixel or so;
// within this margin the outline still takes picture, never the fill the
// turns leave in their canvases' corners.
constexpr int kKiteMargin = 4;

// The frame point (x, y upwards) as a pixel of a canvas of height h.
POINT FramePixel(const CVec& p, int h) { return POINT(TruncToInt(p.x), TruncToInt(h - p.y)); }

// Outside the circle, the pixel on the same ray mirrored back across it
// (clamped into the picture): p' = c + (p - c) (2R - d) / d.
void ReflectInCircle(const CDADC& input, CDADC& work, double cx, double cy, double R, ProgressValue* progress)
{
    const int w = input.Width();
    const int h = input.Height();
    for (int y = 0; y < h; ++y) {
        BYTE* out = work.Row(y);
        const double dy = y - cy;
        for (int x = 0; x < w; ++x, out += 3) {
            const double dx = x - cx;
            const double d = std::sqrt(dx * dx + dy * dy);
            int sx = x;
            int sy = y;
            if (d > R) {
                const double f = (2.0 * R - d) / d;
                sx = std::clamp(TruncToInt(cx + dx * f), 0, w - 1);
                sy = std::clamp(TruncToInt(cy + dy * f), 0, h - 1);
            }
            std::memcpy(out, input.Row(sy) + 3 * static_cast<size_t>(sx), 3);
        }
        if (bAbort)
            return;
        SetPercent(progress, 2, 30, y * 100 / h);
    }
}

// The pixels of the box of `to` (clipped to it) from the pixels of `from`
// offset by (dx, dy); where that reaches past `from` its edge pixels carry
// on, so neither a kite's tips nor its rounded-out edges bring in black.
void CopyHeldAtTheEdge(const CDADC& from, CDADC& to, RECT box, int dx, int dy)
{
    const int w = from.Width();
    const int h = from.Height();
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right, to.Width());
    box.bottom = std::min(box.bottom, to.Height());
    for (int y = box.top; y < box.bottom; ++y) {
        const BYTE* row = from.Row(std::clamp(y + dy, 0, h - 1));
        BYTE* out = to.Row(y) + 3 * static_cast<size_t>(box.left);
        for (int x = box.left; x < box.right; ++x, out += 3)
            std::memcpy(out, row + 3 * static_cast<size_t>(std::clamp(x + dx, 0, w - 1)), 3);
    }
}

bool ReportNoTurn()
{
    gLogger.Log(1, "CKaleido: the kite could not be turned");
    bAbort = 1;
    return false;
}

}  // namespace

void CKaleido::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumPairs = RandomIntBetween(2, 10);
    m_RadiusPcent = RandomReal(20.0, 40.0);
    m_DegsAngle = RandomReal(0.0, 180.0);
    m_eKaleidoFlip = RandomBool() ? KALEIDO_MISSING_MIRROR : KALEIDO_NORMAL;
    m_eKaleidoBord = RandomBool() ? KALEIDO_RADIATING : KALEIDO_CYLINDRICAL;
}

CKaleido::Kite CKaleido::GetKite(const SIZE& size, int pairs) const
{
    Kite kite;
    const CVec A(size.cx / 2.0, size.cy / 2.0, 0.0);
    const double R = PercentOfDiagonal(Accepted(&CKaleido::m_RadiusPcent), size);
    const double half = kFullTurn / (2 * pairs) / 2.0;
    const double axis = DegToRad(m_DegsAngle);
    CVec B(A.x + R, A.y, 0.0);
    CVec C = B;
    B.RotateAbout2D(axis - half, A);
    C.RotateAbout2D(axis + half, A);
    CVec D;
    B.MirrorAcrossLine(D, A, C);
    kite.p[0] = A;
    kite.p[1] = B;
    kite.p[2] = C;
    kite.p[3] = D;
    kite.minX = kite.minY = 20000.0;
    kite.maxX = kite.maxY = -20000.0;
    for (const CVec& p : kite.p) {
        kite.minX = std::min(kite.minX, p.x);
        kite.maxX = std::max(kite.maxX, p.x);
        kite.minY = std::min(kite.minY, p.y);
        kite.maxY = std::max(kite.maxY, p.y);
    }
    kite.width = TruncToInt(kite.maxX - kite.minX + 1);
    kite.height = TruncToInt(kite.maxY - kite.minY + 1);
    return kite;
}

bool CKaleido::MirrorWedge(CDADC* kite, const POINT* points)
{
    POINT moved[4] = {points[0], points[1], points[2], points[3]};
    const double phi = std::atan2(static_cast<double>(moved[2].y - moved[0].y), moved[2].x - moved[0].x);
    const std::unique_ptr<CDADC> turned(RotateDADCWithPoints(kite, RadToDeg(phi), kTurnFill, moved, 4));
    if (!turned)
        return false;
    // Stopped: the kite stays as it was, and the caller ends at the stop.
    if (bAbort)
        return true;
    // The edge A-C now lies along row a: the rows below it go above it.
    const int a = (moved[0].y + moved[1].y + moved[2].y + moved[3].y) / 4;
    const size_t rowBytes = 3 * static_cast<size_t>(turned->Width());
    for (int j = 0; j < a; ++j) {
        const int from = a + j;
        const int to = a - j;
        if (from < 0 || from >= turned->Height() || to < 0 || to >= turned->Height())
            continue;
        std::memcpy(turned->Row(to), turned->Row(from), rowBytes);
    }
    const std::unique_ptr<CDADC> back(RotateDADCWithPoints(turned.get(), -RadToDeg(phi), kTurnBackFill, moved, 4));
    if (!back)
        return false;
    // Each turn keeps the picture's middle in the turned canvas's middle.
    kite->m_pDC->BitBlt(0, 0, kite->Width(), kite->Height(), back->m_pDC, (back->Width() - kite->Width()) / 2,
                        (back->Height() - kite->Height()) / 2, SRCCOPY);
    return true;
}

bool CKaleido::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const CDADC& input = *start.input;
    const SIZE size = start.size;
    const int w = size.cx;
    const int h = size.cy;
    ProgressValue* progress = start.progress;
    // One kite or none would leave no polygon (and divide the progress by 0).
    const int pairs = Accepted(&CKaleido::m_iNumPairs);

    const PooledCanvas work(GetDadcPool().GetDADC(size));
    if (!work)
        return false;
    SetPercent(progress, 0, 1, 100, "Kaleidoscoping...");
    const double R = PercentOfDiagonal(Accepted(&CKaleido::m_RadiusPcent), size);
    const CVec centre(w / 2.0, h / 2.0, 0.0);
    if (m_eKaleidoBord == KALEIDO_CYLINDRICAL)
        ReflectInCircle(input, *work, centre.x, centre.y, R, progress);

    const Kite kite = GetKite(size, pairs);
    // The input pixels the kite's box takes, with the margin round them: its
    // top row is the frame's maxY.
    // Clamped as TruncToInt clamps: an angle set far outside its range in a
    // preset can make the corners NaN.
    const auto floorToInt = [](double v) { return TruncToInt(std::floor(v)); };
    const RECT sample(floorToInt(kite.minX) - kKiteMargin, floorToInt(h - kite.maxY) - kKiteMargin,
                      floorToInt(kite.maxX) + 1 + kKiteMargin, floorToInt(h - kite.minY) + 1 + kKiteMargin);
    const PooledCanvas kiteCanvas(GetDadcPool().GetDADCForSize(sample.Width(), sample.Height()));
    if (!kiteCanvas)
        return false;
    CopyHeldAtTheEdge(input, *kiteCanvas, RECT(0, 0, sample.Width(), sample.Height()), sample.left, sample.top);
    if (m_eKaleidoFlip != KALEIDO_MISSING_MIRROR) {
        POINT points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = POINT(floorToInt(kite.p[i].x) - sample.left, floorToInt(h - kite.p[i].y) - sample.top);
        if (!MirrorWedge(kiteCanvas.get(), points))
            return ReportNoTurn();
    }
    if (bAbort)
        return false;

    // Every kite pasted through a mask of its outline.
    const PooledCanvas piece(GetDadcPool().GetDADC(size));
    ScopedMaskDC mask(size);
    if (!piece || !mask)
        return false;
    // The kite canvas's middle in the frame.
    const CVec middleOfKite(sample.left + sample.Width() / 2.0, h - (sample.top + sample.Height() / 2.0), 0);
    auto turnOf = [pairs](int j) { return static_cast<double>(j) / pairs * kFullTurn; };
    // The corners B and C of every kite, turned with it, as pixels. A kite's
    // fourth corner is the next one's B: that very pixel, not one rounded
    // from a point of its own, so neighbours share their edge exactly and
    // the fill rule gives every pixel along it to one of them.
    std::vector<POINT> rim(2 * static_cast<size_t>(pairs));
    for (int j = 0; j < pairs; ++j) {
        for (int i = 0; i < 2; ++i) {
            CVec corner = kite.p[1 + i];
            corner.RotateAbout2D(turnOf(j), centre);
            rim[2 * j + i] = FramePixel(corner, h);
        }
    }
    for (int j = 0; j < pairs && !bAbort; ++j) {
        const double t = turnOf(j);
        CVec apex = kite.p[0];
        apex.RotateAbout2D(t, centre);
        const std::unique_ptr<CDADC> turned(RotateDADC(kiteCanvas.get(), RadToDeg(t), kTurnFill));
        if (!turned)
            return ReportNoTurn();
        // The turned canvas's middle is the kite canvas's middle turned about
        // the centre: there its pixels lie over the turned kite's.
        CVec middle = middleOfKite;
        middle.RotateAbout2D(t, centre);
        const int left = static_cast<int>(std::lround(middle.x - turned->Width() / 2.0));
        const int top = static_cast<int>(std::lround(h - middle.y - turned->Height() / 2.0));
        const POINT corners[4] = {FramePixel(apex, h), rim[2 * j], rim[2 * j + 1], rim[(2 * j + 2) % rim.size()]};
        // The turned kite over every pixel its outline takes: the corners'
        // box with its right and bottom pixels.
        RECT covered(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
        for (const POINT& p : corners) {
            covered.left = std::min(covered.left, p.x);
            covered.top = std::min(covered.top, p.y);
            covered.right = std::max(covered.right, p.x + 1);
            covered.bottom = std::max(covered.bottom, p.y + 1);
        }
        piece->m_pDC->FillSolidRect(0, 0, w, h, RGB(0, 0, 0));
        CopyHeldAtTheEdge(*turned, *piece, covered, -left, -top);

        mask->FillSolidRect(0, 0, w, h, kWhite);
        CGdiObject* oldBrush = mask->SelectStockObject(BLACK_BRUSH);
        CGdiObject* oldPen = mask->SelectStockObject(BLACK_PEN);
        mask->Polygon(corners, 4);
        mask->SelectObject(oldPen);
        mask->SelectObject(oldBrush);
        if (!TransparentBlit(work.get(), piece.get(), mask.get()) && !bAbort) {
            gLogger.Log(1, "CKaleido: the kite could not be pasted");
            bAbort = 1;
        }

        if (bAbort)
            break;
        SetPercent(progress, 31, 100, j * 100 / (pairs - 1));
    }

    if (m_eKaleidoBord == KALEIDO_RADIATING && !bAbort) {
        // Lines from every border point toward the centre, in the colour of
        // the polygon's edge just inside where they meet it. The polygon is
        // the one the kites were pasted through, the rim's pixels: where a
        // tip lies a fraction of a pixel past the top or left edge, its pixel
        // is pulled inside, so border points beside it lie within the exact
        // polygon but outside every kite, and would get neither.
        std::vector<CVec> polygon;
        polygon.reserve(rim.size());
        for (const POINT& p : rim)
            polygon.emplace_back(p.x, p.y, 0);
        CDC* dc = work->m_pDC;
        CPenAndBrush tools(dc);
        const CVec middle(w / 2.0, h / 2.0, 0.0);
        auto radiate = [&](int x, int y) {
            CVec first, second;
            const CVec from(x, y, 0);
            // None: the point is inside the polygon (or on it), which the
            // kites cover. Two: the line passes a corner, which both its
            // edges report.
            if (IntersectSegmentWithPolygon(first, second, from, middle, polygon.data(),
                                            static_cast<unsigned>(polygon.size())) == 0)
                return;
            const POINT inner(TruncToInt(0.075 * middle.x + 0.925 * first.x),
                              TruncToInt(0.075 * middle.y + 0.925 * first.y));
            // Outside the canvas a pixel reads as white.
            const COLORREF colour = dc->GetPixel(inner.x, inner.y) & 0xFFFFFF;
            tools.Set(PS_SOLID, 2, colour, colour);
            dc->MoveTo(x, y);
            dc->LineTo(inner);
        };
        for (int x = 0; x < w; ++x) {
            radiate(x, 0);
            radiate(x, h);
        }
        for (int y = 0; y < h; ++y) {
            radiate(0, y);
            radiate(w, y);
        }
    }
    if (bAbort)
        return false;
    SetPercent(progress, 5, 100, 101, "");
    start.filter->m_pDC->StretchBlt(0, 0, start.filter->Width(), start.filter->Height(), work->m_pDC, 0, 0, w, h,
                                    SRCCOPY);
    return !bAbort;
}
