/*
 * Turns the input into flat palette rectangles. Apply lays a sampling grid over the input and a
 * drawing grid with the same tile count over the filter canvas, so cell (i, j) of each matches.
 * ClassifyColor picks each cell's colour from its centre pixel. Two join passes then pair off
 * same-coloured neighbours, and the draw pass paints every cell still marked for drawing.
 * AutoChooseFilterParams only sets the settings Apply reads; the join order is drawn anew on each
 * Apply.
 */
#include "effects/Mondrian.h"

#include <new>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CMondrian> gRegistrar;

constexpr COLORREF kDefaultColors[CMondrian::kNumColors] = {RGB(80, 80, 80), RGB(255, 255, 255), RGB(255, 0, 0),
                                                            RGB(255, 255, 0), RGB(0, 0, 255)};

// rect is the cell's area on the filter canvas, and merged marks a cell already in a pair. draw
// turns false for a pair's second cell, whose area the first cell's rect then covers.
struct MondrianCell {
    RECT rect = RECT(0, 0, 20, 20);
    COLORREF colour = RGB(0, 0, 0);
    bool merged = false;
    bool draw = true;
};

using Cells = std::vector<std::vector<MondrianCell>>;

// Joins the first cell with the second when both are free and of one
// colour. A cell already in a pair joins no other: taking it away from its
// pair would leave the pair's other cell undrawn.
void Join(MondrianCell& first, MondrianCell& second, bool across)
{
    if (first.merged || second.merged || first.colour != second.colour)
        return;
    if (across)
        first.rect.right = second.rect.right;
    else
        first.rect.bottom = second.rect.bottom;
    first.merged = second.merged = true;
    second.draw = false;
}

// Pairs cells left to right within each row. A paired cell joins no other, so a run of three
// same-coloured cells gives one pair and a free third: cells 0 and 1 join, 1 with 2 fails, and 2
// may still join cell 3.
void JoinCellsAcross(Cells& rows, int nx, int ny, int low, int high, ProgressValue* progress)
{
    for (int r = 0; r < ny; ++r) {
        for (int c = 0; c + 1 < nx; ++c)
            Join(rows[r][c], rows[r][c + 1], true);
        if (bAbort)
            return;
        SetPercent(progress, low, high, r * 100 / ny);
    }
}

void JoinCellsDown(Cells& rows, int nx, int ny, int low, int high, ProgressValue* progress)
{
    for (int r = 0; r + 1 < ny; ++r) {
        for (int c = 0; c < nx; ++c)
            Join(rows[r][c], rows[r + 1][c], false);
        if (bAbort)
            return;
        SetPercent(progress, low, high, r * 100 / ny);
    }
}

}  // namespace

COLORREF CMondrian::ClassifyColor(COLORREF colour) const
{
    CHsvColor hsv;
    hsv.SetFromRgb(colour);
    if (hsv.GetVal() < 0.1)
        return m_Colors[0];
    if (hsv.GetVal() > 0.9)
        return m_Colors[1];
    if (hsv.GetHue() < 120)
        return m_Colors[2];
    if (hsv.GetHue() < 240)
        return m_Colors[3];
    return m_Colors[4];
}

void CMondrian::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    // With no image size the picture counts as large. A side under 350 pixels caps the count at (8
    // + 100) / 2 = 54 tiles across.
    const bool small = imageSize && (imageSize->cx < 350 || imageSize->cy < 350);
    m_iNumXTiles = RandomIntBetween(kMinTiles, small ? (kMinTiles + kMaxTiles) / 2 : kMaxTiles);
    m_bOutline = RandomBool();
    // Half the time the fixed palette with a black outline; otherwise the outline and all five
    // colours are random.
    if (RandomBool()) {
        m_colOutline = RGB(0, 0, 0);
        for (int i = 0; i < kNumColors; ++i)
            m_Colors[i] = kDefaultColors[i];
    } else {
        m_colOutline = RandomColor();
        for (COLORREF& c : m_Colors)
            c = RandomColor();
    }
}

bool CMondrian::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Reading <De Stijl>...");
    const int across = Accepted(&CMondrian::m_iNumXTiles);
    // Sampling works in input pixels and drawing on the scaled filter canvas. The cell counts come
    // from the sampling grid.
    const CSquareGrid sampling(start.size, across);
    const CSquareGrid drawing(start.filter->GetSize(), across, start.scale);
    const int nx = static_cast<int>(sampling.GetNumXTiles());
    const int ny = static_cast<int>(sampling.GetNumYTiles());
    Cells rows;
    try {
        rows.assign(static_cast<size_t>(ny), std::vector<MondrianCell>(static_cast<size_t>(nx)));
    } catch (const std::bad_alloc&) {
        gLogger.Log(1, "Not enough memory for %d by %d Mondrian cells", nx, ny);
        bAbort = true;
        return false;
    }
    SetPercent(start.progress, 5, 10, 100);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const POINT p = sampling.GetCellCenterPoint(i, j);
            MondrianCell& cell = rows[j][i];
            cell.colour = ClassifyColor(start.input->GetPixelClamped(p.x, p.y));
            cell.rect = drawing.GetCellRect(i, j, 1);
        }
        SetPercent(start.progress, 10, 20, j * 100 / ny);
        // bAbort stays set after this break, so both join passes return at their first check and
        // the draw loop does not start.
        if (bAbort)
            break;
    }
    // The first pass settles most pairs: a 2 by 2 block of one colour becomes two wide pairs when
    // across runs first, two tall pairs when down runs first.
    if (RandomBool()) {
        JoinCellsAcross(rows, nx, ny, 20, 30, start.progress);
        JoinCellsDown(rows, nx, ny, 30, 50, start.progress);
    } else {
        JoinCellsDown(rows, nx, ny, 20, 30, start.progress);
        JoinCellsAcross(rows, nx, ny, 30, 50, start.progress);
    }

    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    for (int j = 0; j < ny && !bAbort; ++j) {
        for (const MondrianCell& cell : rows[j]) {
            if (!cell.draw)
                continue;
            const RECT& r = cell.rect;
            const int w = r.right - r.left;
            const int h = r.bottom - r.top;
            // A border as wide as the cell would paint it all in the border
            // colour (small previews showed a black picture): such cells are
            // filled only.
            const int penWidth = 2 * s;
            // At scale 1 the pen is 2 pixels, so a bordered cell must be wider and taller than 4
            // pixels.
            const bool bordered = m_bOutline && w > 2 * penWidth && h > 2 * penWidth;
            // A cell no larger than 2 by 2 gets only its top-left pixel on the canvas and nothing
            // in the vector output.
            if ((w > 2 || h > 2) && bordered) {
                CPen pen(PS_SOLID, penWidth, m_colOutline);
                CBrush brush(cell.colour);
                // The previous pen and brush are put back before these go out of scope, since GDI
                // objects must not be destroyed while selected.
                CPen* oldPen = dc->SelectObject(&pen);
                CBrush* oldBrush = dc->SelectObject(&brush);
                dc->Rectangle(&r);
                dc->SelectObject(oldBrush);
                dc->SelectObject(oldPen);
                ps->FillRect(&r, cell.colour);
                ps->StrokeRect(&r, m_colOutline);
            } else if (w > 2 || h > 2) {
                dc->FillSolidRect(r, cell.colour);
                ps->FillRect(&r, cell.colour);
            } else {
                dc->SetPixel(r.left, r.top, cell.colour);
            }
        }
        if (bAbort)
            break;
        SetPercent(start.progress, 50, 100, j * 100 / ny);
    }
    return !bAbort;
}
