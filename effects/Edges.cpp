#include "effects/Edges.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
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
    DiffForceField(&strengths, &size);
    const PooledField field(strengths);
    if (!field)
        return false;

    const ThreeBandTable ramp = MakeThreeBandTable(Accepted(&CEdges::m_iThresh), m_Edgecols[0], m_Edgecols[1],
                                                   m_Edgecols[2]);
    CDADC& filter = *start.filter;
    const int s = start.scale;
    ForEachColumnBand(
        size.cx,
        [&](int x0, int x1) {
            for (int y = 0; y < size.cy; ++y) {
                const BYTE* levels = field.get() + static_cast<size_t>(y) * size.cx;
                for (int j = 0; j < s; ++j) {
                    BYTE* row = filter.Row(y * s + j);
                    for (int x = x0; x < x1; ++x) {
                        const BYTE v = levels[x];
                        if (!ramp.onRamp[v])
                            continue;
                        BYTE* p = row + static_cast<size_t>(3) * x * s;
                        for (int i = 0; i < s; ++i, p += 3) {
                            p[0] = ramp.colors.bgr[v][0];
                            p[1] = ramp.colors.bgr[v][1];
                            p[2] = ramp.colors.bgr[v][2];
                        }
                    }
                }
            }
        },
        [&](int x) {
            SetPercent(start.progress, 10, 100, x * 100 / size.cx, "");
            return !bAbort;
        });
    return !bAbort;
}
