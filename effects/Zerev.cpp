/*
 * Draws a background, then n + 2 * kExtraLines horizontal polylines evenly spaced down the canvas.
 * Each is a sine wave whose phase is shifted at every point by the force-field value of the input
 * row under it. Pen colours blend between m_colBottom and m_colTop by the line's index. The extra
 * lines before the first and after the last repeat the end colours and read the first or last
 * input row.
 */
#include "effects/Zerev.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CZerev> gRegistrar;

constexpr int kMaxSmooth = 8;

}  // namespace

void CZerev::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // invert is drawn even without hsv, which keeps the count of random draws fixed.
    const BYTE invert = RandomBool() ? 1 : 0;
    if (hsv) {
        hsv->SetSmooth(kMaxSmooth);
        hsv->m_bInvert = invert;
    }
    m_Bkg.Randomize(1.0, 100, 80);
    m_colTop = RandomColor();
    m_colBottom = RandomColor();
    m_NumWaves = RandomReal(kMinWaves, 10.0);
    m_iNumLines = RandomIntBetween(25, kMaxLines);
    m_ImageForce = 1.0;
    m_AmpliPcent = RandomReal(kMinAmpli, 3.5);
}

bool CZerev::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Derozad...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    DrawBackground(start.filter, start.input, m_Bkg);

    CDC* dc = start.filter->m_pDC;
    const int H = start.filter->Height();
    // Two lines at least (set in code, a count of 1 would divide by 0).
    const int n = Accepted(&CZerev::m_iNumLines);
    // Pens are half the spacing thick: canvas height 1200 with 50 lines gives 12.
    const int penWidth = H / (2 * n);
    std::vector<POINT> points(static_cast<size_t>(start.size.cx));
    {
        CPenAndBrush tools(dc);
        for (int i = -kExtraLines; i < n + kExtraLines; ++i) {
            const double t = i < 0 ? 0.0 : i < n ? static_cast<double>(i) / (n - 1) : 1.0;
            tools.Set(PS_SOLID, penWidth, MixColors(t, m_colBottom, m_colTop), RGB(0, 0, 0));
            // Index 0 lies at row 0 and index n - 1 at H - 1; with H 1200 and n 50, index 1 is at
            // 1199 / 49 = 24 and index -1 at -24, above the canvas.
            const int y0 = static_cast<int>(static_cast<long long>(H - 1) * i / (n - 1));
            DrawWaveLine(dc, y0, field.get(), start.size, s, points.data());
            // The lines above the picture report no progress of their own.
            SetPercent(start.progress, 5, 100, std::max(0, i * 100 / (n - 1)));
            if (bAbort)
                break;
        }
        SetPercent(start.progress, 95, 100, 97, "indigofera");
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CZerev::DrawWaveLine(CDC* dc, int y0, const BYTE* field, SIZE input, int s, POINT* points) const
{
    const int w = input.cx;
    if (w <= 0 || input.cy <= 0)
        return;
    // Amplitudes beyond the range stay sound; only what would overflow is cut.
    const double A = PercentOfDiagonal(settings_detail::KeepRealInRange(m_AmpliPcent, 0.0, 1000.0), input);
    // Lines off the canvas take their values from the nearest input row.
    const int row = std::clamp(y0 / s, 0, static_cast<int>(input.cy) - 1);
    const BYTE* values = field + static_cast<size_t>(row) * w;
    const double waves = Accepted(&CZerev::m_NumWaves);
    const double force = Accepted(&CZerev::m_ImageForce);
    for (int x = 0; x < w; ++x) {
        // The phase turns through m_NumWaves times kFullTurn across the width; a value of 255 adds
        // half of kHalfTurn times the force, while 0 subtracts as much.
        const double p = x * waves * kFullTurn / w + (values[x] / 255.0 - 0.5) * kHalfTurn * force;
        points[x] = POINT(s * x, y0 + TruncToInt(std::sin(p) * A * s));
    }
    dc->Polyline(points, w);
}
