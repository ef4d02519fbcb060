#include "effects/TextPrint.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/BandPaint.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/Phrases.h"
#include "engine/helpers/SavedDcState.h"
#include "engine/helpers/TextFont.h"
#include "imaging/Bands.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/TextEngine.h"

namespace {

const CFilterRegistrar<CTextPrint> gRegistrar;

constexpr const char* kDefaultPhrase = "Double click to change this phrase.";

// A tile's letters: its reference point (centre of the cell's top), where
// in the phrase they start, how many and their colour.
struct PrintedTile {
    POINT at;
    int first;
    int count;
    COLORREF colour;
};

// The tiles' letters, in order, on rows firstRow .. endRow - 1 of the
// context's canvas, as its TextOut prints them (transparent, centred on the
// top of the cell); a letter's glyphs lie within a cell's height of its
// cell. Tiles come a grid row at a time (rowStarts: where each begins), so
// rows of tiles outside the band are passed over at once.
void PrintBand(const CDC& dc, const LOGFONT& font, const char* phrase, int length,
               const std::vector<PrintedTile>& tiles, const std::vector<size_t>& rowStarts, int cell, int firstRow,
               int endRow)
{
    const gdi::Window window = ClipWindowOfRows(dc, firstRow, endRow);
    if (window.IsEmpty())
        return;
    thread_local gdi::SpanList runs;
    for (size_t row = 0; row + 1 < rowStarts.size() && !bAbort; ++row) {
        const size_t begin = rowStarts[row], end = rowStarts[row + 1];
        if (begin == end)
            continue;
        const gdi::Int64 y = tiles[begin].at.y;
        if (y + 2 * cell < window.top || y - cell >= window.bottom)
            continue;
        for (size_t i = begin; i < end; ++i) {
            const PrintedTile& tile = tiles[i];
            runs.clear();
            for (int k = 0, position = tile.first; k < tile.count; ++k) {
                gdi::ScanTextGlyphs(font, TA_CENTER | TA_TOP, tile.at.x, tile.at.y, phrase + position, 1, window, runs);
                // One colour: the letters of a tile are painted together.
                if (++position == length)
                    position = 0;
            }
            PaintRunsInClip(dc, runs, tile.colour, false);
        }
    }
}

}  // namespace

CTextPrint::CTextPrint()
{
    std::snprintf(m_szPhrase, sizeof m_szPhrase, "%s", kDefaultPhrase);
    std::snprintf(m_FaceName, sizeof m_FaceName, "%s", "Arial");
}

void CTextPrint::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_Bkg.Randomize(0.25, 10, 45);
    const bool paperIsImage = m_Bkg.m_eImageType == CBkg::kImage;
    if (paperIsImage)
        m_eColoringType = kSolidOvertype;
    else
        m_eColoringType = RandomInt(0, 100) < 75 ? kImageColors : kSolidOvertype;
    if (m_eColoringType == kImageColors || paperIsImage) {
        m_colFore = RandomColor();
    } else if (RandomBool()) {
        RandomColorPair(&m_colFore, &m_Bkg.m_Col1);
        m_colFore = ScaleColor(m_colFore, 3.0);
        m_Bkg.m_Col1 = ScaleColor(m_Bkg.m_Col1, 0.5);
    } else {
        m_colFore = RGB(0, 0, 0);
        m_Bkg.m_Col1 = RGB(255, 255, 255);
    }
    const int width = imageSize ? imageSize->cx : 0;
    m_iNumXTiles = width < 450 ? RandomInt(10, 11) : RandomInt(10, 500);
    std::snprintf(m_szPhrase, sizeof m_szPhrase, "%s", GetRandomPhrase());
}

bool CTextPrint::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Composing...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Looking for some ink...");
    CDADC* filter = start.filter;
    DrawBackground(filter, start.input, m_Bkg);
    SetStatusText("Compositing...");

    // An empty phrase has no letter to print: the paper alone.
    const int length = static_cast<int>(std::strlen(m_szPhrase));
    if (length == 0) {
        SetStatusText("");
        return !bAbort;
    }

    // A count from code outside the range would give no font height.
    const int across = Accepted(&CTextPrint::m_iNumXTiles);
    const CSquareGrid inputGrid(start.size, across);
    const CSquareGrid filterGrid(filter->GetSize(), across, start.scale);
    const int columns = static_cast<int>(inputGrid.GetNumXTiles());
    const int fw = filter->Width();
    const int height = start.scale == 1 ? fw * 4 / (columns * 3) : fw * 3 / (columns * 2);

    CDC* dc = filter->m_pDC;
    const CSavedDcState saved(dc);
    const CSelectedFont font(dc, TextFontDescription(height, 0, m_iCharSet & 0xFF, m_FaceName));
    if (!font)
        return false;
    const int cell = dc->GetTextExtent("O", 1).cy;
    const int half = cell / 2;
    dc->SetTextColor(m_colFore);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_CENTER | TA_TOP);

    const BYTE* map = field.get();
    const int rows = static_cast<int>(inputGrid.GetNumYTiles());
    int position = 0;
    // The tiles are laid out in order, then printed in bands of rows (no
    // random numbers are drawn here).
    std::vector<PrintedTile> tiles;
    tiles.reserve(static_cast<size_t>(rows) * columns);
    std::vector<size_t> rowStarts;
    rowStarts.reserve(static_cast<size_t>(rows) + 1);
    COLORREF colour = m_colFore;
    for (int i = 0; i < rows; ++i) {
        rowStarts.push_back(tiles.size());
        for (int j = 0; j < columns; ++j) {
            const POINT p = inputGrid.GetCellCenterPoint(j, i);
            POINT q = filterGrid.GetCellCenterPoint(j, i);
            q.y -= half;
            int count = 1;
            if (m_eColoringType == kImageColors)
                colour = ScaleColor(start.input->m_pDC->GetPixel(p.x, p.y), 1.5);
            else
                count = (255 - map[static_cast<size_t>(p.y) * start.size.cx + p.x]) * 10 / 255 + 1;
            tiles.push_back({q, position, count, colour});
            position = (position + count) % length;
        }
        SetPercent(start.progress, 10, 40, static_cast<int>(static_cast<unsigned>(i) * 100u / rows));
        if (bAbort)
            break;
    }
    rowStarts.push_back(tiles.size());
    if (!bAbort) {
        const LOGFONT& description = font.Description();
        RunInBands(
            filter->Height(),
            [&](int first, int end) {
                PrintBand(*dc, description, m_szPhrase, length, tiles, rowStarts, cell, first, end);
            },
            {start.progress, 40, 100});
    }
    SetStatusText("");
    return !bAbort;
}
