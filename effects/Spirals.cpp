/*
 * Scatters spirals at random points of the input and draws each one with a single reused CSpiral.
 * A force field built from the input, with the smoothing and inversion AutoChooseFilterParams may
 * set, gives a brightness b from 0 to 1 at each point. Each of the four reactions then takes the
 * fixed value, a random one or one scaled by b, for the angle, diameter, segment count and colour.
 * Sizes are percent of the input's diagonal.
 */
#include "effects/Spirals.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Shapes.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSpirals> gRegistrar;

// The segment count reached at b = 1 with m_Len at its maximum of 10, and the top of the random
// range.
constexpr int kMaxSegments = 150;

}  // namespace

void CSpirals::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int smooth = RandomInt(3, 8);
    const BYTE invert = RandomBool() ? 1 : 0;
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert;
    }
    m_Bkg.Randomize(1.0, 50, 75);
    m_LineWidthPcen = RandomReal(kMinLineWidth, 0.5);
    m_Len = RandomReal(kMinLen, kMaxLen);
    m_MaxDiamPcent = RandomReal(kMinDiam, 10.0);
    m_iNumSpirals = RandomIntBetween(20, kMaxSpirals);
    m_DegsStartAngle = RandomReal(0.0, kMaxDegs);
    m_eDiamReact = GetRandomImgReact();
    m_eAngleReact = GetRandomImgReact();
    m_eLenReact = GetRandomImgReact();
    m_eColorsReact = GetRandomImgReact();
    m_Color = RandomColor();
    // The draws above are a base. Mode 2 keeps them except for thin lines, a picture-driven
    // diameter and a fixed length. Modes 0 and 1 replace the background type, count, diameter and
    // colour reaction.
    const int mode = RandomIntBetween(0, 2);
    if (mode == 2) {
        m_LineWidthPcen = kMinLineWidth;
        m_MaxDiamPcent = RandomReal(kMinDiam, kMaxDiam);
        m_eDiamReact = kImage;
        m_Len = RandomReal(5.05, kMaxLen);
        m_eLenReact = kFixed;
        return;
    }
    // Many spirals of a fixed size coloured by the picture, over the design
    // (mode 0) or the picture (mode 1).
    m_Bkg.m_eImageType = mode == 0 ? CBkg::kDesign : CBkg::kImage;
    m_iNumSpirals = mode == 0 ? RandomIntBetween(300, kMaxSpirals) : RandomIntBetween(100, 300);
    m_MaxDiamPcent = RandomReal(5.0, 10.0);
    m_eColorsReact = kImage;
    m_eDiamReact = kFixed;
}

bool CSpirals::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    DrawBackground(start.filter, start.input, m_Bkg);
    SetPercent(start.progress, 0, 5, 100, " wriggle ");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;

    CSpiral spiral;
    const double W = PercentOfDiagonal(Accepted(&CSpirals::m_LineWidthPcen), start.size);
    const double D = PercentOfDiagonal(Accepted(&CSpirals::m_MaxDiamPcent), start.size);
    const int n = Accepted(&CSpirals::m_iNumSpirals);
    CDC* dc = start.filter->m_pDC;
    for (int i = 0; i < n; ++i) {
        const int x = RandomInt(0, start.size.cx - 1);
        const int y = RandomInt(0, start.size.cy - 1);
        const double b = GetForceFieldAt(field.get(), x, y, &start.size) / 255.0;

        // A fixed angle is set in degrees. The image reaction maps b from 0 to 1 onto a whole
        // turn.
        double angle = DegToRad(Accepted(&CSpirals::m_DegsStartAngle));
        if (Accepted(&CSpirals::m_eAngleReact) == kRandom)
            angle = RandomReal(0.0, kFullTurn);
        else if (Accepted(&CSpirals::m_eAngleReact) == kImage)
            angle = kFullTurn * b;

        // The image reaction gives D x b, so bright points get the largest spirals and black ones
        // none.
        double diameter = D;
        if (Accepted(&CSpirals::m_eDiamReact) == kRandom)
            diameter = RandomReal(0.0, D);
        else if (Accepted(&CSpirals::m_eDiamReact) == kImage)
            diameter = D * b;

        // A fixed length gives trunc(m_Len x 15) segments, so the default 5.05 gives 75. The image
        // reaction scales the same count by b, so dark points give short spirals.
        int segments = TruncToInt(Accepted(&CSpirals::m_Len) * kMaxSegments / 10);
        if (Accepted(&CSpirals::m_eLenReact) == kRandom)
            segments = RandomIntBetween(static_cast<int>(CSpiral::kMinSegments), kMaxSegments);
        else if (Accepted(&CSpirals::m_eLenReact) == kImage)
            segments = TruncToInt(b * kMaxSegments * Accepted(&CSpirals::m_Len) / 10);

        // The image reaction reads the input pixel at the spiral's own centre.
        COLORREF colour = m_Color;
        if (Accepted(&CSpirals::m_eColorsReact) == kRandom)
            colour = RandomColor();
        else if (Accepted(&CSpirals::m_eColorsReact) == kImage)
            colour = start.input->m_pDC->GetPixel(x, y);

        // Below the fewest segments (a negative count too) the spiral takes the fewest.
        spiral.SetData(CVec(x, y, 0), colour, diameter, W, angle,
                       static_cast<unsigned>(std::max(segments, 0)), s);
        // Position, diameter and width go to SetData in input pixels, and both SetData and Draw
        // get the scale.
        spiral.Draw(dc, s);
        SetPercent(start.progress, 5, 100, i * 100 / n, " writhe ");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
