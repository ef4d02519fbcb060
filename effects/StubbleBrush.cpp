#include "effects/StubbleBrush.h"

#include <algorithm>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CStubbleBrush> gRegistrar;

// The cells of a tip that a dab sets, kept row by row as they are drawn
// column by column: row j's column offsets, increasing, are
// cells[j * side .. j * side + count[j]). Each cell is stored and counted
// only when set, without a branch: the draws are random, a branch on them
// would be mispredicted half the time.
struct TipCells {
    std::vector<int> cells;
    std::vector<int> count;
    int side = 0;

    void Reset(int tipSide)
    {
        side = tipSide;
        cells.resize(static_cast<size_t>(side) * side);
        count.assign(static_cast<size_t>(side), 0);
    }
    void Add(int i, int j, bool set)
    {
        cells[static_cast<size_t>(j) * side + count[j]] = i;
        count[j] += set ? 1 : 0;
    }
};

// Paints the tip's cells with its top-left cell at input pixel (left, top),
// each cell a scale x scale block, along the canvas's rows, clipped to the
// canvas: a dab near the border reaches outside it.
void PaintTipCells(const CDADC& filter, const TipCells& tip, int left, int top, int scale, const BYTE bgr[3])
{
    const int width = filter.Width();
    for (int j = 0; j < tip.side; ++j) {
        const int* cells = tip.cells.data() + static_cast<size_t>(j) * tip.side;
        const int y0 = std::max(scale * (top + j), 0);
        const int y1 = std::min(scale * (top + j + 1), filter.Height());
        for (int y = y0; y < y1; ++y) {
            BYTE* row = filter.Row(y);
            for (int k = 0; k < tip.count[j]; ++k) {
                const int x0 = std::max(scale * (left + cells[k]), 0);
                const int x1 = std::min(scale * (left + cells[k] + 1), width);
                for (BYTE* p = row + 3 * x0; p < row + 3 * x1; p += 3) {
                    p[0] = bgr[0];
                    p[1] = bgr[1];
                    p[2] = bgr[2];
                }
            }
        }
    }
}

}  // namespace

CStubbleBrush::CStubbleBrush()
{
    for (int i = 0; i < kPaletteSize; ++i)
        m_Colors[i] = CHsvColor(10.0 * i, 1.0, 1.0).GetColorRef();
}

void CStubbleBrush::SetGreyPalette()
{
    for (int i = 0; i < kPaletteSize; ++i) {
        const int g = i * 255 / (kPaletteSize - 1);
        m_Colors[i] = RGB(g, g, g);
    }
}

void CStubbleBrush::SetColorfulPalette()
{
    for (COLORREF& c : m_Colors)
        c = RandomColor();
}

void CStubbleBrush::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    if (RandomBool()) {
        m_Bkg.m_eImageType = CBkg::kImage;
    } else {
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.m_Geom = CBkg::kFlat;
        const int g = RandomInt(230, 255);
        m_Bkg.m_Col1 = RGB(g, g, g);
    }
    m_Colors[0] = RGB(255, 255, 255);
    m_Colors[1] = RGB(0, 0, 0);
    for (int i = 2; i < kPaletteSize; ++i)
        m_Colors[i] = RandomColor();
    m_WidthPcent = RandomReal(0.5, 1.0);
    m_iSolidity = RandomIntBetween(40, 70);
    m_iNumStrokes = RandomIntBetween(1500, 20000);
    m_eBrushType = GetRandomBrushType();
    // "Random" is offered in the dialog but never chosen here.
    do {
        m_eColSrc = GetRandomColSrc();
    } while (m_eColSrc == kRandom);
}

bool CStubbleBrush::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Getting turpentine ...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const int D = TruncToInt(PercentOfDiagonal(Accepted(&CStubbleBrush::m_WidthPcent), start.size));
    SetPercent(start.progress, 0, 5, 100, "Stubbling...");

    const int w = start.size.cx;
    const int h = start.size.cy;
    const int numStrokes = Accepted(&CStubbleBrush::m_iNumStrokes);
    for (int n = 0; n < numStrokes; ++n) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        Dab(*start.filter, start.scale, x, y, D, start.input->GetPixelClamped(x, y));
        SetPercent(start.progress, 5, 100, n * 100 / numStrokes);
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CStubbleBrush::Dab(CDADC& filter, int scale, int x, int y, int D, COLORREF c) const
{
    const int d = RandomInt(D, D * 4 / 3);
    const int r = d / 2;
    COLORREF colour = c;
    if (Accepted(&CStubbleBrush::m_eColSrc) == kRandom)
        colour = RandomColor();
    else if (Accepted(&CStubbleBrush::m_eColSrc) == kFromPalette)
        colour = FindNearestPaletteColor(m_Colors, kPaletteSize, c);
    const COLORREF f = RandomColorVariation(colour, 0.08);
    const BYTE bgr[3] = {GetBValue(f), GetGValue(f), GetRValue(f)};
    // RandomIntBetween(0, 100) < solidity, drawn as one raw number: the
    // draw is r * 101 / 32767 (r = 32767 counted as 32766), which stays below
    // the solidity exactly when r * 101 < solidity * 32767.
    const int threshold = Accepted(&CStubbleBrush::m_iSolidity) * kRandMax;
    const auto painted = [threshold] {
        int r = NextRandom();
        if (r == kRandMax)
            r = kRandMax - 1;
        return r * 101 < threshold;
    };

    // The draws go column by column across the tip, as they always have; the
    // cells are painted afterwards row by row, along the canvas's memory.
    const bool square = Accepted(&CStubbleBrush::m_eBrushType) == kSquareTip;
    thread_local TipCells tip;
    tip.Reset(square ? 2 * r : 2 * r + 1);
    if (square) {
        for (int i = 0; i < tip.side; ++i)
            for (int j = 0; j < tip.side; ++j)
                tip.Add(i, j, painted());
    } else {
        const int limit = d * d / 4;
        for (int i = -r; i <= r; ++i) {
            // The offsets of this column within the tip: |j| <= reach.
            int reach = r;
            while (reach >= 0 && i * i + reach * reach > limit)
                --reach;
            for (int j = -reach; j <= reach; ++j)
                tip.Add(i + r, j + r, painted());
        }
    }
    PaintTipCells(filter, tip, x - r, y - r, scale, bgr);
}
