/*
 * Lays grey silk and then pearls over the filter canvas, both steered by one intensity field built
 * from the input with the arguments' HSV settings. DrawLevelsFromForceField draws the silk first
 * from that field, in two greys. A threshold taken from m_iAreaPcent then picks which field values
 * may carry a pearl. A single CPearl, sized once, is moved to each accepted input point times the
 * scale and drawn with a shine fraction and the input's colour at that point.
 */
#include "effects/Pearls.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/FieldBands.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Shapes.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CPearls> gRegistrar;

constexpr int kSilkPeriod = 64;
constexpr COLORREF kSilkLight = RGB(220, 220, 220);
constexpr COLORREF kSilkDark = RGB(170, 170, 170);

}  // namespace

void CPearls::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize)
{
    const int smooth = RandomInt(4, 8);
    if (hsv)
        hsv->SetSmooth(smooth);
    m_iNumPearls = RandomInt(20, 500);
    const SIZE size = imageSize ? *imageSize : SIZE(0, 0);
    // A null size counts as 0 x 0 and so takes the larger range; only a picture whose
    // PercentOfDiagonalInt(100, size) exceeds 500 gets the smaller pearls.
    m_PearlSizePcent = PercentOfDiagonalInt(100, size) > 500 ? RandomReal(0.5, 1.0) : RandomReal(1.0, 1.5);
    m_iColScheme0 = RandomInt(0, 2);
    m_iColScheme1 = RandomInt(0, 2);
    // Redraws at most 100 times so that the two schemes differ; after 100 equal draws they stay
    // equal.
    for (int draws = 1; draws < 101 && m_iColScheme1 == m_iColScheme0; ++draws)
        m_iColScheme1 = RandomInt(0, 2);
    m_iAreaPcent = RandomInt(1, 99);
}

bool CPearls::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Silk worms breed...");
    const CHsvColor hsv = args->m_HsvColor;
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;
    CDADC& filter = *start.filter;
    DrawLevelsFromForceField(filter.m_pDC, start.scale, kSilkPeriod, kSilkLight, kSilkDark, field.get(), &start.size,
                             progress, 10, 50, "Silk worms work...");

    const int pearls = Accepted(&CPearls::m_iNumPearls);
    if (pearls > 0 && !bAbort) {
        const int level = GetAutoMidToneLevel(Accepted(&CPearls::m_iAreaPcent), field.get(), &start.size);
        const SIZE canvasSize = filter.GetSize();
        CPearl pearl;
        pearl.SetSize(Accepted(&CPearls::m_PearlSizePcent), &canvasSize, m_iColScheme0, m_iColScheme1, kHighlights);
        // Shine is (v - level) / range, from 0 at the threshold to 1 at 255: with level 200, v 255
        // gives 1.0 and v 227 gives about 0.49. A level of 255 would make range 0, hence the floor
        // of 1.
        double range = 255.0 - level;
        if (range <= 0.0)
            range = 1.0;
        SetStatusText("Oysters open...");
        // On a tiny picture the threshold can lie above every value (a top
        // share of no pixels): no sample would ever be taken.
        const size_t count = static_cast<size_t>(start.size.cx) * start.size.cy;
        const bool reachable = *std::max_element(field.get(), field.get() + count) >= level;
        const int w = start.size.cx;
        const int h = start.size.cy;
        const int s = start.scale;
        // Rejected draws do not count, so the loop runs until enough pearls are placed or the run
        // is aborted.
        for (int placed = 0; reachable && placed < pearls && !bAbort;) {
            const int x = RandomInt(0, w - 1);
            const int y = RandomInt(0, h - 1);
            const int v = field.get()[static_cast<size_t>(y) * w + x];
            if (v < level)
                continue;
            pearl.m_x = x * s;
            pearl.m_y = y * s;
            pearl.Draw(filter.m_pDC, (v - level) / range, start.input->GetPixelClamped(x, y));
            ++placed;
            SetPercent(progress, 55, 100, placed * 100 / pearls);
        }
    }
    return !bAbort;
}
