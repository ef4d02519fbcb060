/*
 * Draws the picture as a scrambled tile puzzle. Two square grids with the same tile count across
 * cover the input and the scaled output. A permutation of tile indices starts as the identity and
 * is mixed by random swaps; the input tile at k is then copied with StretchBlt to output cell
 * p[k]. Each tile can also carry its home index and a bevel. Apply sets the DC's text colour,
 * background mode, font and stretch mode before drawing and puts them back afterwards.
 */
#include "effects/NumPuzz.h"

#include <cstdio>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CNumPuzz> gRegistrar;

// An Arial font a third of the tile height, made and selected; null (after
// the log entry) when it cannot be made.
std::unique_ptr<CFont> CreateNumberFont(CDC* dc, int tileHeight, CFont** previous)
{
    // The height is a third of the tile height at weight 400. On failure nothing is selected and
    // null returns; otherwise the old font goes to *previous, for the caller to restore while the
    // returned font still lives.
    LOGFONT description;
    description.lfHeight = tileHeight / 3;
    description.lfWeight = 400;
    std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "%s", "Arial");
    auto font = std::make_unique<CFont>();
    if (!font->CreateFontIndirect(&description)) {
        gLogger.Log(1, "Could not create font indirect\n");
        return nullptr;
    }
    *previous = dc->SelectObject(font.get());
    return font;
}

// The home number centred on the point.
void DrawTileNumber(CDC* dc, const int* centre, int k)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", k);
    const SIZE extent = dc->GetTextExtent(text);
    // Subtracting half the text extent centres the number on the point.
    dc->TextOut(centre[0] - extent.cx / 2, centre[1] - extent.cy / 2, text);
}

}  // namespace

void CNumPuzz::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_bNumbered = RandomBool();
    m_bBevelled = RandomBool();
    m_iNumXTiles = RandomIntBetween(9, kMaxTiles);
    m_ScramblePower = RandomReal(50.0, 100.0);
    m_colTiles = RandomColor();
    m_colNumbers = RandomColor();
}

bool CNumPuzz::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Scrambling tiles...");
    const int across = Accepted(&CNumPuzz::m_iNumXTiles);
    const CSquareGrid gridA(start.size, across);
    const CSquareGrid gridB(start.filter->GetSize(), across, start.scale);
    int dst[2];
    int src[2];
    gridB.GetTileSizeInts(dst);
    gridA.GetTileSizeInts(src);
    if (!m_bBevelled) {
        // Without bevels each output tile is s pixels wider and taller than its cell, so it
        // overlaps its right and lower neighbours.
        dst[0] += s;
        dst[1] += s;
    }
    const int nx = static_cast<int>(gridA.GetNumXTiles());
    const int ny = static_cast<int>(gridA.GetNumYTiles());
    const int n = nx * ny;
    std::vector<int> p(static_cast<size_t>(n));
    std::iota(p.begin(), p.end(), 0);
    // The swap count is the power as a percent of the tile count; 108 tiles at 50 give 54 swaps. A
    // swap with a == b changes nothing.
    const int swaps = TruncToInt(n * Accepted(&CNumPuzz::m_ScramblePower)) / 100;
    for (int k = 0; k < swaps; ++k) {
        const int a = RandomIntBetween(0, n - 1);
        const int b = RandomIntBetween(0, n - 1);
        std::swap(p[a], p[b]);
    }
    SetPercent(start.progress, 0, 10, 100, "Scrambled tiles...");

    CDC* dc = start.filter->m_pDC;
    const COLORREF oldText = dc->SetTextColor(m_colNumbers);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    CFont* oldFont = nullptr;
    std::unique_ptr<CFont> font;
    if (m_bNumbered) {
        SetPercent(start.progress, 0, 20, 100, "Preparing letters...");
        font = CreateNumberFont(dc, dst[1], &oldFont);
        // Font failure aborts; only the text colour and mode were changed so far, so only those
        // are restored.
        if (!font) {
            bAbort = 1;
            dc->SetTextColor(oldText);
            dc->SetBkMode(oldMode);
            return false;
        }
    }
    const int oldStretch = dc->SetStretchBltMode(COLORONCOLOR);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int k = j * nx + i;
            // q is the output cell; with nx 10, p[k] = 23 puts tile k at column 3, row 2, labelled
            // k so the label shows where the tile belongs.
            const int q = p[k];
            const int col = q % nx;
            const int row = q / nx;
            const RECT from = gridA.GetCellRect(i, j, 1);
            const RECT to = gridB.GetCellRect(col, row, 1);
            dc->StretchBlt(to.left, to.top, dst[0], dst[1], start.input->m_pDC, from.left, from.top, src[0], src[1],
                           SRCCOPY);
            if (m_bNumbered) {
                int centre[2];
                gridB.GetCellCenterInts(col, row, centre);
                DrawTileNumber(dc, centre, k);
            }
            if (m_bBevelled)
                DrawTileBevel(dc, to, s);
        }
        SetPercent(start.progress, 20, 100, j * 100 / ny);
        if (bAbort)
            break;
    }
    SetStatusText("");
    // The old font goes back before the return, because font is destroyed when the function
    // returns.
    if (font)
        dc->SelectObject(oldFont);
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldMode);
    dc->SetStretchBltMode(oldStretch);
    return !bAbort;
}

void CNumPuzz::DrawTileBevel(CDC* dc, const RECT& r, int s) const
{
    // Both pens are 2 * s wide. The tile colour draws left and top, the colour scaled by 0.666
    // draws right and bottom, and then the previous pen is restored.
    CPen light(PS_SOLID, 2 * s, m_colTiles);
    CPen dark(PS_SOLID, 2 * s, ScaleColor(m_colTiles, 0.666));
    CPen* old = dc->SelectObject(&light);
    dc->MoveTo(r.left, r.bottom);
    dc->LineTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->SelectObject(&dark);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    dc->SelectObject(old);
}
