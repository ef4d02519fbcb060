/*
 * Paints the chosen background, builds a force field from the input with the argument's colour
 * settings, and scatters kNumDots dots at random input pixels, each with a radius scaled by the
 * field value there. When the edge width is above zero, MarkLevelBorders then marks the field
 * against the edge level and StampBorderDots draws dots of the edge colour along those marks. Each
 * stage checks bAbort, and an abort makes Apply return false.
 */
#include "effects/Graddots.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/LevelBorders.h"
#include "engine/Pooled.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CGraddots> gRegistrar;

}  // namespace

void CGraddots::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Both values are drawn before the null check, so the random sequence advances the same way
    // whether or not hsv is given.
    const bool invert = RandomBool();
    const int smooth = RandomInt(4, 8);
    if (hsv) {
        hsv->m_bInvert = invert ? 1 : 0;
        hsv->SetSmooth(smooth);
    }
    m_Bkg.Randomize(1.5, 0, 100);
    RandomColorPair(&m_Bkg.m_Col1, &m_Bkg.m_Col2);
    RandomColorPair(&m_colDot, &m_colEdge);
    m_iEdge = RandomInt(64, 196);
    m_EdgeWidthPcen = RandomReal(0.0, 0.5);
    m_DotDiamPcen = RandomReal(0.3, 1.5);
}

bool CGraddots::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    const SIZE size = start.size;
    const int a = start.scale;
    SetPercent(progress, 0, 5, 100, "Dotterring around...");
    gLogger.Log(2, "ApplyGraddotsFilter starting on image %d by %d, iAALevel=%d\n", static_cast<int>(size.cx),
                static_cast<int>(size.cy), a);
    CDADC& filter = *start.filter;
    DrawBackground(&filter, start.input, m_Bkg);
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    gLogger.Log(2, "ApplyGraddotsFilter, background drawn, force field created\n");

    // Largest dot radius in canvas pixels: half the diameter percentage, taken of the canvas
    // diagonal, so the scale is already included.
    const int R = PercentOfDiagonalInt(Accepted(&CGraddots::m_DotDiamPcen) / 2, filter.GetSize());
    {
        CDC* dc = filter.m_pDC;
        CBrush brush;
        brush.CreateSolidBrush(m_colDot);
        const CSavedDcState saved(dc);
        dc->SelectObject(static_cast<CPen*>(GetStockObject(NULL_PEN)));
        dc->SelectObject(&brush);
        const BYTE bgr[3] = {GetBValue(m_colDot), GetGValue(m_colDot), GetRValue(m_colDot)};
        for (int i = 0; i < kNumDots; ++i) {
            const int x = RandomInt(0, size.cx - 1);
            const int y = RandomInt(0, size.cy - 1);
            const int v = GetForceFieldAt(field.get(), x, y, &size);
            // The radius grows linearly with the field value: with R = 40, v = 255 gives 40 and v
            // = 128 gives 20. The product is taken as long long.
            const int r = static_cast<int>(static_cast<long long>(v) * R / 255);
            // A radius above one draws a filled circle with no outline. Exactly one writes a
            // single canvas pixel, in blue, green, red order, at the top-left of the input pixel's
            // block. Zero draws nothing.
            if (r > 1) {
                dc->Ellipse(a * x - r, a * y - r, a * x + r, a * y + r);
            } else if (r == 1) {
                BYTE* p = filter.Row(a * y) + static_cast<size_t>(3) * a * x;
                p[0] = bgr[0];
                p[1] = bgr[1];
                p[2] = bgr[2];
            }
            SetPercent(progress, 5, 30, (i + 1) * 100 / 5000, "dottle...");
            if (bAbort)
                break;
        }
    }

    if (Accepted(&CGraddots::m_EdgeWidthPcen) > 0.0 && !bAbort) {
        SetPercent(progress, 30, 60, 100, "dot dee da...");
        std::vector<BYTE> border;
        MarkLevelBorders(border, field.get(), size, Accepted(&CGraddots::m_iEdge));
        SetPercent(progress, 60, 80, 100);
        // Half of the edge percentage of the canvas diagonal, in canvas pixels, is what
        // StampBorderDots receives.
        const int e = PercentOfDiagonalInt(Accepted(&CGraddots::m_EdgeWidthPcen), filter.GetSize()) / 2;
        StampBorderDots(filter, border, size, a, e, 1, m_colEdge);
        SetPercent(progress, 80, 100, 100, "dum dem dom...");
    }
    SetPercent(progress, 0, 100, 101, "");
    gLogger.Log(2, "ApplyGraddotsFilter ending\n");
    return !bAbort;
}
