/*
 * Paints a field of leaves with flowers on the light parts. Apply fills the canvas with a darkened
 * leaf colour. GrowLeaves then lays the leaves and Blossom the flowers, each petal and centre
 * coming from DrawFlower. All of them are recorded into a CFlowerBed, and the vector output is
 * written during that pass. Because all the random draws happen while recording, the recorded
 * pieces can afterwards be painted in bands of rows by RunInBands, and the canvas ends as if each
 * piece had been drawn in order.
 */
#include "effects/Flowers.h"

#include <algorithm>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/BandPaint.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Leaves.h"
#include "imaging/Bands.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/PolygonScan.h"
#include "platform/gdi/Region.h"

namespace {

const CFilterRegistrar<CFlowers> gRegistrar;

}  // namespace

// The leaves, petals and centre discs in drawing order, as the canvas's
// drawing calls would paint them one after another. Choosing them draws the
// random numbers; painting them draws none, so it runs in bands of rows.
class CFlowerBed {
public:
    // A closed polygon (the leaf shapes are), filled when the style says so,
    // outlined by its pen; its vector copy is written at once.
    void AddPolygon(CPsOp* ps, const CPolygon& polygon, const CPolyDrawStyle& style, const CVec& scale, double angle,
                    const CVec& position)
    {
        // A null context writes only the vector copy; the canvas pixels are painted later, by
        // PaintBand.
        DrawPolygonTransformed(nullptr, ps, polygon, style, scale, angle, position);
        CMatrix m;
        m.SetScaleRotateTranslate(scale, angle, position);
        Piece piece;
        piece.first = m_Points.size();
        // Points are stored in one shared array and each piece keeps its index there, so growth of
        // the array does not invalidate a piece.
        m_Points.resize(piece.first + polygon.GetNumVertices());
        POINT* points = m_Points.data() + piece.first;
        const unsigned n = MapPolygonPoints(polygon, m, points);
        piece.count = n;
        // Negative or fractional widths are truncated and floored at zero.
        piece.penWidth = std::max(TruncToInt(style.m_LineWidth), 0);
        piece.filled = style.m_bFill != 0;
        piece.fill = style.m_colFill;
        piece.line = style.m_colLine;
        // The bounds are widened by the pen width plus one so thick outlines are not culled. A
        // piece with no points keeps top 0 and bottom -1, and no band with a top at or above row 0
        // paints it.
        if (n > 0) {
            const auto [low, high] = std::minmax_element(points, points + n, [](POINT a, POINT b) { return a.y < b.y; });
            piece.top = low->y - piece.penWidth - 1;
            piece.bottom = high->y + piece.penWidth + 1;
        }
        m_Pieces.push_back(piece);
    }

    // Room for so many pieces of so many points, taken once.
    void Reserve(size_t pieces, size_t points)
    {
        // Reserving up front lets the arrays be filled without growing step by step while
        // thousands of pieces are added.
        m_Pieces.reserve(pieces);
        m_Points.reserve(points);
    }

    // An ellipse in one colour, outlined by a one-pixel pen of it.
    void AddDisc(const RECT& box, COLORREF colour)
    {
        Piece piece;
        piece.disc = true;
        piece.box = box;
        // min and max accept a box given with its corners either way round; the extra row covers
        // the one-pixel outline.
        piece.top = std::min(box.top, box.bottom) - 1;
        piece.bottom = std::max(box.top, box.bottom) + 1;
        piece.fill = colour;
        m_Pieces.push_back(piece);
    }

    // The pieces on rows firstRow .. endRow - 1 of the context's canvas.
    void PaintBand(const CDC& dc, int firstRow, int endRow) const
    {
        const gdi::Window window = ClipWindowOfRows(dc, firstRow, endRow);
        if (window.IsEmpty())
            return;
        const int fillMode = dc.GetPolyFillMode();
        thread_local gdi::SpanList runs;
        for (size_t i = 0; i < m_Pieces.size(); ++i) {
            // Now and then: a stop ends the band within a few hundred pieces.
            if (i % 256 == 0 && bAbort)
                return;
            const Piece& piece = m_Pieces[i];
            // Most pieces lie in other bands: passed over without a scan.
            if (piece.bottom < window.top || piece.top >= window.bottom)
                continue;
            runs.clear();
            if (piece.disc) {
                // Fill and boundary go into the same runs and are painted once in the disc colour.
                const gdi::BoxShape shape = gdi::MakeEllipseShape(gdi::NormalizedRect(piece.box));
                gdi::ScanBoxFill(shape, window, runs);
                gdi::ScanBoxBoundary(shape, window, runs);
                // PenMerges is read at each paint so it follows the context's current mix mode.
                PaintRunsInClip(dc, runs, piece.fill, PenMerges(dc));
                continue;
            }
            // As the context's Polygon: the fill, then the closed outline.
            const POINT* points = m_Points.data() + piece.first;
            const int n = static_cast<int>(piece.count);
            if (n < 2)
                continue;
            // The fill is painted and cleared before the outline is scanned, so the outline lies
            // over the fill in its own colour.
            if (piece.filled) {
                gdi::ScanPolygonRows(points, n, fillMode, window,
                                     [&](gdi::Int64 y, gdi::Int64 x0, gdi::Int64 x1) { runs.push_back({y, x0, x1}); });
                PaintRunsInClip(dc, runs, piece.fill, PenMerges(dc));
                runs.clear();
            }
            for (int k = 0; k < n; ++k) {
                const POINT a = points[k], b = points[(k + 1) % n];
                // Pens of zero or one pixel use the cosmetic one-pixel line. Wider pens sweep a
                // capsule of half the width along each edge, and zero-length edges are passed
                // over.
                if (piece.penWidth <= 1)
                    gdi::ScanCosmeticLine(a, b, window, runs);
                else if (a != b)
                    gdi::ScanCapsule({static_cast<double>(a.x), static_cast<double>(a.y)},
                                     {static_cast<double>(b.x), static_cast<double>(b.y)}, piece.penWidth / 2.0, window,
                                     runs);
            }
            PaintRunsInClip(dc, runs, piece.line, PenMerges(dc));
        }
    }

private:
    // A piece is either a disc (box, fill colour) or a polygon. A polygon has count points from
    // index first of m_Points, plus its pen width, fill flag and colours.
    struct Piece {
        bool disc = false;
        bool filled = false;
        size_t first = 0;
        unsigned count = 0;
        int penWidth = 0;
        COLORREF fill = 0;
        COLORREF line = 0;
        RECT box;
        // Rows beyond which the piece paints nothing.
        gdi::Int64 top = 0;
        gdi::Int64 bottom = -1;
    };
    std::vector<Piece> m_Pieces;
    std::vector<POINT> m_Points;
};

void CFlowers::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Leaves get a green-leaning colour: red and blue 0..64, green 64..128.
    const int leafRed = RandomInt(0, 64);
    const int leafGreen = RandomInt(64, 128);
    const int leafBlue = RandomInt(0, 64);
    m_colLeaves = RGB(leafRed, leafGreen, leafBlue);
    const int petalRed = RandomInt(100, 200);
    const int petalGreen = RandomInt(64, 200);
    const int petalBlue = RandomInt(64, 200);
    m_colPetals = RGB(petalRed, petalGreen, petalBlue);
    const int centreRed = RandomInt(100, 255);
    const int centreGreen = RandomInt(100, 255);
    const int centreBlue = RandomInt(100, 255);
    m_colCenter = RGB(centreRed, centreGreen, centreBlue);
    m_LeafLength = RandomReal(3.5, 6.0);
    m_LeafWidth = RandomReal(5.0, 50.0);
    m_PetalLength = RandomReal(1.0, 3.0);
    // The centre diameter never exceeds the petal length.
    m_CenDiam = RandomReal(0.25, m_PetalLength);
    m_Variability = RandomReal(0.375, 0.75);
    m_iNumFlowers = RandomInt(1250, 2500);
    m_iNumPetals = RandomInt(3, 15);
    // Flowers with three or four petals get wider petals so they still look full.
    m_PetalWidth = m_iNumPetals > 4 ? RandomReal(5.0, 50.0) : RandomReal(25.0, 50.0);
    const bool invert = RandomBool();
    if (hsv)
        hsv->m_bInvert = invert ? 1 : 0;
    m_iAreaPcent = RandomInt(1, 100);
    // Flowers take colours from the image only when it is not inverted.
    m_bFlowerColFromImage = RandomBool() && !invert;
}

bool CFlowers::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Planting...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100);
    CDADC* filter = start.filter;
    // The ground under the leaves is the leaf colour scaled by 0.5.
    filter->m_pDC->FillSolidRect(0, 0, filter->Width(), filter->Height(), ScaleColor(m_colLeaves, 0.5));

    const int s = filter->Width() / start.input->Width();
    const double D = DiagonalLength(filter->GetSize());
    CFlowerBed bed;
    // Flowers are grown only if all the leaves were laid without a stop and at least one flower is
    // asked for.
    if (GrowLeaves(args, field.get(), s, D, &bed) && Accepted(&CFlowers::m_iNumFlowers) > 0)
        Blossom(args, field.get(), s, D, &bed);
    // Painting is skipped after a stop, leaving only the ground colour.
    if (!bAbort)
        RunInBands(filter->Height(), [&](int first, int end) { bed.PaintBand(*filter->m_pDC, first, end); });
    SetStatusText("");
    return !bAbort;
}

bool CFlowers::GrowLeaves(CFilterArgs* args, const BYTE* field, int s, double D, CFlowerBed* bed)
{
    SetStatusText("Growing...");
    const CDADC* input = args->pdcIn;
    const SIZE size = input->GetSize();
    CDADC* filter = args->pdcFil;
    const std::unique_ptr<CPolygon> leaf = MakeLeafPolygon(0, 0.0);
    // Kept in range: a leaf of no length or width would divide the count
    // by zero.
    const double length = Accepted(&CFlowers::m_LeafLength) * D / 100.0;
    const double width = length * Accepted(&CFlowers::m_LeafWidth) / 100.0;
    const double base = RandomReal(0.0, kHalfTurn);
    // Canvas area over leaf area, times a random 2..3, then clamped. For 1000×800 with length 5%
    // and width 20%: D ≈ 1280.6, length ≈ 64.0, width ≈ 12.8, 800000 / 820 gives 975, and times
    // 2.5 gives 2437.
    int n = TruncToInt(static_cast<double>(filter->Width()) * filter->Height() / (length * width));
    n = TruncToInt(n * RandomReal(2.0, 3.0));
    n = std::clamp(n, kMinLeaves, kMaxLeaves);
    CPolyDrawStyle style;
    style.m_LineWidth = s;
    const CVec scale(length, width, 0.0);
    // The leaves, and the most petals and centres the flowers can have.
    const size_t mostPieces = static_cast<size_t>(n) + static_cast<size_t>(Accepted(&CFlowers::m_iNumFlowers)) *
                                                         (2 * Accepted(&CFlowers::m_iNumPetals) + 1);
    bed->Reserve(mostPieces, mostPieces * leaf->GetNumVertices());
    for (int count = 0; count < n;) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = GetForceFieldAt(field, x, y, &size);
        // Leaves turn with the intensity, by up to half of kHalfTurn at 255, around a per-run base
        // angle, with a jitter of a sixth of kHalfTurn either way.
        const double angle = v * kHalfTurn / 2.0 / 255.0 + base + RandomReal(-kHalfTurn / 6.0, kHalfTurn / 6.0);
        if (m_bFlowerColFromImage) {
            // The image colour is averaged half-and-half with the leaf colour, then fill and
            // outline are varied separately by 0.15.
            const COLORREF c = MixColors(0.5, input->GetPixelClamped(x, y), m_colLeaves);
            style.m_colFill = RandomColorVariation(c, 0.15);
            style.m_colLine = RandomColorVariation(c, 0.15);
        } else {
            style.m_colFill = RandomColorVariation(m_colLeaves, Accepted(&CFlowers::m_Variability));
            style.m_colLine = RandomColorVariation(m_colLeaves, Accepted(&CFlowers::m_Variability));
        }
        bed->AddPolygon(&args->psOp, *leaf, style, scale, angle, CVec(s * x, s * y, 0.0));
        if (bAbort)
            return false;
        ++count;
        SetPercent(args->piPercent, 10, 75, count * 100 / n);
    }
    return true;
}

bool CFlowers::Blossom(CFilterArgs* args, const BYTE* field, int s, double D, CFlowerBed* bed)
{
    SetStatusText("Blossoming...");
    const CDADC* input = args->pdcIn;
    const SIZE size = input->GetSize();
    // Flowers open only where the intensity reaches the level found for m_iAreaPcent.
    const int t = GetAutoMidToneLevel(static_cast<unsigned>(Accepted(&CFlowers::m_iAreaPcent)), field, &size);
    const std::unique_ptr<CPolygon> petal = MakeLeafPolygon(1, 0.5);
    const double length = Accepted(&CFlowers::m_PetalLength) * D / 100.0;
    const double width = length * Accepted(&CFlowers::m_PetalWidth) / 100.0;
    CPolyDrawStyle style;
    style.m_LineWidth = s;
    const int numFlowers = Accepted(&CFlowers::m_iNumFlowers);
    int count = 0;
    int tries = 0;
    while (!bAbort) {
        // Every point drawn counts as a try, kept or not, so a picture with few light points still
        // ends at kMaxFlowerTries.
        ++tries;
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = GetForceFieldAt(field, x, y, &size);
        if (v >= t) {
            COLORREF centre;
            if (m_bFlowerColFromImage) {
                const COLORREF p = input->GetPixelClamped(x, y);
                // Image colours are varied half as much as the preset colours.
                style.m_colFill = RandomColorVariation(p, Accepted(&CFlowers::m_Variability) / 2.0);
                style.m_colLine = RandomColorVariation(p, Accepted(&CFlowers::m_Variability) / 2.0);
                centre = RandomColorVariation(p, Accepted(&CFlowers::m_Variability) / 2.0);
            } else {
                style.m_colFill = RandomColorVariation(m_colPetals, Accepted(&CFlowers::m_Variability));
                style.m_colLine = RandomColorVariation(m_colPetals, Accepted(&CFlowers::m_Variability));
                centre = RandomColorVariation(m_colCenter, Accepted(&CFlowers::m_Variability));
            }
            // Half of m_CenDiam percent of the diagonal, scaled by a random 0.85..1.15.
            const double radius = Accepted(&CFlowers::m_CenDiam) * D / 100.0 / 2.0 * RandomReal(0.85, 1.15);
            DrawFlower(*petal, style, CVec(s * x, s * y, 0.0), CVec(length, width, 0.0), radius, centre, bed,
                       &args->psOp);
            ++count;
            SetPercent(args->piPercent, 75, 100, count * 100 / numFlowers);
        }
        if (count >= numFlowers || tries >= kMaxFlowerTries)
            break;
    }
    return !bAbort;
}

void CFlowers::DrawFlower(const CPolygon& petal, const CPolyDrawStyle& style, const CVec& position, const CVec& size,
                          double radius, COLORREF centre, CFlowerBed* bed, CPsOp* ps) const
{
    // The petal count grows by up to the variability: 6 petals with a draw of 0.4 give 6 × 1.4 =
    // 8.4, truncated to 8.
    const int petals = TruncToInt(Accepted(&CFlowers::m_iNumPetals) * (1.0 + RandomReal(0.0, Accepted(&CFlowers::m_Variability))));
    const double phase = RandomReal(0.0, kHalfTurn / 2.0);
    for (int i = 0; i < petals; ++i)
        bed->AddPolygon(ps, petal, style, size, i * kFullTurn / petals + phase, position);
    // The centre is added after the petals so it paints over them.
    bed->AddDisc(RECT(TruncToInt(position.x - radius), TruncToInt(position.y - radius), TruncToInt(position.x + radius),
                      TruncToInt(position.y + radius)),
                 centre);
    // The centre disc is written to the vector output here, since AddDisc writes none.
    ps->SetColor(centre);
    ps->FillCircle(position.x, position.y, radius);
}
