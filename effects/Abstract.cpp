/*
 * Paints the Abstract effect: a background, then a frame when its width is above zero, then shaded
 * disks with radial strokes at dark spots and filled polygons at bright spots. FindSpots scatters
 * one point in each cell of a 10 x 10 grid over the input, reads the field value there, and lets
 * Offer keep the strongest 40 of each kind. Apply then draws on the filter canvas, scaling the
 * spot positions from input pixels by the scale factor. The global bAbort is checked after each
 * stage and after each disk or polygon, and a stop makes Apply return false.
 */
#include "effects/Abstract.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Points.h"
#include "engine/helpers/Strokes.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CAbstract> gRegistrar;

constexpr int kSpotGrid = 10;
constexpr int kStrokesPerDisk = 60;
constexpr int kPolygonVertices = 10;

struct Spot {
    int x = 0;
    int y = 0;
    int value = 0;
};

// Offers the point to a table that keeps the brightest (or darkest) points:
// the weakest entry, ties broken at random, gives way to a stronger point or
// at random to an equal one.
void Offer(Spot (&table)[CAbstract::kMaxSpots], const Spot& point, bool brightest)
{
    // For the bright table a lower value is weaker; for the dark table a higher one is.
    const auto weaker = [brightest](int a, int b) { return brightest ? a < b : a > b; };
    int weakest = 0;
    for (int i = 1; i < CAbstract::kMaxSpots; ++i) {
        if (weaker(table[i].value, table[weakest].value))
            weakest = i;
        else if (table[i].value == table[weakest].value && RandomBool())
            weakest = i;
    }
    if (weaker(table[weakest].value, point.value) || (point.value == table[weakest].value && RandomBool()))
        table[weakest] = point;
}

// The 40 brightest and 40 darkest of 100 points scattered over the picture;
// false when stopped or the intensity map cannot be had.
bool FindSpots(const CDADC* input, ProgressValue* progress, Spot (&bright)[CAbstract::kMaxSpots],
               Spot (&dark)[CAbstract::kMaxSpots])
{
    CHsvColor hsv;
    hsv.SetSmooth(2);
    const PooledField field(CreateForceField(input, &hsv));
    // A null field or a stop already raised ends the search before any point is read.
    if (!field || bAbort)
        return false;
    const int w = input->Width();
    const int h = input->Height();
    // Bright entries start at 0 and dark at 255, so real points displace them; on a flat picture
    // the values tie and displacement rests on the coin flips.
    for (Spot& s : bright)
        s.value = 0;
    for (Spot& s : dark)
        s.value = 255;
    bool seeded = false;
    for (int j = 0; j < kSpotGrid; ++j) {
        for (int k = 0; k < kSpotGrid; ++k) {
            // Each point sits at the centre of its grid cell plus up to a twentieth of the side
            // either way: with w = 1000 and j = 3 the centre is 350 and x falls in 300 to 400.
            const int dx = RandomInt(-w / 20, w / 20);
            const int dy = RandomInt(-h / 20, h / 20);
            Spot p;
            p.x = std::clamp(j * w / 10 + w / 20 + dx, 0, w - 1);
            p.y = std::clamp(k * h / 10 + h / 20 + dy, 0, h - 1);
            p.value = field.get()[static_cast<size_t>(p.y) * w + p.x];
            if (!seeded) {
                // Entries that no point replaces (a flat picture ties them)
                // still get a place on the picture.
                for (Spot& s : bright)
                    s.x = p.x, s.y = p.y;
                for (Spot& s : dark)
                    s.x = p.x, s.y = p.y;
                seeded = true;
            }
            Offer(bright, p, true);
            Offer(dark, p, false);
        }
        if (bAbort)
            break;
        // j * 100 / 9 steps 0, 11, 22 ... 100 across the ten columns.
        SetPercent(progress, 10, 80, j * 100 / 9, "extreme");
    }
    return !bAbort;
}

void DrawFrame(CDC* dc, const SIZE& size, int percent, COLORREF colour)
{
    const int W = size.cx;
    const int H = size.cy;
    // Frame depth in pixels from each edge: 20 percent of a 2000-pixel width is 400.
    const int c = percent * W / 100;
    const int d = percent * H / 100;
    POINT tl(c, d), tr(W - c, d), br(W - c, H - d), bl(c, H - d);
    for (POINT* p : {&tl, &tr, &br, &bl})
        JitterPointWithin(p, (c + d) / 4, &size);
    CPenAndBrush tools(dc);
    tools.Set(PS_SOLID, 1, colour, colour);
    const POINT top[4] = {POINT(0, 0), POINT(W, 0), tr, tl};
    const POINT right[4] = {POINT(W, 0), tr, br, POINT(W, H)};
    const POINT bottom[4] = {bl, br, POINT(W, H), POINT(0, H)};
    const POINT left[4] = {bl, tl, POINT(0, 0), POINT(0, H)};
    // Each quad joins two canvas corners to two inner corners, and together the four fill the band
    // between the edge and the jittered inner rectangle.
    for (const POINT* quad : {top, right, bottom, left})
        dc->Polygon(quad, 4);
}

}  // namespace

void CAbstract::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumPolys = RandomIntBetween(0, kMaxSpots);
    m_iNumDisks = RandomIntBetween(0, kMaxSpots);
    m_iFramePcent = RandomIntBetween(0, kMaxFramePcent / 3);
    m_colFrame = RandomColor();
    m_eColSource = RandomBool() ? kColorsFromImage : kRandomColors;
    m_Bkg.Randomize(1.0, 10, 80);
}

bool CAbstract::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int A = start.scale;
    const SIZE filterSize = start.filter->GetSize();
    const int W = filterSize.cx;
    const int H = filterSize.cy;
    SetPercent(start.progress, 0, 100, 0, "Background...");
    DrawBackground(start.filter, start.input, m_Bkg);
    if (bAbort)
        return false;

    Spot bright[kMaxSpots], dark[kMaxSpots];
    if (!FindSpots(start.input, start.progress, bright, dark))
        return false;

    CDC* dc = start.filter->m_pDC;
    SetPercent(start.progress, 0, 100, 10, "frame");
    const int frame = Accepted(&CAbstract::m_iFramePcent);
    if (frame > 0)
        DrawFrame(dc, filterSize, frame, m_colFrame);

    SetPercent(start.progress, 0, 100, 20, "darkart");
    const bool randomColours = m_eColSource == kRandomColors;
    // Disk radius and jitter follow the canvas size: W = H = 2000 gives R = 133, J = 66 and inner
    // radius r0 = 66.
    const int R = (W + H) / 30;
    const int J = R / 2;
    const int r0 = R * 50 / 100;
    // Counts above the 40-entry spot tables are cut to 40, so the tables are never overrun.
    const int disks = std::min(Accepted(&CAbstract::m_iNumDisks), static_cast<int>(kMaxSpots));
    for (int i = 0; i < disks; ++i) {
        POINT spot(dark[i].x, dark[i].y);
        COLORREF inner, rim;
        if (randomColours) {
            inner = RandomColor();
            rim = RandomColor();
        } else {
            // With image colours the disk moves to a jittered point near the spot, takes its inner
            // colour there and its rim colour at the original spot.
            const POINT at = spot;
            JitterPointWithin(&spot, J, &start.size);
            inner = start.input->GetPixelClamped(spot.x, spot.y);
            rim = start.input->GetPixelClamped(at.x, at.y);
        }
        // r0 > 0 needs R of at least 2, and then r0 is at most half of R, so R - r0 is never zero
        // in the blend below.
        if (r0 > 0) {
            const int cx = A * spot.x;
            const int cy = A * spot.y;
            CPenAndBrush tools(dc);
            // Filled circles from R inward to r0, each drawn over the last, with the blend
            // fraction falling from 1 at the rim to 0 at r0.
            for (int r = R; r >= r0; --r) {
                const COLORREF colour = MixColors(static_cast<double>(r - r0) / (R - r0), rim, inner);
                tools.Set(PS_SOLID, 1, colour, colour);
                dc->Ellipse(cx - r, cy - r, cx + r, cy + r);
            }
            CPen pen(PS_SOLID, 1, rim);
            CPen* old = dc->SelectObject(&pen);
            // Sixty strokes start at random points on the circle of radius R and point in random
            // directions, drawn with the rim pen selected.
            for (int s = 0; s < kStrokesPerDisk; ++s) {
                const double e = RandomReal(-kHalfTurn, kHalfTurn);
                CStroke stroke;
                stroke.x = static_cast<int>(cx + std::cos(e) * R);
                stroke.y = static_cast<int>(cy + std::sin(e) * R);
                stroke.angle = RandomReal(-kHalfTurn, kHalfTurn);
                // The draw stays even where the ring is too thin for a longer
                // stroke.
                stroke.length = RandomIntBetween(2, std::max(2, R - r0));
                DrawStroke(&stroke, dc, nullptr);
            }
            dc->SelectObject(old);
        }
        if (bAbort)
            break;
    }

    SetPercent(start.progress, 0, 100, 80, "brightart");
    const int polys = std::min(Accepted(&CAbstract::m_iNumPolys), static_cast<int>(kMaxSpots));
    for (int i = 0; i < polys; ++i) {
        const COLORREF colour =
            randomColours ? RandomColor() : start.input->GetPixelClamped(bright[i].x, bright[i].y);
        const int n = RandomIntBetween(kPolygonVertices, kPolygonVertices);
        POINT corners[kPolygonVertices];
        for (int k = 0; k < n; ++k) {
            const int dx = RandomInt(-R, R);
            const int dy = RandomInt(-R, R);
            // Each corner lands within R of the scaled bright spot on either axis, so the polygons
            // are irregular and may cross themselves.
            corners[k] = POINT(A * bright[i].x + dx, A * bright[i].y + dy);
        }
        {
            CPenAndBrush tools(dc);
            tools.Set(PS_SOLID, 1, colour, colour);
            dc->Polygon(corners, n);
        }
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
