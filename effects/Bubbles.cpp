/*
 * Scatters columns of hollow bubbles over a drawn background, in both the GDI canvas and the
 * vector output. Apply builds a byte map of the input at image size and samples random points from
 * it. A point becomes a column's base when its map value reaches a random threshold, so high map
 * values seed more columns. DrawColumn stacks circles upward from that base at filter scale while
 * the map stays at or above the same threshold, and DrawHighlight adds an arc to each circle. Both
 * switch between the outline and highlight pens that Apply selects, and Apply restores the DC's
 * old pen and brush at the end.
 */
#include "effects/Bubbles.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBubbles> gRegistrar;

}  // namespace

struct CBubbles::Pens {
    CPen outline;
    CPen highlight;
};

void CBubbles::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // The count stays inside the setting's 50..8000 range.
    m_iNumBubbles = RandomInt(4025, 8000);
    m_eDir = RandomInt(1, kMaxDir);
    RandomColorPair(&m_colFore, &m_Bkg.m_Col1);
    m_Bkg.m_eImageType = CBkg::kDesign;
    // The background colour comes from the random pair, scaled to a quarter. The highlight colour
    // is a random colour scaled by two.
    m_Bkg.m_Col1 = ScaleColor(m_Bkg.m_Col1, 0.25);
    m_colHilite = ScaleColor(RandomColor(), 2.0);
    m_BubbleDiam = RandomReal(0.5, 5.0);
    const BYTE invert = RandomBool() ? 1 : 0;
    if (hsv)
        hsv->m_bInvert = invert;
}

bool CBubbles::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int A = start.scale;
    // The diameter is a percent of the filter width, so it is divided by 100 and halved to give
    // the radius. For example, width 1000 and diameter 5 give a radius of 25 canvas pixels.
    const double radius = start.filter->Width() * Accepted(&CBubbles::m_BubbleDiam) / 200.0;
    CPsOp* ps = &args->psOp;
    ps->SetLineWidth(A);
    SetPercent(start.progress, 0, 5, 100, "Analysing soap...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Background...");
    DrawBackground(start.filter, start.input, m_Bkg);
    SetStatusText("Blowing bubbles...");

    CDC* dc = start.filter->m_pDC;
    Pens pens;
    pens.outline.CreatePen(PS_SOLID, A, m_colFore);
    pens.highlight.CreatePen(PS_SOLID, A, m_colHilite);
    CPen* oldPen = dc->SelectObject(&pens.outline);
    // With the null brush the ellipses stay hollow, so earlier bubbles show through later ones.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);

    // A count below the dialog's range would divide the progress by zero.
    const int bubbles = Accepted(&CBubbles::m_iNumBubbles);
    const SIZE size = start.size;
    const BYTE* map = field.get();
    int made = 0;
    while (!bAbort) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        // The map has image size, while drawing uses x and y times the scale.
        const int v = map[static_cast<size_t>(y) * size.cx + x];
        // A map value of 200 passes 201 of the 254 possible thresholds. A value of 0 passes only
        // threshold 0.
        const int threshold = RandomInt(0, 253);
        if (v >= threshold) {
            // Each column counts as its circles plus one, so a column of 3 circles adds 4. The
            // last column can carry made past bubbles.
            made += DrawColumn(dc, ps, pens, map, size, x, y, threshold, radius, A) + 1;
            SetPercent(start.progress, 10, 100, made * 100 / bubbles);
            if (made >= bubbles)
                break;
        }
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    SetStatusText("");
    return !bAbort;
}

int CBubbles::DrawColumn(CDC* dc, CPsOp* ps, Pens& pens, const BYTE* map, const SIZE& size, int x, int y,
                         int threshold, double radius, int scale) const
{
    // The step is measured in map pixels: one diameter plus one. With radius 25 and scale 2 it is
    // 2*25/2+1 = 26, and doubled on half the columns.
    int step = TruncToInt(2.0 * radius / scale + 1.0);
    if (RandomBool())
        step *= 2;
    int drawn = 0;
    for (;;) {
        // Each circle's radius varies by up to 10 percent and is never below 1.
        int q = TruncToInt(radius * RandomReal(0.9, 1.1));
        if (q < 1)
            q = 1;
        const RECT box(scale * x - q, scale * y - q, scale * x + q, scale * y + q);
        // The pen is selected again because DrawHighlight leaves the highlight pen selected.
        dc->SelectObject(&pens.outline);
        dc->Ellipse(&box);
        ps->SetColor(m_colFore);
        ps->StrokeCircle(scale * x, scale * y, q);
        if (Accepted(&CBubbles::m_eDir) != kDirNone)
            DrawHighlight(dc, ps, pens, box, scale);
        ++drawn;
        if (y - step < 0)
            break;
        // The next circle is step map rows higher, and the step grows by 2 each time, giving gaps
        // of 26, 28, 30 and so on.
        const int above = map[static_cast<size_t>(y - step) * size.cx + x];
        y -= step;
        step += 2;
        // The column continues only while the map above keeps the seed's threshold.
        if (above < threshold)
            break;
    }
    return drawn;
}

void CBubbles::DrawHighlight(CDC* dc, CPsOp* ps, Pens& pens, const RECT& box, int scale) const
{
    const POINT lt(box.left, box.top);
    const POINT rt(box.right, box.top);
    const POINT lb(box.left, box.bottom);
    const POINT rb(box.right, box.bottom);
    POINT from;
    POINT to;
    // Each direction 1..8 picks the two box corners that bound the arc. Any other value draws
    // nothing.
    switch (Accepted(&CBubbles::m_eDir)) {
    case 1: from = rt; to = lb; break;
    case 2: from = rt; to = lt; break;
    case 3: from = rb; to = lt; break;
    case 4: from = rb; to = rt; break;
    case 5: from = lb; to = rt; break;
    case 6: from = lb; to = rb; break;
    case 7: from = lt; to = rb; break;
    case 8: from = lt; to = lb; break;
    default: return;
    }
    dc->SelectObject(&pens.highlight);
    dc->Arc(&box, from, to);
    // The vector arc is drawn 1.1 times the scale wide, then reset to the scale width that Apply
    // set for outlines.
    ps->SetLineWidth(1.1 * scale);
    ps->SetColor(m_colHilite);
    ps->Arc(&box, &from, &to);
    ps->SetLineWidth(scale);
}
