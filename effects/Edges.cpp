/*
 * Paints the Edges filter. The background design goes straight into the filter canvas. The
 * intensity field is then turned by DiffForceField into an edge-strength map. Each strength whose
 * ramp entry is on is painted over its scale-by-scale block in that entry's colour, while other
 * strengths leave the background as drawn.
 */
#include "effects/Edges.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/Pooled.h"
#include "engine/helpers/ThreeBandRamp.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CEdges> gRegistrar;

}  // namespace

void CEdges::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    for (COLORREF& colour : m_Edgecols)
        colour = RandomColor();
    // The smoothing is -1 or 4 with even odds, and it is set only when hsv is given.
    const int smooth = RandomBool() ? -1 : 4;
    if (hsv)
        hsv->SetSmooth(smooth);
    m_Bkg.Randomize(0.5, 50, 50);
    m_iThresh = RandomIntBetween(10, 175);
}

bool CEdges::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 100, 0, "Edges...");
    DrawBackground(start.filter, start.input, m_Bkg);
    if (bAbort)
        return false;

    const SIZE size = start.size;
    BYTE* strengths = CreateForceField(start.input, &args->m_HsvColor);
    if (!strengths)
        return false;
    // DiffForceField takes the buffer pointer by address, so the field is wrapped in PooledField
    // and null-checked only after it has run.
    DiffForceField(&strengths, &size);
    const PooledField field(strengths);
    if (!field)
        return false;

    // Accepted holds the edge level to the dialog's 1..255 before the three-colour table is built.
    const ThreeBandTable ramp = MakeThreeBandTable(Accepted(&CEdges::m_iThresh), m_Edgecols[0], m_Edgecols[1],
                                                   m_Edgecols[2]);
    CDADC& filter = *start.filter;
    const int s = start.scale;
    SetPercent(start.progress, 10, 100, 0, "");
    PaintRowsInBands(size.cy, start.progress, 10, 100, [&](int y) {
        // Locals, so that the pixel loop keeps them in registers while it
        // writes canvas bytes.
        const int w = size.cx;
        const int scale = s;
        const bool* onRamp = ramp.onRamp;
        const BYTE(*colours)[3] = ramp.colors.bgr;
        const BYTE* levels = field.get() + static_cast<size_t>(y) * w;
        // Field row y fills canvas rows y×scale through y×scale+scale-1. With scale 2, field pixel
        // x starts at byte 6x of each row and covers two pixels.
        for (int j = 0; j < scale; ++j) {
            BYTE* row = filter.Row(y * scale + j);
            for (int x = 0; x < w; ++x) {
                const BYTE v = levels[x];
                // Strengths off the ramp are skipped, so the background beneath stays visible.
                if (!onRamp[v])
                    continue;
                const BYTE blue = colours[v][0], green = colours[v][1], red = colours[v][2];
                BYTE* p = row + static_cast<size_t>(3) * x * scale;
                for (int i = 0; i < scale; ++i, p += 3) {
                    p[0] = blue;
                    p[1] = green;
                    p[2] = red;
                }
            }
        }
    });
    return !bAbort;
}
