/*
 * Paints a grid of identical planets over a background fill and then shades each one into a phase.
 * Two CSquareGrids with the same count across pair an input cell with a canvas cell by index: the
 * sampling grid reads the intensity field, and the drawing grid places the art. All planets are
 * blitted from one tile-sized bitmap, so the textured version's random bands and craters repeat in
 * every cell. Shadows go on afterwards, clipping and repainting part of each cell in the
 * background colour, while SolidTools keeps each pen and brush selection paired with its restore.
 */
#include "effects/Phases.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CPhases> gRegistrar;

// Selects a solid one-pixel pen and a solid brush of the colours and puts
// the previous ones back when it ends.
class SolidTools {
public:
    SolidTools(CDC* dc, COLORREF pen, COLORREF brush) : m_pDC(dc), m_Pen(PS_SOLID, 1, pen), m_Brush(brush)
    {
        m_pOldPen = dc->SelectObject(&m_Pen);
        m_pOldBrush = dc->SelectObject(&m_Brush);
    }
    ~SolidTools()
    {
        m_pDC->SelectObject(m_pOldPen);
        m_pDC->SelectObject(m_pOldBrush);
    }
    // Copying is blocked: two copies would each put back the old pen and brush.
    SolidTools(const SolidTools&) = delete;
    SolidTools& operator=(const SolidTools&) = delete;

private:
    CDC* m_pDC;
    CPen m_Pen;
    CBrush m_Brush;
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
};

}  // namespace

void CPhases::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    const COLORREF solid = RandomColor();
    m_colSolid = ScaleColor(solid, 3.0);
    m_colDetail = ScaleColor(m_colSolid, 0.75);
    const COLORREF back = RandomColor();
    m_colBack = ScaleColor(back, 0.2);
    m_iNumXTiles = RandomInt(38, kMaxTiles);
    // Very narrow tiles fall back to the minimum count: a 600-pixel-wide picture with 38 tiles
    // gives 15 pixels per tile, under 20, so 16 tiles are used.
    if (imageSize && imageSize->cx / m_iNumXTiles < 20)
        m_iNumXTiles = kMinTiles;
    m_iPlanetOccuPcent = RandomInt(kMinOccu, kMaxOccu);
    m_bTextured = RandomBool();
}

bool CPhases::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Pointing telescope...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100);
    CDC* dc = start.filter->m_pDC;
    const SIZE canvas = start.filter->GetSize();
    dc->FillSolidRect(0, 0, canvas.cx, canvas.cy, m_colBack);
    SetStatusText("Phasing...");
    const int across = Accepted(&CPhases::m_iNumXTiles);
    const CSquareGrid sampling(start.size, across);
    const CSquareGrid drawing(canvas, across, start.scale);
    int tile[2];
    drawing.GetTileSizeInts(tile);
    // Planet radius comes from the occupancy share of the tile width: a 40-pixel tile at 70 gives
    // 28, so r = 14.
    const int r = (Accepted(&CPhases::m_iPlanetOccuPcent) * tile[0] / 100) / 2;
    DrawPhasePlanets(dc, drawing, r, start.progress);
    SetStatusText("Fayzing...");
    DrawPhaseShadows(dc, sampling, drawing, field.get(), start.size, r, start.progress);
    SetStatusText("");
    return !bAbort;
}

void CPhases::DrawPhasePlanets(CDC* dc, const CSquareGrid& grid, int r, ProgressValue* progress) const
{
    int tile[2];
    grid.GetTileSizeInts(tile);
    const int tw = tile[0];
    const int th = tile[1];
    CBitmap bitmap;
    // On any failure here the canvas keeps just the background, and Apply still goes on to the
    // shadows.
    if (!bitmap.CreateCompatibleBitmap(dc, tw, th)) {
        MsgBox("Could not create bitmap for Phases");
        return;
    }
    CDC planetDC;
    if (!planetDC.CreateCompatibleDC(dc))
        return;
    CBitmap* oldBitmap = planetDC.SelectObject(&bitmap);
    if (!oldBitmap)
        return;
    planetDC.FillSolidRect(0, 0, tw, th, m_colBack);
    const POINT centre(tw / 2, th / 2);
    const RECT planet(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    if (m_bTextured)
        DrawTexturedPlanet(&planetDC, planet);
    else
        DrawSolidPlanet(&planetDC, planet);
    const int nx = static_cast<int>(grid.GetNumXTiles());
    const int ny = static_cast<int>(grid.GetNumYTiles());
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const RECT cell = grid.GetCellRect(i, j, 1);
            dc->BitBlt(cell.left, cell.top, tw, th, &planetDC, 0, 0, SRCCOPY);
        }
        if (bAbort)
            break;
        SetPercent(progress, 10, 30, i * 100 / nx);
    }
    // The old bitmap is put back before bitmap and planetDC are destroyed at the end of scope.
    planetDC.SelectObject(oldBitmap);
}

void CPhases::DrawSolidPlanet(CDC* dc, const RECT& planet) const
{
    const SolidTools tools(dc, m_colSolid, m_colSolid);
    dc->Ellipse(&planet);
}

void CPhases::DrawTexturedPlanet(CDC* dc, const RECT& planet) const
{
    CRgn clip;
    // Clipping to the disc keeps the square fill, the bands and the craters inside the planet; the
    // clip is cleared at the end.
    clip.CreateEllipticRgnIndirect(&planet);
    dc->SelectClipRgn(&clip);
    dc->FillSolidRect(planet, m_colSolid);
    const SolidTools tools(dc, m_colDetail, m_colDetail);
    const int D = planet.right - planet.left;
    // Band half-width R is 1/15 to 1/2 of the diameter, and its half-height is a fifth to a
    // fifteenth of R, each at least 1. A diameter of 30 with R 10 and a divisor of 7 gives ry 1, a
    // thin streak.
    int R = RandomInt(D / 15, D / 2);
    R = std::max(R, 1);
    int ry = R / RandomInt(5, 15);
    ry = std::max(ry, 1);
    const int bands = RandomInt(1, 6);
    for (int k = 0; k < bands; ++k) {
        const int y = RandomInt(planet.top, planet.bottom);
        const int x = RandomInt(planet.left, planet.right);
        dc->Ellipse(x - R, y - ry, x + R, y + ry);
    }
    const int e = std::max(D / 15, 1);
    const int craters = RandomInt(5, 20);
    for (int k = 0; k < craters; ++k) {
        const int x = RandomInt(planet.left, planet.right);
        const int y = RandomInt(planet.top, planet.bottom);
        dc->Ellipse(x - e, y - e, x + e, y + e);
    }
    dc->SelectClipRgn(nullptr);
}

void CPhases::DrawPhaseShadows(CDC* dc, const CSquareGrid& sampling, const CSquareGrid& drawing, const BYTE* field,
                               const SIZE& fieldSize, int r, ProgressValue* progress) const
{
    const SolidTools tools(dc, m_colBack, m_colBack);
    const int rows = static_cast<int>(drawing.GetNumYTiles());
    const int columns = static_cast<int>(drawing.GetNumXTiles());
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const POINT c = sampling.GetCellCenterPoint(j, i);
            const int a = GetForceFieldAt(field, c.x, c.y, &fieldSize);
            DrawPhaseShadow(dc, drawing.GetCellRect(j, i, 1), a, r);
        }
        if (bAbort)
            break;
        SetPercent(progress, 35, 100, i * 100 / rows);
    }
}

void CPhases::DrawPhaseShadow(CDC* dc, const RECT& cell, int a, int r) const
{
    const int c = (cell.left + cell.right) / 2;
    const int d = (cell.top + cell.bottom) / 2;
    CRgn shadow;
    // The base shadow is the right half of the cell from the centre line c, which is exactly the
    // shadow at a = 127.
    if (!shadow.CreateRectRgn(c, cell.top, cell.right + 4, cell.bottom))
        return;
    int type = SIMPLEREGION;
    if (a != 127) {
        // The ellipse half-width grows with the distance from 127. With r = 14, a = 200 gives 14 *
        // 73 / 127 + 1 = 9, and a = 0 gives r + 1, wide enough to cover the whole disc.
        const int w = r * (a < 127 ? 127 - a : a - 127) / 127 + 1;
        CRgn ellipse;
        if (!ellipse.CreateEllipticRgn(c - w, d - r, c + w, d + r))
            return;
        if (a < 127) {
            // Adding the ellipse spreads the shadow into the left half; at a = 0 the whole disc is
            // dark.
            type = shadow.CombineRgn(&shadow, &ellipse, RGN_OR);
        } else {
            CRgn half;
            // A fresh copy of the right-half rectangle, needed because shadow itself is changed by
            // the XOR.
            half.CreateRectRgn(c, cell.top, cell.right + 4, cell.bottom);
            shadow.CombineRgn(&shadow, &ellipse, RGN_XOR);
            // XOR then AND leaves the right half minus the ellipse, so the lit part reaches past
            // the centre line. At a = 255 the ellipse covers the disc's whole right half.
            type = shadow.CombineRgn(&shadow, &half, RGN_AND);
        }
    }
    if (type == NULLREGION || type == RGN_ERROR)
        return;
    dc->SelectClipRgn(&shadow);
    // The fill covers the whole cell, but the clip limits it to the shadow region.
    dc->FillSolidRect(cell, m_colBack);
    dc->SelectClipRgn(nullptr);
}
