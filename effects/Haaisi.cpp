/*
 * Fills the canvas with the inner background colour, builds a force field from the input, and
 * draws rings of cells about the canvas centre out to the corner distance. DrawHaaisiRing draws
 * each ring from a RingKit that is shared by all of them. Every cell reads the field at its
 * centre, then fills and outlines itself with complementary mixes of the two foreground colours.
 */
#include "effects/Haaisi.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CHaaisi> gRegistrar;

// Everything DrawHaaisiRing needs that stays the same from ring to ring. s is the canvas scale
// over the input, and p stretches cell spacing and size.
struct RingKit {
    CDC* dc;
    POINT centre;
    const BYTE* field;
    SIZE size;  // the input's
    int s;
    int lens;
    double p;
    COLORREF fore1;
    COLORREF fore2;
};

POINT OnCircle(POINT centre, double angle, double radius)
{
    return POINT(TruncToInt(centre.x + std::cos(angle) * radius), TruncToInt(centre.y + std::sin(angle) * radius));
}

void DrawHaaisiRing(const RingKit& kit, double r1, double r0)
{
    const double mid = (r1 + r0) / 2.0;
    double width = r1 - r0;
    // There are as many cells as ring widths fit along the inner circumference. The innermost ring
    // has r0 = 0, so it gets 3 to 6 cells and a narrower circle instead.
    int n = TruncToInt(r0 * kFullTurn / width);
    if (n == 0) {
        width *= RandomReal(0.5, 0.9);
        n = RandomIntBetween(3, 6);
    }
    // p, between 0.95 and 1.5, widens both the triangle base and the circle diameter, so
    // neighbouring cells overlap once it passes one.
    const double step = kFullTurn / n * kit.p;
    width *= kit.p;
    const double h = step / 2.0;
    CPenAndBrush tools(kit.dc);
    for (int k = 0; k < n; ++k) {
        const double a = k * kFullTurn / n;
        const POINT cell = OnCircle(kit.centre, a, mid);
        // Off the picture (negative ones too, as unsigned) reads the last column or row.
        unsigned mx = static_cast<unsigned>(cell.x / kit.s);
        unsigned my = static_cast<unsigned>(cell.y / kit.s);
        if (mx >= static_cast<unsigned>(kit.size.cx))
            mx = static_cast<unsigned>(kit.size.cx - 1);
        if (my >= static_cast<unsigned>(kit.size.cy))
            my = static_cast<unsigned>(kit.size.cy - 1);
        const int v = kit.field[static_cast<size_t>(my) * kit.size.cx + mx];
        const COLORREF brush = MixColors(v / 255.0, kit.fore1, kit.fore2);
        // Pen and brush take opposite weights, so bright and dark areas swap which colour fills
        // and which outlines.
        const COLORREF pen = MixColors((255 - v) / 255.0, kit.fore1, kit.fore2);
        tools.Set(PS_SOLID, kit.s, pen, brush);
        if (kit.lens == CHaaisi::LENS_OUT || kit.lens == CHaaisi::LENS_IN) {
            const double base = kit.lens == CHaaisi::LENS_OUT ? r0 : r1;
            const double tip = kit.lens == CHaaisi::LENS_OUT ? r1 : r0;
            const POINT corners[3] = {OnCircle(kit.centre, a - h, base), OnCircle(kit.centre, a + h, base),
                                      OnCircle(kit.centre, a, tip)};
            kit.dc->Polygon(corners, 3);
        } else {
            kit.dc->Ellipse(TruncToInt(cell.x - width / 2), TruncToInt(cell.y - width / 2),
                            TruncToInt(cell.x + width / 2), TruncToInt(cell.y + width / 2));
        }
        if (bAbort)
            break;
    }
}

}  // namespace

void CHaaisi::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iNumDonuts = RandomInt(kMinDonuts, kMaxDonuts);
    // Choosing the order at random decides which colour of the pair lands on the inner background.
    if (RandomBool())
        RandomColorPair(&m_colBkgOuter, &m_colBkgInner);
    else
        RandomColorPair(&m_colBkgInner, &m_colBkgOuter);
    RandomColorPair(&m_colFore1, &m_colFore2);
    m_eLens = RandomInt(0, 2);
}

bool CHaaisi::Apply(CFilterArgs* args)
{
    // A fresh spacing factor is drawn each run, so the same settings can give different pictures.
    const double p = RandomReal(0.95, 1.5);
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "How alien...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 5, 100);
    const int W = start.filter->Width();
    const int H = start.filter->Height();
    CDC* dc = start.filter->m_pDC;
    dc->FillSolidRect(0, 0, W, H, m_colBkgInner);
    // Distance from the centre to a corner: 800 by 600 gives 500, which is split into N ring
    // widths.
    const double R = std::sqrt(static_cast<double>(W) * W / 4.0 + static_cast<double>(H) * H / 4.0);
    const RingKit kit{dc, POINT(W / 2, H / 2), field.get(), start.size, start.scale, m_eLens, p, m_colFore1,
                      m_colFore2};
    SetStatusText("Light years from here...");
    const int N = Accepted(&CHaaisi::m_iNumDonuts);
    for (int i = 0; i <= N; ++i) {
        DrawHaaisiRing(kit, (i + 1) * R / N, i * R / N);
        SetPercent(start.progress, 10, 100, i * 100 / (N + 1));
        if (bAbort)
            break;
    }
    SetStatusText("");
    return !bAbort;
}
