/*
 * Draws a pencil-style sketch as two families of short straight strokes over a paper background.
 * Apply builds one intensity field and, for each family with a nonzero stroke count, derives a
 * threshold from its area percent and calls DrawPass. Both passes draw onto the same DC and vector
 * output, dark first, then light on top. DrawPass scatters random points, keeps each with a
 * probability that grows with its distance from the threshold, and stops at the requested count or
 * after kMaxTries points.
 */
#include "effects/RoughSketch.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CRoughSketch> gRegistrar;

COLORREF Grey(int g) { return RGB(g, g, g); }

}  // namespace

CRoughSketch::CRoughSketch()
{
    m_Bkg.m_Col1 = Grey(150);
    m_Bkg.m_Col2 = Grey(255);
    m_Bkg.m_Geom = CBkg::kFlat;
    m_Bkg.m_eImageType = CBkg::kDesign;
}

void CRoughSketch::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    if (hsv)
        hsv->m_bInvert = 0;
    m_Bkg.m_Geom = CBkg::kFlat;
    m_Bkg.m_eImageType = CBkg::kDesign;
    m_LengthPcent0 = RandomReal(0.1, 2.55);
    m_AreaPcent0 = RandomReal(5.0, 50.0);
    m_LengthPcent1 = RandomReal(0.1, 2.55);
    m_AreaPcent1 = RandomReal(5.0, 50.0);
    m_iStrokes0 = RandomIntBetween(6000, 24000);
    m_iStrokes1 = RandomIntBetween(6000, 24000);
    m_iDir0 = RandomIntBetween(0, 179);
    m_iDir1 = RandomIntBetween(0, 179);
    // This branch gives grey paper, a near-black dark stroke and a near-white light stroke. The
    // rest of the function picks colours and a possibly graded background.
    if (RandomIntBetween(0, 100) < 91) {
        // Pencil on grey paper.
        m_Bkg.m_Col1 = Grey(RandomInt(100, 200));
        m_col0 = Grey(RandomInt(0, 20));
        m_col1 = Grey(RandomInt(220, 255));
        return;
    }
    RandomColorPair(&m_col0, &m_col1);
    m_Bkg.m_Col1 = RandomColor();
    m_Bkg.m_Col2 = RandomColor();
    if (RandomBool())
        m_Bkg.m_Geom = CBkg::kFlat;
    else
        m_Bkg.m_Geom = RandomBool() ? CBkg::kLeftRight : CBkg::kTopBottom;
}

bool CRoughSketch::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 50, "Getting the paper...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;

    const SIZE size = start.size;
    CDC* dc = start.filter->m_pDC;
    const int strokes0 = Accepted(&CRoughSketch::m_iStrokes0);
    // A zero count skips the pass entirely, which also keeps DrawPass from dividing by a stroke
    // count of zero in its progress report.
    if (strokes0 != 0) {
        // The dark pass passes 100 minus its area percent to GetAutoMidToneLevel, while the light
        // pass at 515 passes its percent unchanged.
        const int t = GetAutoMidToneLevel(static_cast<unsigned>(TruncToInt(100.0 - Accepted(&CRoughSketch::m_AreaPcent0))), field.get(), &size);
        DrawPass({true, strokes0, Accepted(&CRoughSketch::m_iDir0), Accepted(&CRoughSketch::m_LengthPcent0), m_col0, t, 5, 50}, field.get(), size, start.scale, dc,
                 &args->psOp, start.progress);
    }
    const int strokes1 = Accepted(&CRoughSketch::m_iStrokes1);
    if (strokes1 != 0) {
        const int t = GetAutoMidToneLevel(static_cast<unsigned>(TruncToInt(Accepted(&CRoughSketch::m_AreaPcent1))), field.get(), &size);
        DrawPass({false, strokes1, Accepted(&CRoughSketch::m_iDir1), Accepted(&CRoughSketch::m_LengthPcent1), m_col1, t, 50, 100}, field.get(), size, start.scale,
                 dc, &args->psOp, start.progress);
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CRoughSketch::DrawPass(const Pass& pass, const BYTE* field, const SIZE& size, int s, CDC* dc, CPsOp* ps,
                            ProgressValue* progress) const
{
    const unsigned t = static_cast<unsigned>(pass.threshold);
    // The OR with 1 keeps the divisor at least 1 when t is 255. For t = 100, d = 155, and t = 101
    // also gives 155.
    const unsigned d = (255u - t) | 1u;
    const double L = PercentOfDiagonal(pass.lengthPcent, size);
    const double angle = DegToRad(pass.degrees);
    // dx and dy are half the stroke length along the direction, so each stroke is centred on its
    // point. For example, L = 20 at 0 degrees gives dx = 10, dy = 0.
    const int dx = TruncToInt(std::cos(angle) * L / 2.0);
    const int dy = TruncToInt(std::sin(angle) * L / 2.0);

    // Three shades: the exact colour and two slight random variations of it, fixed for the whole
    // pass.
    const COLORREF colours[3] = {pass.colour, RandomColorVariation(pass.colour, 0.12),
                                 RandomColorVariation(pass.colour, 0.12)};
    CPen pens[3];
    // Pen width equals the scale, so strokes keep their weight relative to the input pixels.
    for (int i = 0; i < 3; ++i)
        pens[i].CreatePen(PS_SOLID, s, colours[i]);
    CPen* previous = dc->SelectObject(&pens[0]);

    if (pass.dark)
        SetPercent(progress, 5, 50, 0, "Background drawing...");
    else
        SetPercent(progress, 50, 100, 0, "Highlighting...");
    int strokes = 0;
    int tries = 0;
    while (strokes < pass.strokes) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const unsigned v = GetForceFieldAt(field, x, y, &size);
        bool draw = false;
        // Example with t = 100: a dark pixel at v = 20 is drawn when a draw from 0..255 falls
        // below 80 * 255 / 155 = 131. A light pixel at v = 200 is drawn when a draw from 0..100
        // falls below 100 * 100 / 155 = 64.
        if (pass.dark && v <= t)
            draw = static_cast<unsigned>(RandomIntBetween(0, 255)) < (t - v) * 255u / d;
        else if (!pass.dark && v > t)
            draw = static_cast<unsigned>(RandomIntBetween(0, 100)) < (v - t) * 100u / d;
        if (draw) {
            const int pick = RandomIntBetween(1, 3);
            // A pick of 1 maps to pen 0, 2 to pen 1 and 3 to pen 2.
            const int pen = pick == 2 ? 1 : pick == 3 ? 2 : 0;
            dc->SelectObject(&pens[pen]);
            ps->SetColor(colours[pen]);
            const int jx = RandomInt(-1, 1);
            const int jy = RandomInt(-1, 1);
            // Only the start point is jittered by up to one pixel, so strokes vary slightly in
            // length and angle.
            const POINT from((x + dx + jx) * s, (y + dy + jy) * s);
            const POINT to((x - dx) * s, (y - dy) * s);
            dc->MoveTo(from);
            dc->LineTo(to);
            ps->WriteLine(from.x, from.y, to.x, to.y);
            ++strokes;
        }
        SetPercent(progress, pass.lo, pass.hi, strokes * 100 / pass.strokes);
        // Every sampled point counts as a try, drawn or not, so a threshold that few pixels pass
        // ends the pass short of its count.
        if (bAbort || ++tries > kMaxTries)
            break;
    }
    // The previous pen is restored before the pens array is destroyed.
    dc->SelectObject(previous);
}
