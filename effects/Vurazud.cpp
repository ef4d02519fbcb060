/*
 * Paints Vurazud: after the background, each drip picks a random point kept away from the edges by
 * the margin and reads the input colour there. It then strokes a random Bezier curve whose control
 * points lie within half the drip length of that point. The pen has that colour and a width that
 * is a percent of the diagonal.
 */
#include "effects/Vurazud.h"

#include <algorithm>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CVurazud> gRegistrar;

}  // namespace

void CVurazud::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    // Pictures with a side of 200 or more may get up to 5000 drips; smaller ones get up to 2600.
    const bool large = imageSize && (imageSize->cx >= 200 || imageSize->cy >= 200);
    m_NumDrips = RandomInt(200, large ? 5000 : 2600);
    m_DripLength = RandomReal(5.0, 15.0);
    m_DripWidth = RandomReal(0.01, 0.505);
    m_iNumBezPerDrip = RandomInt(1, 3);
    m_Bkg.Randomize(1.0, 0, 20);
    m_iMargin = RandomInt(0, 7);
}

bool CVurazud::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const SIZE size = start.size;
    SetPercent(start.progress, 0, 10, 100, "Opening the bottle...");
    DrawBackground(start.filter, start.input, m_Bkg);

    // Set in code, a segment count below one would leave no curve to draw.
    const int n = 3 * Accepted(&CVurazud::m_iNumBezPerDrip) + 1;
    std::vector<POINT> points(static_cast<size_t>(n));
    SetStatusText("Drinking smoking and dripping...");
    const int half = PercentOfDiagonalInt(Accepted(&CVurazud::m_DripLength), size) / 2;
    const int p = PercentOfDiagonalInt(Accepted(&CVurazud::m_DripWidth), size);
    const int m = PercentOfDiagonalInt(std::clamp(m_iMargin, 0, 100), size);
    // A margin of half the picture or more would empty the range the drips
    // fall in: it shrinks to leave at least the middle row and column.
    const int mx = std::min(m, (size.cx - 1) / 2);
    const int my = std::min(m, (size.cy - 1) / 2);

    CDC* dc = start.filter->m_pDC;
    CPen pen;
    CPen* previous = dc->SelectObject(&pen);
    const int numDrips = Accepted(&CVurazud::m_NumDrips);
    for (int i = 0; i < numDrips; ++i) {
        const int x = RandomInt(mx, size.cx - mx - 1);
        const int y = RandomInt(my, size.cy - my - 1);
        const COLORREF colour = start.input->GetPixelClamped(x, y);
        for (POINT& point : points) {
            // Control points are chosen in input pixels and multiplied by the scale for the filter
            // context.
            point.x = (RandomInt(-half, half) + x) * s;
            point.y = (RandomInt(-half, half) + y) * s;
        }
        pen.CreatePen(PS_SOLID, s * p, colour);
        dc->SelectObject(&pen);
        dc->PolyBezier(points.data(), n);
        SetPercent(start.progress, 10, 100, i * 100 / numDrips);
        if (bAbort)
            break;
    }
    dc->SelectObject(previous);
    return !bAbort;
}
