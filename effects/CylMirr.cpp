#include "effects/CylMirr.h"

#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Circles.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelRows.h"
#include "imaging/DADC.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

// Makes the class known to the factory under its type id.
const CFilterRegistrar<CCylMirr> gRegistrar;

// The circle's outline with a solid pen of the width (below one pixel: a
// one-pixel pen) and no fill; the DC's pen and brush are put back.
void DrawRing(CDC* dc, const RECT& box, int width, COLORREF colour)
{
    CPen pen(PS_SOLID, width, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Ellipse(&box);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

}  // namespace

bool CCylMirr::IsEqualSettings(const CCylMirr& other) const
{
    return IsEqualParam(m_RadiusPcent, other.m_RadiusPcent) && IsEqualParam(m_BorderPcent, other.m_BorderPcent) &&
           m_colBorder == other.m_colBorder && IsEqualVecParam(m_Center, other.m_Center);
}

void CCylMirr::ParamIO(FILE* file, int bWrite)
{
    ParamIODouble(file, "m_RadiusPcent", &m_RadiusPcent, bWrite);
    ParamIODouble(file, "m_BorderPcent", &m_BorderPcent, bWrite);
    ParamIOColor(file, "m_colBorder", &m_colBorder, bWrite);
    ParamIOVec(file, "m_Center", &m_Center, bWrite);
    if (!bWrite) {
        m_RadiusPcent = KeepWithinRange(m_RadiusPcent, kMinRadiusPcent, kMaxRadiusPcent);
        m_BorderPcent = KeepWithinRange(m_BorderPcent, kMinBorderPcent, kMaxBorderPcent);
        m_Center.x = KeepWithinRange(m_Center.x, -1.0, 1.0);
        m_Center.y = KeepWithinRange(m_Center.y, -1.0, 1.0);
    }
}

void CCylMirr::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(25.25, 3.5);
    if (RandomBool())
        m_BorderPcent = 0.0;
    else
        m_BorderPcent = RandomReal(0.0, 0.1);
    const double y = RandomReal(-0.25, 0.25);
    const double x = RandomReal(-0.25, 0.25);
    m_Center = CVec(x, y, 0.0);
}

bool CCylMirr::Apply(CFilterArgs* args)
{
    if (!args || !args->CheckOK())
        return false;
    ProgressValue* progress = args->piPercent;
    SetPercent(progress, 0, 5, 100, "Reflecting ...");
    const CDADC& input = *args->pdcIn;
    CDADC& filter = *args->pdcFil;
    const int s = GetAALevel(args);
    const int w = input.Width();
    const int h = input.Height();
    const double radius = PercentOfDiagonal(m_RadiusPcent, input.GetSize());
    const CVec centre((m_Center.x + 1.0) * w / 2.0, (1.0 - m_Center.y) * h / 2.0, 0.0);

    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            PutScaledPixel(filter, x, y, s, GetPixelReflectedInCircle(x, y, centre, &input, radius));
        if (bAbort)
            break;
        SetPercent(progress, 0, 100, x * 100 / w);
    }

    if (m_BorderPcent > 0.0) {
        const RECT box(TruncToInt(centre.x - radius) * s, TruncToInt(centre.y - radius) * s,
                       TruncToInt(centre.x + radius) * s, TruncToInt(centre.y + radius) * s);
        DrawRing(filter.m_pDC, box, TruncToInt(PercentOfDiagonal(m_BorderPcent, filter.GetSize())), m_colBorder);
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
