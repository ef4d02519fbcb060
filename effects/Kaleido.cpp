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

// The picture under a box of the canvas's size whose top left is (left,
// top); where the box reaches past the picture its edge pixels carry on, so
// the kite's tips never bring in black.
void CopyHeldAtTheEdge(const CDADC& input, CDADC& box, int left, int top)
{
    const int w = input.Width();
    const int h = input.Height();
    for (int y = 0; y < box.Height(); ++y) {
        const BYTE* from = input.Row(std::clamp(top + y, 0, h - 1));
        BYTE* to = box.Row(y);
        for (int x = 0; x < box.Width(); ++x, to += 3)
            std::memcpy(to, from + 3 * static_cast<size_t>(std::clamp(left + x, 0, w - 1)), 3);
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
    int left = moved[0].x;
    int top = moved[0].y;
    for (const POINT& p : moved) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
    }
    kite->m_pDC->BitBlt(0, 0, kite->Width(), kite->Height(), back->m_pDC, left, top, SRCCOPY);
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
    const PooledCanvas kiteCanvas(GetDadcPool().GetDADCForSize(kite.width, kite.height));
    if (!kiteCanvas)
        return false;
    // The picture under the kite's box: its top row is the frame's maxY.
    CopyHeldAtTheEdge(input, *kiteCanvas, TruncToInt(kite.minX), TruncToInt(h - kite.maxY));
    if (m_eKaleidoFlip != KALEIDO_MISSING_MIRROR) {
        POINT points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = POINT(TruncToInt(kite.p[i].x - kite.minX), TruncToInt(kite.height + kite.minY - kite.p[i].y));
        if (!MirrorWedge(kiteCanvas.get(), points))
            return ReportNoTurn();
    }
    if (bAbort)
        return false;

    // Every kite pasted through a mask of its outline; the polygon's corners
    // are gathered on the way, in order around the centre.
    const PooledCanvas piece(GetDadcPool().GetDADC(size));
    ScopedMaskDC mask(size);
    if (!piece || !mask)
        return false;
    std::vector<CVec> outline(2 * static_cast<size_t>(pairs));
    const CVec box[4] = {CVec(kite.minX, kite.minY, 0), CVec(kite.maxX, kite.minY, 0), CVec(kite.maxX, kite.maxY, 0),
                         CVec(kite.minX, kite.maxY, 0)};
    for (int j = 0; j < pairs && !bAbort; ++j) {
        const double t = static_cast<double>(j) / pairs * kFullTurn;
        CVec turnedBox[4];
        CVec turnedKite[4];
        for (int i = 0; i < 4; ++i) {
            turnedBox[i] = box[i];
            turnedBox[i].RotateAbout2D(t, centre);
            turnedKite[i] = kite.p[i];
            turnedKite[i].RotateAbout2D(t, centre);
        }
        CVec boxMin, boxMax, kiteMin, kiteMax;
        GetExtents(boxMin, boxMax, turnedBox, 4u);
        GetExtents(kiteMin, kiteMax, turnedKite, 4u);
        const std::unique_ptr<CDADC> turned(RotateDADC(kiteCanvas.get(), RadToDeg(t), kTurnFill));
        if (!turned)
            return ReportNoTurn();
        piece->m_pDC->FillSolidRect(0, 0, w, h, RGB(0, 0, 0));
        piece->m_pDC->BitBlt(TruncToInt(kiteMin.x), TruncToInt(h - kiteMax.y), TruncToInt(kiteMax.x - kiteMin.x),
                             TruncToInt(kiteMax.y - kiteMin.y), turned->m_pDC, TruncToInt(kiteMin.x - boxMin.x),
                             TruncToInt(boxMax.y - kiteMax.y), SRCCOPY);

        mask->FillSolidRect(0, 0, w, h, kWhite);
        POINT corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = FramePixel(turnedKite[i], h);
        CGdiObject* oldBrush = mask->SelectStockObject(BLACK_BRUSH);
        CGdiObject* oldPen = mask->SelectStockObject(BLACK_PEN);
        mask->Polygon(corners, 4);
        mask->SelectObject(oldPen);
        mask->SelectObject(oldBrush);
        if (!TransparentBlit(work.get(), piece.get(), mask.get()) && !bAbort) {
            gLogger.Log(1, "CKaleido: the kite could not be pasted");
            bAbort = 1;
        }

        CVec c = kite.p[2];
        CVec b = kite.p[1];
        c.RotateAbout2D(-t, centre);
        b.RotateAbout2D(-t, centre);
        outline[2 * j] = CVec(c.x, h - c.y, 0);
        outline[2 * j + 1] = CVec(b.x, h - b.y, 0);
        if (bAbort)
            break;
        SetPercent(progress, 31, 100, j * 100 / (pairs - 1));
    }

    if (m_eKaleidoBord == KALEIDO_RADIATING && !bAbort) {
        // Lines from every border point toward the centre, in the colour of
        // the polygon's edge just inside where they meet it.
        CDC* dc = work->m_pDC;
        CPenAndBrush tools(dc);
        const CVec middle(w / 2.0, h / 2.0, 0.0);
        auto radiate = [&](int x, int y) {
            CVec first, second;
            const CVec from(x, y, 0);
            if (IntersectSegmentWithPolygon(first, second, from, middle, outline.data(),
                                            static_cast<unsigned>(outline.size())) != 1)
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
