#include "effects/Radiate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/BandPaint.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CRadiate> gRegistrar;

}  // namespace

void CRadiate::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_ArcLength = RandomReal(90.5, 180.0);
    m_InnerRadiusPcent = RandomReal(15.0, 20.0);
    m_iNumArcs = RandomIntBetween(10, 20);
}

bool CRadiate::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const SIZE size = start.size;
    SetStatusText("Radiate...");
    CopyInputToFilter(args);

    const int cx = size.cx / 2;
    const int cy = size.cy / 2;
    const double r0 = PercentOfDiagonal(Accepted(&CRadiate::m_InnerRadiusPcent), size);
    CDC* dc = start.filter->m_pDC;
    const int penWidth = 3 * s;
    const int rows = start.filter->Height();
    const int numArcs = Accepted(&CRadiate::m_iNumArcs);
    std::vector<PenStroke> strokes;  // from the inner end outwards
    for (int i = 0; i < numArcs; ++i) {
        const double R = RandomReal(r0, size.cx);
        const double a0 = RandomReal(0.0, kFullTurn);
        const double L = DegToRad(Accepted(&CRadiate::m_ArcLength));
        // A negative length (set in code) draws one stroke.
        const int n = std::max(TruncToInt(kHalfTurn * L * R) + 1, 1);
        strokes.clear();
        for (int j = 0; j < n; ++j) {
            const double t = j * L / n + a0;
            const double c = std::cos(t);
            const double sn = std::sin(t);
            const int x1 = TruncToInt(cx + R * c);
            const int y1 = TruncToInt(cy + R * sn);
            const int x2 = TruncToInt(cx + 3.0 * R * c);
            const int y2 = TruncToInt(cy + 3.0 * R * sn);
            // An inner end beyond the picture takes the nearest edge pixel.
            strokes.push_back({POINT(s * x1, s * y1), POINT(s * x2, s * y2), start.input->GetPixelClamped(x1, y1)});
        }
        // An arc's strokes draw no random numbers: bands of rows at once.
        RunInBands(rows, [&](int first, int end) { PaintPenStrokeBand(*dc, strokes, penWidth, first, end); });
        // Where the pen was left, as after drawing them one by one.
        dc->MoveTo(strokes.back().to);
        SetPercent(start.progress, 0, 100, i * 100 / numArcs);
        if (bAbort)
            break;
    }
    return !bAbort;
}
