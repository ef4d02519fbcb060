/*
 * Draws the picture as sticks. A force field is built from the input and the canvas is filled with
 * the background colour. Input pixels are then sampled at random, and each kept sample becomes one
 * stick at the matching canvas point. DrawStroke takes both the canvas and the PsOp, so each stick
 * is also written to the vector output.
 */
#include "effects/Swarm.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Points.h"
#include "engine/helpers/Strokes.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSwarm> gRegistrar;

}  // namespace

void CSwarm::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Half the time a picture-coloured preset is taken and the colours are left as they are.
    // Otherwise a random colour pair is drawn, and the four flags are redrawn until at least one
    // of them is set.
    m_iNumInsects = RandomInt(12500, kMaxInsects);
    m_LenPcent = RandomReal(0.1, 4.0);
    if (RandomBool()) {
        m_bIntensity = true;
        m_bColFromOrig = true;
        m_bAngle = false;
        m_bSize = true;
        return;
    }
    RandomColorPair(&m_colFore, &m_colBack);
    do {
        m_bAngle = RandomBool();
        m_bIntensity = RandomInt(0, 100) > 10;
        m_bSize = RandomBool();
        m_bColFromOrig = RandomBool();
    } while (!m_bAngle && !m_bIntensity && !m_bSize && !m_bColFromOrig);
}

bool CSwarm::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    // Canvas pixels per input pixel. Input coordinates are multiplied by it below, and it is also
    // the pen width.
    const int s = start.filter->Width() / start.input->Width();
    SetPercent(start.progress, 0, 5, 100);
    SetStatusText(m_bColFromOrig ? "Sharpening pencils..." : "Laying eggs...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;

    SetPercent(start.progress, 0, 10, 100);
    CDC* dc = start.filter->m_pDC;
    dc->FillSolidRect(0, 0, start.filter->Width(), start.filter->Height(), m_colBack);
    SetStatusText(m_bColFromOrig ? "Sketching..." : "Swarming...");

    CPenAndBrush tools(dc);
    CPsOp* ps = &args->psOp;
    ps->SetColor(m_colFore);
    tools.Set(PS_SOLID, s, m_colFore, m_colBack);

    const double a0 = RandomReal(0.0, kHalfTurn);
    const double L = PercentOfDiagonalInt(m_LenPcent, start.filter->GetSize());
    // A count below one, set in code, would leave the progress dividing by it.
    const int numInsects = Accepted(&CSwarm::m_iNumInsects);
    const SIZE size = start.size;
    int count = 0;
    // Rejected samples do not count, so the loop runs until 2 * numInsects sticks are drawn or the
    // user aborts. With m_bIntensity a sample is kept only when its value v is at least a random
    // value in 0..253, so v = 255 is always kept and darker places less often.
    while (!bAbort && count < 2 * numInsects) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = GetForceFieldAt(field.get(), x, y, &size);
        if (m_bIntensity && v < RandomInt(0, 253))
            continue;
        CStroke stroke;
        stroke.x = s * x;
        stroke.y = s * y;
        // Brightness scales the length: v = 51 gives a fifth of L.
        stroke.length = m_bSize ? L * v / 255.0 : L;
        // With m_bAngle, brightness turns the stick from the random base a0 by up to three
        // quarters of kHalfTurn at v = 255, so places of equal brightness get parallel sticks.
        stroke.angle = m_bAngle ? v * kHalfTurn * 0.75 / 255.0 + a0 : RandomReal(0.0, kHalfTurn);
        if (m_bColFromOrig) {
            const COLORREF colour = start.input->m_pDC->GetPixel(x, y);
            tools.Set(PS_SOLID, s, colour, m_colBack);
            ps->SetColor(colour);
        }
        DrawStroke(&stroke, dc, ps);
        ++count;
        // count ends at 2 * numInsects, so the last value passed is 100.
        SetPercent(start.progress, 20, 100, count * 50 / numInsects);
    }
    SetStatusText("");
    return !bAbort;
}
