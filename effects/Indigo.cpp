/*
 * Paints an indigo print in two passes over a canvas first filled with the cloth colour. A force
 * field built from the picture and the HSV settings drives a one-bit mask: first for levels 0 to
 * the background level, through which a scratch canvas of dot decorations on a square grid is
 * blitted; then for levels from ten below that up to 255, through which a scratch canvas of
 * contour dots is blitted, over the pattern where the ranges overlap.
 */
#include "effects/Indigo.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Contour.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CIndigo> gRegistrar;

// Texts in eIndDecType value order, so a decoration's value is its index: 0 is the single dot, 3
// the diamond.
const char* const kIndDecTypeTexts[] = {"Single dot", "2 horizontal dots", "2 vertical dots", "Diamond (4 dots)"};

// The circles of a decoration around the centre, with the context's pen and
// brush.
void DrawDecoration(CDC* dc, POINT centre, int r, int d, int decoration)
{
    // Each circle fills the square box of side 2r centred on (x, y).
    auto circle = [dc, r](int x, int y) { dc->Ellipse(x - r, y - r, x + r, y + r); };
    switch (decoration) {
    case IND_DEC_SINGLE:
        circle(centre.x, centre.y);
        break;
    // With r = 5 and the d = 10 that Apply passes, the pair's centres lie 20 apart, leaving 10
    // pixels between the circles.
    case IND_DEC_HORIZONTAL:
        circle(centre.x - d, centre.y);
        circle(centre.x + d, centre.y);
        break;
    case IND_DEC_VERTICAL:
        circle(centre.x, centre.y - d);
        circle(centre.x, centre.y + d);
        break;
    case IND_DEC_DIAMOND:
        circle(centre.x - d, centre.y);
        circle(centre.x + d, centre.y);
        circle(centre.x, centre.y - d);
        circle(centre.x, centre.y + d);
        break;
    default:
        gLogger.Log(1, "Bad Indigo Decoration: %d\n", decoration);
        break;
    }
}

}  // namespace

// The four texts with their count from std::size, and the format strings for a value or a text
// that finds no match.
const ValueTable kIndDecTypeTable = {kIndDecTypeTexts,
                                     static_cast<int>(std::size(kIndDecTypeTexts)),
                                     "GetIndDecTypeDesc could not match type%d\n",
                                     "GetIndDecTypeFromDesc(%s) could not match\n",
                                     nullptr,
                                     0,
                                     false};

const char* GetIndDecTypeDesc(int value) { return TableDesc(kIndDecTypeTable, value); }
int GetIndDecTypeFromDesc(const char* text) { return TableFromDesc(kIndDecTypeTable, text); }

void CIndigo::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Drawn before the null check, so there are eight draws, as kRandomDraws says, whether or not
    // hsv is given.
    const bool invert = RandomBool();
    if (hsv) {
        hsv->SetSmooth(8);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    if (RandomBool()) {
        m_colBkg = RGB(47, 72, 145);
        m_colDecor = RGB(217, 255, 255);
    } else {
        m_colBkg = RGB(75, 112, 188);
        m_colDecor = RGB(252, 254, 233);
    }
    m_iBkgLevel = RandomIntBetween(25, 100);
    m_ColorVar = RandomReal(0.0, 0.2);
    m_DotRadius = RandomReal(0.2, 0.5);
    m_iNumBkgTiles = RandomIntBetween(10, 50);
    m_iLineDen = RandomIntBetween(7, 10);
    m_eDecoration = RandomIntBetween(0, 3);
}

bool CIndigo::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Collecting the plant matter...");
    const CHsvColor hsv = args->m_HsvColor;
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;
    CDADC& filter = *start.filter;
    const SIZE canvasSize = filter.GetSize();
    const ScopedMaskDC mask(canvasSize);
    if (!mask) {
        gLogger.Log(1, "Create1bppDC failed in Indigo");
        return false;
    }
    const int scale = start.scale;
    const int bkgLevel = Accepted(&CIndigo::m_iBkgLevel);
    // A percent of the canvas diagonal: the default 1.05 on an 800 x 600 canvas, diagonal 1000,
    // gives a radius near 10 pixels.
    const int r = PercentOfDiagonalInt(Accepted(&CIndigo::m_DotRadius), canvasSize);

    // The patterned zone.
    SetPercent(progress, 5, 70, 0, "real vegetable dye...");
    filter.m_pDC->FillSolidRect(0, 0, canvasSize.cx, canvasSize.cy, m_colBkg);
    SetMaskForRange(mask.get(), 0, bkgLevel, field.get(), &start.size, scale);
    if (bAbort)
        return false;
    {
        const PooledCanvas scratch(GetDadcPool().GetDADC(canvasSize));
        if (!scratch)
            return false;
        scratch->m_pDC->FillSolidRect(0, 0, canvasSize.cx, canvasSize.cy, m_colBkg);
        CPenAndBrush tools(scratch->m_pDC);
        const CSquareGrid grid(canvasSize, Accepted(&CIndigo::m_iNumBkgTiles), scale);
        const int columns = static_cast<int>(grid.GetNumXTiles());
        const int rows = static_cast<int>(grid.GetNumYTiles());
        for (int i = 0; i < columns; ++i) {
            for (int j = 0; j < rows; ++j) {
                // A fresh colour per cell, so all circles of one decoration share it while
                // neighbours differ.
                const COLORREF colour = RandomColorVariation(m_colDecor, Accepted(&CIndigo::m_ColorVar));
                // A null pen: the circles are brush fill only, with no outline.
                tools.Set(PS_NULL, 1, colour, colour);
                DrawDecoration(scratch->m_pDC, grid.GetCellCenterPoint(i, j), r, 2 * r, Accepted(&CIndigo::m_eDecoration));
            }
            if (bAbort)
                break;
            // With 30 columns the last, i = 29, reports 100; the max keeps a single column from
            // dividing by zero.
            SetPercent(progress, 5, 70, i * 100 / std::max(1, columns - 1));
        }
        // Only the pixels the mask selects take the decorations.
        TransparentBlit(&filter, scratch.get(), mask.get());
    }
    if (bAbort)
        return false;

    // The contour zone, laid over the pattern from ten levels below its end;
    // a level under 10 starts it at 0 rather than at a wrapped bound.
    SetPercent(progress, 70, 80, 90, "dyed genuine indigo blue...");
    SetMaskForRange(mask.get(), static_cast<unsigned>(std::max(0, bkgLevel - 10)), 255, field.get(), &start.size,
                    scale);
    if (bAbort)
        return false;
    {
        const PooledCanvas scratch(GetDadcPool().GetDADC(canvasSize));
        if (!scratch)
            return false;
        scratch->m_pDC->FillSolidRect(0, 0, canvasSize.cx, canvasSize.cy, m_colBkg);
        SIZE reduced{};
        const PooledField small(CreateContourField(field.get(), start.size, 4, &reduced));
        // When the reduced field cannot be made, no contours are drawn and nothing is blitted, so
        // the patterned zone stays as it is.
        if (small) {
            // Contours start two levels above the background level; with the default 32 the two
            // values passed are 34 and 223 / 4 + 4 = 59.
            CContourRequest request =
                MakeContourRequest(kContourIndigo, small.get(), reduced, bkgLevel + 2, (255 - bkgLevel) / 4 + 4,
                                   scratch->m_pDC, canvasSize, scale, progress, 80, 95);
            request.indigo.colDot = m_colDecor;
            request.indigo.iDotRadius = r;
            request.indigo.iDensity = Accepted(&CIndigo::m_iLineDen);
            request.indigo.dColorVar = Accepted(&CIndigo::m_ColorVar);
            DrawContours(&request);
            TransparentBlit(&filter, scratch.get(), mask.get());
            SetPercent(progress, 95, 100, 99);
        }
    }
    SetPercent(progress, 95, 100, 97, "indigofera");
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
