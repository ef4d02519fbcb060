/*
 * Draws a halftone. After the paper background, it walks a square grid twice as fine as the dot
 * count, column by column. Each cell with an even i + j gets a round ink dot sized by how dark the
 * input is at the cell centre. The dot is drawn both on the DC at output scale and into the vector
 * output.
 */
#include "effects/NewsPrint.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CNewsPrint> gRegistrar;

}  // namespace

// The default paper is a white background.
CNewsPrint::CNewsPrint()
{
    m_Bkg.Reset();
    m_Bkg.m_Col1 = RGB(255, 255, 255);
}

void CNewsPrint::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_Bkg.m_eImageType = CBkg::kDesign;
    m_Bkg.m_Col1 = RGB(255, 255, 255);
    if (imageSize && imageSize->cx > 350)
        m_iHorizDots = RandomIntBetween(40, 100);
    else
        m_iHorizDots = RandomIntBetween(15, 40);
    m_DotSizePcent = RandomReal(40.0, 150.0);
}

bool CNewsPrint::Apply(CFilterArgs* args)
{
    gLogger.Log(2, "CNewsPrint starting...\n");
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 10, 100, "Reporting...");
    DrawBackground(start.filter, start.input, m_Bkg);

    // The checkerboard keeps every other cell of a row, so 60 dots ask for 120 columns.
    const CSquareGrid grid(start.size, 2 * Accepted(&CNewsPrint::m_iHorizDots));
    const int nx = static_cast<int>(grid.GetNumXTiles());
    const int ny = static_cast<int>(grid.GetNumYTiles());
    const double R = std::max(0.25, grid.GetTileSize().x);
    const double dotSize = Accepted(&CNewsPrint::m_DotSizePcent);
    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    {
        CPenAndBrush tools(dc);
        tools.Set(PS_SOLID, 1, m_colPrint, m_colPrint);
        ps->SetColor(m_colPrint);
        gLogger.Log(2, "CNewsPrint %d by %d tiles...\n", nx, ny);
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) {
                if (!IsEven(i + j))
                    continue;
                const CVec c = grid.GetCellCenter(i, j);
                const COLORREF pixel = start.input->GetPixelClamped(TruncToInt(c.x), TruncToInt(c.y));
                const int g = (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel)) / 3;
                // r = (255 - g) / 255 * R * size / 100; a black pixel at 80% on tiles 8 wide gives
                // 6.4, and a white one gives 0.
                const double r = (255 - g) * R / 255.0 * dotSize / 100.0;
                dc->Ellipse(TruncToInt((c.x - r) * s), TruncToInt((c.y - r) * s), TruncToInt((c.x + r) * s),
                            TruncToInt((c.y + r) * s));
                // The DC always draws the ellipse, but a vanishing radius adds no circle to the
                // vector output.
                if (r > 0.00001)
                    ps->FillCircle(c.x * s, c.y * s, r * s);
            }
            SetPercent(start.progress, 0, 100, i * 100 / nx, "don't stop the presses...");
            if (bAbort)
                break;
        }
    }
    SetPercent(start.progress, 0, 100, 101, "");
    gLogger.Log(2, "CNewsPrint ending, bAbort=%d.\n", static_cast<int>(bAbort));
    return !bAbort;
}
