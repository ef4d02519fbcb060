/*
 * Builds a tile mosaic split into spaces: space 0 is the whole picture and spaces 1 and up are
 * random polygons. Apply takes each space's three colours from the input, draws the polygon
 * outlines over the background, then fills the grid's tiles. A tile takes the blend ends of the
 * last polygon holding its centre, or those of space 0. A tile whose centre lies near an outline
 * is skipped, so the outline beneath shows. CParnasPoly keeps its vertices in 0..1 coordinates, so
 * one polygon serves the input, the canvas and the tile tests.
 */
#include "effects/Parnas.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Grids.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CParnas> gRegistrar;

// Every colour entry holds this until its space's colours are read, and keeps it where none is
// taken.
constexpr COLORREF kStartColour = RGB(120, 120, 0);

// The fewest tiles across a square grid lays out; presets may hold fewer.
constexpr int kFewestTiles = 4;

// Colour 2 becomes the candidate when it lies further from colour 1 than any
// before it.
void TakeIfFurther(COLORREF colours[3], COLORREF candidate, unsigned& greatest)
{
    // A candidate no further than the best so far never replaces, so identical colours leave
    // colours[2] as it was.
    const unsigned d = ColorDistance(candidate, colours[1]);
    if (d > greatest) {
        greatest = d;
        colours[2] = candidate;
    }
}

// Space 0, the rest of the picture: colours at random places.
void GetRestColors(COLORREF colours[3], const CDADC* input)
{
    const int w = input->Width();
    const int h = input->Height();
    const auto randomPixel = [&] {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        return input->GetPixelClamped(x, y);
    };
    // colours[0] and [1] are single random pixels; eleven more draws compete for colours[2], which
    // keeps the start colour if they all equal colours[1].
    colours[0] = randomPixel();
    colours[1] = randomPixel();
    unsigned greatest = 0;
    for (int i = 0; i < 11; ++i)
        TakeIfFurther(colours, randomPixel(), greatest);
}

}  // namespace

void CParnasPoly::MakeRandom()
{
    m_iNumVertices = RandomIntBetween(3, 4);
    for (int i = 0; i < m_iNumVertices; ++i) {
        const double x = RandomReal(0, 1);
        const double y = RandomReal(0, 1);
        m_Vertices[i] = CVec(x, y, 0);
    }
}

void CParnasPoly::Draw(CDC* dc, COLORREF colour, int penWidth, int width, int height) const
{
    // A polygon never made, such as space 0's slot, has no vertices and draws nothing.
    if (m_iNumVertices < 1)
        return;
    CPen pen(PS_SOLID, penWidth, colour);
    CPen* old = dc->SelectObject(&pen);
    const auto at = [&](int i) {
        // Coordinates scale to the given size and truncate; a vertex at 1.0 lands one pixel past
        // the edge.
        return POINT(static_cast<int>(m_Vertices[i].x * width), static_cast<int>(m_Vertices[i].y * height));
    };
    dc->MoveTo(at(0));
    for (int i = 1; i < m_iNumVertices; ++i)
        dc->LineTo(at(i));
    // Going back to vertex 0 closes the outline.
    dc->LineTo(at(0));
    dc->SelectObject(old);
}

bool CParnasPoly::IsPointInside(double x, double y) const
{
    return IsPointInPolygonXY(m_Vertices, m_iNumVertices, x, y);
}

double CParnasPoly::GetDistToEdge(double x, double y) const
{
    return DistanceToPolygonXY(m_Vertices, static_cast<unsigned>(m_iNumVertices), x, y);
}

void CParnasPoly::GetColors(COLORREF colours[3], const CDADC* input) const
{
    // With fewer than two vertices the colours stay as they were.
    if (m_iNumVertices < 2)
        return;
    const int w = input->Width();
    const int h = input->Height();
    // A vertex at 1.0 lies just past the picture: read clamped.
    const auto at = [&](const CVec& v) {
        return input->GetPixelClamped(static_cast<int>(v.x * w), static_cast<int>(v.y * h));
    };
    colours[0] = at(m_Vertices[0]);
    colours[1] = at(m_Vertices[1]);
    unsigned greatest = 0;
    CVec centroid(0, 0, 0);
    // The centroid is the mean of the vertices, summed in equal shares; vertex 0 gives only the
    // outline colour, while the later vertices and the centroid compete for colours[2].
    for (int i = 0; i < m_iNumVertices; ++i) {
        centroid.x += m_Vertices[i].x / m_iNumVertices;
        centroid.y += m_Vertices[i].y / m_iNumVertices;
        if (i >= 1)
            TakeIfFurther(colours, at(m_Vertices[i]), greatest);
    }
    TakeIfFurther(colours, at(centroid), greatest);
}

void CParnas::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_Bkg.Randomize(0.33, 0, 0);
    m_LineWidthPcent = RandomReal(0.1, 2);
    // Tiles at least six pixels wide: below 180 pixels the upper bound falls
    // under 30 and the lower one follows it.
    const int most = std::clamp(imageSize ? static_cast<int>(imageSize->cx / 6) : 100, kFewestTiles, 100);
    // A 900-pixel width gives most = 100 and 30..100 tiles; 120 pixels give exactly 20; no image
    // size gives 30..100.
    m_iNumXTiles = RandomIntBetween(std::min(30, most), most);
    // 2..4 spaces, so 1 to 3 polygons.
    m_iNumPolys = RandomIntBetween(2, 4);
}

bool CParnas::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const SIZE filterSize = start.filter->GetSize();
    const int spaces = Accepted(&CParnas::m_iNumPolys);

    // Slot 0 is never made: space 0 is the rest of the picture.
    CParnasPoly polys[kMaxSpaces];
    for (int i = 1; i < spaces; ++i)
        polys[i].MakeRandom();
    COLORREF colours[kMaxSpaces][3];
    for (auto& triple : colours)
        triple[0] = triple[1] = triple[2] = kStartColour;

    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Paul Klee...");
    DrawBackground(start.filter, start.input, m_Bkg);
    // With 1.05% of a 1000-pixel diagonal, 10, the pen is 5 wide.
    const int p = static_cast<int>(static_cast<unsigned>(PercentOfDiagonalInt(m_LineWidthPcent, filterSize)) / 2);
    CDC* dc = start.filter->m_pDC;
    for (int i = 0; i < spaces; ++i) {
        if (i == 0) {
            GetRestColors(colours[0], start.input);
        } else {
            polys[i].GetColors(colours[i], start.input);
            // Outlines go down before the tiles, which then cover all but the strips near the
            // edges.
            polys[i].Draw(dc, colours[i][0], p, filterSize.cx, filterSize.cy);
        }
        SetPercent(start.progress, 10, 20, i * 100 / spaces, "off to Parnassum...");
    }

    // At least 4 tiles across, since presets are accepted down to 1.
    const CSquareGrid grid(start.size, std::max(kFewestTiles, Accepted(&CParnas::m_iNumXTiles)));
    int tile[2];
    grid.GetTileSizeInts(tile);
    // Half the tile's diagonal over the picture's diagonal: 20 x 20 tiles on 800 x 600 give 14.1 /
    // 1000, about 0.014, compared with the edge distance in 0..1 coordinates.
    const double r = (std::sqrt(static_cast<double>(tile[0]) * tile[0] + static_cast<double>(tile[1]) * tile[1]) / 2) /
                     DiagonalLength(start.size);
    const int across = static_cast<int>(grid.GetNumXTiles());
    const int down = static_cast<int>(grid.GetNumYTiles());
    const BYTE* F = field.get();
    for (int j = 0; j < across; ++j) {
        for (int k = 0; k < down; ++k) {
            // Space 0's ends are the default; a containing polygon later in the list overrides an
            // earlier one.
            COLORREF A = colours[0][1];
            COLORREF B = colours[0][2];
            const POINT P = grid.GetCellCenterPoint(j, k);
            const double u = static_cast<double>(P.x) / w;
            const double v = static_cast<double>(P.y) / h;
            bool leftOut = false;
            for (int i = 1; i < spaces && !leftOut; ++i) {
                // A tile near any edge is skipped at once, even when an earlier polygon already
                // set its colours.
                if (polys[i].GetDistToEdge(u, v) <= r) {
                    leftOut = true;
                } else if (polys[i].IsPointInside(u, v)) {
                    A = colours[i][1];
                    B = colours[i][2];
                }
            }
            if (leftOut)
                continue;
            const int fx = std::clamp<int>(P.x, 0, w - 1);
            const int fy = std::clamp<int>(P.y, 0, h - 1);
            // Intensity 0..255 becomes the blend fraction between A and B.
            const COLORREF colour = MixColors(F[static_cast<size_t>(fy) * w + fx] / 255.0, A, B);
            const RECT cell = grid.GetCellRect(j, k, s);
            // Each tile is inset by s on every side to leave the gaps; a cell of 2 s or less draws
            // nothing.
            const int cw = cell.right - cell.left - 2 * s;
            const int ch = cell.bottom - cell.top - 2 * s;
            if (cw > 0 && ch > 0)
                dc->FillSolidRect(cell.left + s, cell.top + s, cw, ch, colour);
        }
        if (bAbort)
            break;
        // Progress is a share of across - 1, so the last column reaches 100; the divisor is held
        // at 1 for a single column.
        SetPercent(start.progress, 20, 100, j * 100 / std::max(1, across - 1));
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
