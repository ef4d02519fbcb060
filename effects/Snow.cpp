/*
 * Renders snow: Apply draws the background, then, unless flakes may fall anywhere, builds an
 * intensity field from the input and a threshold from the coverage percentage. It then picks
 * random input pixels, rejecting any whose field value is below the threshold, and draws a flake
 * at each accepted one. Flakes are drawn through DrawSnowflake with a pen whose colour is varied
 * for each flake, while size and turn get their own variation.
 */
#include "effects/Snow.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Points.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSnow> gRegistrar;

// One arm in arm units: x across, y along.
const CVec kArm[8] = {CVec(0.0, 0.0, 0.0),   CVec(0.0, 1.0, 0.0),  CVec(-0.3, 0.7, 0.0),  CVec(0.3, 0.7, 0.0),
                      CVec(0.0, 0.6, 0.0),   CVec(-0.25, 0.5, 0.0), CVec(0.25, 0.5, 0.0), CVec(0.0, 0.3, 0.0)};

// True when some value of the field reaches the level.
bool AnyAtOrAbove(const BYTE* field, const SIZE& size, int level)
{
    // The count is taken in size_t so a large picture cannot overflow int.
    const size_t n = static_cast<size_t>(size.cx) * size.cy;
    for (size_t i = 0; i < n; ++i)
        if (field[i] >= level)
            return true;
    return false;
}

}  // namespace

void CSnow::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // The automatic choice always uses the picture as the background.
    m_Bkg.m_eImageType = CBkg::kImage;
    m_iAreaPcent = RandomIntBetween(30, 50);
    m_iNumSnowdrops = RandomIntBetween(100, 400);
    m_DiamPcent = RandomReal(1.5, 2.5);
    m_Variability = RandomReal(0.0, 0.5);
    m_LineWidth = RandomReal(0.001, 0.5);
    m_eDisti = DISTI_RANDOM;
    // Only the blue part varies, from 240 to 255.
    m_colSnow = RGB(240, 240, RandomIntBetween(240, 255));
}

void CSnow::DrawSnowflake(CDC* dc, int x, int y, double L) const
{
    // Each flake draws its own base turn, varied around half a turn.
    const double a0 = VaryByFraction(kHalfTurn, Accepted(&CSnow::m_Variability));
    const CVec centre(x, y, 0.0);
    for (int k = 0; k < 6; ++k) {
        CMatrix m;
        // Scaling arm units by L puts the arm's tip, kArm[1], L away from the centre.
        m.SetScaleRotateTranslate(CVec(L, L, 1.0), k * kFullTurn / 6.0 + a0, centre);
        POINT p[8];
        for (int i = 0; i < 8; ++i) {
            CVec out;
            m.Transform2D(out, kArm[i]);
            p[i] = POINT(TruncToInt(out.x), TruncToInt(out.y));
        }
        // The spine runs from the centre to the tip; each arm then gets two chevrons, p2-p4-p3 and
        // p5-p7-p6, pointing along it.
        dc->MoveTo(p[0]);
        dc->LineTo(p[1]);
        dc->MoveTo(p[2]);
        dc->LineTo(p[4]);
        dc->LineTo(p[3]);
        dc->MoveTo(p[5]);
        dc->LineTo(p[7]);
        dc->LineTo(p[6]);
    }
}

bool CSnow::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Clouding over...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const SIZE size = start.size;
    PooledField field;
    int T = 0;
    // With the random distribution there is no field and T stays 0, so every pixel is accepted.
    if (m_eDisti != DISTI_RANDOM) {
        CHsvColor measure = args->m_HsvColor;
        // The opposite distribution inverts the measure, so the flakes fall on the dark parts
        // instead of the bright ones.
        measure.m_bInvert = m_eDisti == DISTI_OPPOSITE ? 1 : 0;
        field = PooledField(CreateForceField(start.input, &measure));
        if (!field)
            return false;
        T = GetAutoMidToneLevel(static_cast<unsigned>(Accepted(&CSnow::m_iAreaPcent)), field.get(), &size);
        // A threshold no place reaches would have the flakes search forever.
        if (!AnyAtOrAbove(field.get(), size, T)) {
            // The picture keeps only its background, and this counts as success unless stopped.
            gLogger.Log(2, "Snow: no place reaches the threshold %d\n", T);
            SetPercent(start.progress, 0, 100, 101, "");
            return !bAbort;
        }
    }
    // Flake sizes and pen width follow the filter canvas, while positions are picked on the input
    // and multiplied by start.scale.
    const SIZE canvas = start.filter->GetSize();
    const double D = PercentOfDiagonal(Accepted(&CSnow::m_DiamPcent), canvas);
    const int W = TruncToInt(PercentOfDiagonal(Accepted(&CSnow::m_LineWidth), canvas));
    const double variability = Accepted(&CSnow::m_Variability);
    const int count = Accepted(&CSnow::m_iNumSnowdrops);
    CDC* dc = start.filter->m_pDC;
    // i advances only when a flake is drawn, so a rejected position costs a redraw, not a flake.
    for (int i = 0; i < count && !bAbort;) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        if (field && GetForceFieldAt(field.get(), x, y, &size) < T)
            continue;
        const double L = VaryByFraction(D, variability);
        const COLORREF colour = RandomColorVariation(m_colSnow, variability);
        // A fresh pen for each flake, because the colour changes.
        CPen pen(PS_SOLID, W, colour);
        CPen* old = dc->SelectObject(&pen);
        DrawSnowflake(dc, x * start.scale, y * start.scale, L);
        // The old pen goes back before this flake's pen is destroyed at the end of the pass.
        dc->SelectObject(old);
        SetPercent(start.progress, 75, 100, i * 100 / count);
        ++i;
    }
    field.Reset();
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
