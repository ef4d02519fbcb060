/*
 * Builds a patchwork in the top-left quarter of the canvas and mirrors it into the other three
 * quarters. For each cell of an nx by ny grid over the quarter, CQuarterBlock picks two distinct
 * random cells of a 2nx by 2ny grid over the whole input. DrawSubBlock stretches the first piece
 * into the cell and lays the second over it outside a shape chosen by the cell's type. The
 * sub-block type names sit in a ValueTable, for lookup by value or by text.
 */
#include "effects/ImageChaos.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CImageChaos> gRegistrar;

// The order matches the eSubBlockType values 0 to 4.
const char* const kSubBlockTypeTexts[] = {"Mixed", "Rising Triangles", "Falling Triangles", "Rectangles",
                                          "Ellipses"};

// A free cell of the input grid, marked used; index 0 unmarked when stopped
// while searching.
int TakeFreeCell(std::vector<bool>& used)
{
    const int count = static_cast<int>(used.size());
    for (;;) {
        const int index = RandomIntBetween(0, count - 1);
        if (!used[static_cast<size_t>(index)]) {
            used[static_cast<size_t>(index)] = true;
            return index;
        }
        if (bAbort)
            return 0;
    }
}

}  // namespace

const ValueTable kSubBlockTypeTable = {kSubBlockTypeTexts,
                                       5,
                                       "GetSubBlockTypeDesc could not match type%d\n",
                                       "GetSubBlockTypeFromDesc(%s) could not match\n",
                                       "Could not get string selection",
                                       0,
                                       false};

const char* GetSubBlockTypeDesc(int type) { return TableDesc(kSubBlockTypeTable, type); }
int GetSubBlockTypeFromDesc(const char* text) { return TableFromDesc(kSubBlockTypeTable, text); }

CQuarterBlock::CQuarterBlock(const CImageChaos* settings, const SIZE* imageSize)
{
    // As unsigned, a negative count also exceeds 10 and falls back to 2 by 2. A grid of 10 by 10
    // fills kMaxBlocks exactly.
    unsigned nx = static_cast<unsigned>(settings->m_iNumXTiles);
    unsigned ny = static_cast<unsigned>(settings->m_iNumYTiles);
    if (nx > 10 || ny > 10) {
        gLogger.Log(1, "CQuarterBlock (%d,%d)constructor, too many sub blocks\n", settings->m_iNumXTiles,
                    settings->m_iNumYTiles);
        nx = ny = 2;
    }
    const unsigned w = static_cast<unsigned>(imageSize->cx);
    const unsigned h = static_cast<unsigned>(imageSize->cy);
    const unsigned qw = w / 2;
    const unsigned qh = h / 2;
    std::vector<bool> used(4 * nx * ny, false);
    // Input grid cells are about the size of the quarter's cells. With nx = 3 there are 6 columns,
    // so index 14 is column 2, row 2.
    const auto gridCell = [&](int index) {
        const unsigned column = static_cast<unsigned>(index) % (2 * nx);
        const unsigned row = static_cast<unsigned>(index) / (2 * nx);
        return RECT(static_cast<int>(column * w / (2 * nx)), static_cast<int>(row * h / (2 * ny)),
                    static_cast<int>((column + 1) * w / (2 * nx)), static_cast<int>((row + 1) * h / (2 * ny)));
    };
    for (unsigned j = 0; j < nx && !bAbort; ++j) {
        for (unsigned k = 0; k < ny; ++k) {
            CSubBlock& b = m_Blocks[m_iNumBlocks];
            b.m_rcDest = RECT(static_cast<int>(j * qw / nx), static_cast<int>(k * qh / ny),
                              static_cast<int>((j + 1) * qw / nx), static_cast<int>((k + 1) * qh / ny));
            b.m_rcBase = gridCell(TakeFreeCell(used));
            b.m_rcOverlay = gridCell(TakeFreeCell(used));
            b.m_eType = settings->m_eSubType;
            if (b.m_eType == SUBBLOCK_MIXED) {
                const int pick = RandomIntBetween(0, 3);
                // Pick 0 becomes ellipses, so a mixed cell always gets one of the four drawn
                // shapes and is never mixed again.
                b.m_eType = pick == 0 ? SUBBLOCK_ELLIPSES : pick;
            }
            // Only cells filled before an abort are counted, so GetNumSubBlocks covers just those.
            ++m_iNumBlocks;
            if (bAbort)
                break;
        }
    }
}

void CQuarterBlock::GetSubBlockAt(CSubBlock* out, unsigned index) const
{
    if (index >= static_cast<unsigned>(m_iNumBlocks)) {
        gLogger.Log(1, "GetSubBlockAt (%d):Range error, max is %d\n", static_cast<int>(index), m_iNumBlocks - 1);
        index = 0;
    }
    *out = m_Blocks[index];
}

void DrawSubBlock(CDC* dest, const CSubBlock* block, CDC* source, int s)
{
    const RECT& d = block->m_rcDest;
    const int dw = d.right - d.left;
    const int dh = d.bottom - d.top;
    // A picture too small for its cells leaves some of no size.
    if (dw <= 0 || dh <= 0)
        return;
    const POINT origin(s * d.left, s * d.top);
    const SIZE destSize(s * dw, s * dh);
    // The base piece is read at the cell's input size from its grid corner and stretched s times.
    dest->StretchBlt(origin.x, origin.y, destSize.cx, destSize.cy, source, block->m_rcBase.left,
                     block->m_rcBase.top, dw, dh, SRCCOPY);
    ScopedMaskDC mask(destSize);
    if (!mask) {
        gLogger.Log(1, "Create1bppDC failed in OBSB");
        return;
    }
    const int W = destSize.cx;
    const int H = destSize.cy;
    mask->FillSolidRect(0, 0, W, H, RGB(0, 0, 0));
    CGdiObject* oldBrush = mask->SelectStockObject(WHITE_BRUSH);
    switch (block->m_eType) {
    case SUBBLOCK_RISING_TRIANGLES: {
        // Rising fills the lower-right half of the cell, and falling the lower-left half.
        const POINT t[3] = {POINT(0, static_cast<short>(H)), POINT(static_cast<short>(W), 0),
                            POINT(static_cast<short>(W), static_cast<short>(H))};
        mask->Polygon(t, 3);
        break;
    }
    case SUBBLOCK_FALLING_TRIANGLES: {
        const POINT t[3] = {POINT(0, 0), POINT(static_cast<short>(W), static_cast<short>(H)),
                            POINT(0, static_cast<short>(H))};
        mask->Polygon(t, 3);
        break;
    }
    case SUBBLOCK_RECTANGLES:
        // Inset by a fifth on each side: W = 100 keeps 20 to 80.
        mask->Rectangle(W / 5, H / 5, W - W / 5, H - H / 5);
        break;
    // Covers ellipses and any unlisted type.
    default:
        mask->Ellipse(0, 0, W, H);
        break;
    }
    mask->SelectObject(oldBrush);
    const POINT overlay(block->m_rcOverlay.left, block->m_rcOverlay.top);
    const SIZE pieceSize(dw, dh);
    StretchTransparentBlit(dest, &origin, &destSize, source, &overlay, &pieceSize, mask.get());
}

void CImageChaos::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumXTiles = RandomIntBetween(2, 5);
    m_iNumYTiles = RandomIntBetween(2, 5);
    m_eSubType = SUBBLOCK_MIXED;
}

bool CImageChaos::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    CDC* dest = start.filter->m_pDC;
    const SIZE filterSize = start.filter->GetSize();
    // Below 2 pixels on a side, the quarter would be 0 wide or 0 high.
    if (start.size.cx < 2 || start.size.cy < 2) {
        // No quarter to fill and no half to mirror: the picture stays as it is.
        dest->StretchBlt(0, 0, filterSize.cx, filterSize.cy, start.input->m_pDC, 0, 0, start.size.cx, start.size.cy,
                         SRCCOPY);
        SetPercent(start.progress, 0, 100, 101, "");
        return !bAbort;
    }
    SetPercent(start.progress, 0, 5, 100, "I feel funny...");
    // Built on each run, so each Apply draws new random pieces.
    const CQuarterBlock blocks(this, &start.size);
    const int n = blocks.GetNumSubBlocks();
    for (int i = 0; i < n && !bAbort; ++i) {
        CSubBlock block;
        blocks.GetSubBlockAt(&block, static_cast<unsigned>(i));
        DrawSubBlock(dest, &block, start.input->m_pDC, s);
        SetPercent(start.progress, 5, 100, i * 100 / n);
    }
    // Mirroring waits until every cell is drawn, because it copies the finished quarter.
    if (!bAbort)
        MirrorToThreeQuarters(dest, &filterSize, s);
    SetPercent(start.progress, 5, 100, 101, "");
    return !bAbort;
}
