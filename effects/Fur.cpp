#include "effects/Fur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/BandPaint.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Bands.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/Region.h"

// A hair as the canvas's Arc draws it: the normalised box of its ellipse,
// the rays' points, the pen's width and colour.
struct FurHair {
    RECT box;
    POINT from;
    POINT to;
    int penWidth;
    COLORREF colour;
};

namespace {

const CFilterRegistrar<CFur> gRegistrar;

struct FurColors {
    COLORREF spot1, spot2, main1, main2;
};

// The chooser's colour sets, by RandomInt(1, 4) - 1.
constexpr FurColors kFurColors[4] = {
    {RGB(173, 174, 178), RGB(20, 18, 19), RGB(81, 75, 77), RGB(148, 148, 148)},
    {RGB(132, 102, 100), RGB(239, 210, 142), RGB(59, 73, 74), RGB(119, 118, 124)},
    {RGB(46, 41, 45), RGB(154, 83, 53), RGB(95, 57, 44), RGB(209, 208, 213)},
    {RGB(41, 42, 46), RGB(222, 215, 134), RGB(194, 176, 76), RGB(200, 117, 49)},
};

struct Extents {
    double x0, y0, x1, y1;
    bool Holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// At most this many spots: a picture far taller than wide (1 x 4000) would
// otherwise ask for millions of sub-pixel spots and gigabytes of polygons.
constexpr long long kMaxSpots = 20000;

// The staggered grid of irregular spots, in input pixels.
std::vector<CPolygon> MakeSpots(int W, int H, int nx)
{
    const int ny = static_cast<int>(std::min(static_cast<long long>(H) * nx / W, kMaxSpots / nx));
    const double d = static_cast<double>(W) / (nx - 1);
    const double R = static_cast<double>(W) / (nx + 1) / 2.0;
    const double j = d / 3.0;
    std::vector<CPolygon> spots;
    spots.reserve(static_cast<size_t>(nx) * std::max(ny, 0));
    for (int k = 0; k < nx; ++k) {
        const double offset = k % 2 ? d / 2.0 : 0.0;
        for (int l = 0; l < ny; ++l) {
            const double cx = k * d + RandomReal(-j / 2.0, j / 2.0);
            const double cy = l * d + offset + RandomReal(-j / 2.0, j / 2.0);
            CPolygon& spot = spots.emplace_back();
            spot.SetClosed(true);
            const int n = RandomInt(7, 10);
            for (int m = 0; m < n; ++m) {
                const double distance = R + RandomReal(-j / 16.0, j / 16.0);
                const double angle = m * kFullTurn / n + RandomReal(-kHalfTurn / 14.0, kHalfTurn / 14.0);
                spot.AddVertexXYZ(cx + distance * std::cos(angle), cy + distance * std::sin(angle), 0.0);
            }
        }
    }
    return spots;
}

// The hairs, in order, on rows firstRow .. endRow - 1 of the context's
// canvas, as its Arc draws them. Every pixel ends in the colour of the last
// hair over it, so bands of rows may be painted at once.
void PaintHairBand(const CDC& dc, const std::vector<FurHair>& hairs, int firstRow, int endRow)
{
    const gdi::Window window = ClipWindowOfRows(dc, firstRow, endRow);
    if (window.IsEmpty())
        return;
    thread_local gdi::SpanList runs;
    for (size_t i = 0; i < hairs.size(); ++i) {
        // Now and then: a stop ends the band within a few hundred hairs.
        if (i % 256 == 0 && bAbort)
            return;
        const FurHair& hair = hairs[i];
        // A hair's pen reaches at most its width beyond its box.
        if (static_cast<gdi::Int64>(hair.box.bottom) + hair.penWidth + 1 < window.top ||
            static_cast<gdi::Int64>(hair.box.top) - hair.penWidth - 1 >= window.bottom)
            continue;
        runs.clear();
        gdi::ScanArc(hair.box, hair.from, hair.to, hair.penWidth, window, runs);
        PaintRunsInClip(dc, runs, hair.colour, PenMerges(dc));
    }
}

}  // namespace

void CFur::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumXTiles = RandomInt(4, 10);
    m_iFurriness = RandomInt(8000, 15000);
    m_Length = RandomReal(2.75, 5.0);
    m_Thickness = RandomReal(0.01, 0.255);
    m_Bkg.m_eImageType = CBkg::kDesign;
    m_Bkg.m_Geom = CBkg::kFlat;
    m_Bkg.m_Col1 = RGB(128, 0, 0);
    const FurColors& set = kFurColors[RandomInt(1, 4) - 1];
    m_colSpot1 = set.spot1;
    m_colSpot2 = set.spot2;
    m_colMain1 = set.main1;
    m_colMain2 = set.main2;
}

bool CFur::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int a = start.scale;
    const int W = start.size.cx;
    const int H = start.size.cy;
    SetPercent(start.progress, 0, 10, 100, "Furry furring...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    DrawBackground(start.filter, start.input, m_Bkg);

    // Kept in range: a single column would divide the spacing by zero.
    const std::vector<CPolygon> spots = MakeSpots(W, H, Accepted(&CFur::m_iNumXTiles));
    // Each spot's extents: most hairs miss most spots, and the box says so
    // without walking the outline.
    std::vector<Extents> boxes;
    boxes.reserve(spots.size());
    for (const CPolygon& spot : spots)
        boxes.push_back({spot.GetMin(0), spot.GetMin(1), spot.GetMax(0), spot.GetMax(1)});
    SetPercent(start.progress, 0, 15, 100, "Furrrrrr...");
    const double len = PercentOfDiagonal(Accepted(&CFur::m_Length), start.filter->GetSize());
    const double thick = PercentOfDiagonal(Accepted(&CFur::m_Thickness), start.filter->GetSize());
    const int hairs = Accepted(&CFur::m_iFurriness);
    std::vector<FurHair> laid;
    laid.reserve(static_cast<size_t>(hairs));
    for (int i = 0; i < hairs; ++i) {
        const double x = RandomReal(-1.0, W);
        const double y = RandomReal(-1.0, H);
        bool inSpot = false;
        for (size_t k = 0; k < spots.size() && !inSpot; ++k)
            inSpot = boxes[k].Holds(x, y) && spots[k].IsPointInsideXY(x, y);
        const COLORREF c1 = inSpot ? m_colSpot1 : m_colMain1;
        const COLORREF c2 = inSpot ? m_colSpot2 : m_colMain2;
        // Hairs start up to a pixel beyond the edges: the nearest pixel's
        // intensity (std::clamp, as a one-pixel picture has a single one).
        const int vx = std::clamp(TruncToInt(x), 0, W - 1);
        const int vy = std::clamp(TruncToInt(y), 0, H - 1);
        const int v = GetForceFieldAt(field.get(), vx, vy, &start.size);
        laid.push_back(MakeFurHair(&args->psOp, a * x, a * y, len, thick, MixColors(v / 255.0, c1, c2)));
        SetPercent(start.progress, 15, 60, i * 100 / hairs);
        if (bAbort)
            break;
    }
    // Laying the hairs out drew the random numbers; painting them draws none.
    if (!bAbort) {
        const CDC& dc = *start.filter->m_pDC;
        RunInBands(start.filter->Height(), [&](int first, int end) { PaintHairBand(dc, laid, first, end); },
                   {start.progress, 60, 100});
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

FurHair MakeFurHair(CPsOp* ps, double x, double y, double len, double thick, COLORREF colour)
{
    const double r = RandomReal(0.8 * len, 1.2 * len);
    const double a1 = RandomReal(kHalfTurn / 6.0, kHalfTurn / 5.0);
    const double a2 = RandomReal(-kHalfTurn / 5.0, -kHalfTurn / 6.0);
    const RECT box(TruncToInt(x - 2.0 * r), TruncToInt(y - r), TruncToInt(x), TruncToInt(y + r));
    const POINT from(TruncToInt(x - r + r * std::cos(a1)), TruncToInt(y + r * std::sin(a1)));
    const POINT to(TruncToInt(x - r + r * std::cos(a2)), TruncToInt(y + r * std::sin(a2)));
    const COLORREF varied = RandomColorVariation(colour, 0.1);
    ps->SetColor(colour);
    ps->SetLineWidth(thick);
    ps->Arc(&box, &from, &to);
    // As a pen of the width would draw it (a width below 0 is 0), moved so
    // that the hair's rightmost pixel is the one holding x: the canvas's Arc
    // leaves out the box's right edge, so in the box itself the hair ends a
    // pixel short, and hairs starting in the canvas's last column never
    // reached it. Hairs starting left of the canvas stay off it.
    const int shift = TruncToInt(std::floor(x)) + 1 - box.right;
    RECT placed = gdi::NormalizedRect(box);
    placed.left += shift;
    placed.right += shift;
    return FurHair{placed, POINT(from.x + shift, from.y), POINT(to.x + shift, to.y), std::max(TruncToInt(thick), 0),
                   varied};
}
