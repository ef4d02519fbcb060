/*
 * Mirrors the picture in a circle: each input pixel is replaced by the colour
 * GetPixelReflectedInCircle gives for it, written into its scaled block on the filter canvas, row
 * by row. An outline ring in the border colour can then be drawn over the result.
 */
#include "effects/CylMirr.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Circles.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/helpers/PixelRows.h"
#include "imaging/DADC.h"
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

void CCylMirr::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(25.25, 3.5);
    // Half the time there is no ring.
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
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Reflecting ...");
    const CDADC& input = *start.input;
    CDADC& filter = *start.filter;
    const int s = start.scale;
    const int w = input.Width();
    const int h = input.Height();
    const double radius = PercentOfDiagonal(Accepted(&CCylMirr::m_RadiusPcent), input.GetSize());
    // The centre maps from -1..1 to pixels with y flipped: on 800 by 600, (0.5, 0.5) lands at
    // (600, 150).
    const CVec centre((m_Center.x + 1.0) * w / 2.0, (1.0 - m_Center.y) * h / 2.0, 0.0);

    const CBlockCanvas canvas(filter, s);
    PaintPixelRows(input, canvas, progress, 0, 100, nullptr, [&](int, int y, const BYTE*, BYTE* block, int count) {
        for (int x = 0; x < count; ++x, block += canvas.RightStep()) {
            const COLORREF c = GetPixelReflectedInCircle(x, y, centre, &input, radius);
            // The canvas takes the channels in blue, green, red order.
            canvas.PutTopRow(block, GetBValue(c), GetGValue(c), GetRValue(c));
        }
    });

    if (Accepted(&CCylMirr::m_BorderPcent) > 0.0) {
        // The box uses input coordinates truncated and then scaled, while the ring width is a
        // percent of the filter canvas's diagonal.
        const RECT box(TruncToInt(centre.x - radius) * s, TruncToInt(centre.y - radius) * s,
                       TruncToInt(centre.x + radius) * s, TruncToInt(centre.y + radius) * s);
        DrawRing(filter.m_pDC, box, TruncToInt(PercentOfDiagonal(Accepted(&CCylMirr::m_BorderPcent), filter.GetSize())), m_colBorder);
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
