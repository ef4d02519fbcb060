/*
 * Scatters triangles over a drawn background. Apply picks a random centre per triangle in input
 * pixels, jitters three corners about it and samples the sharp and blunt colours there. It then
 * scales the corners to the canvas and hands them, with the two colours in random order, to one of
 * two helpers chosen by a coin toss. DrawFlatTriangle draws in one polygon call, while
 * DrawShadedTriangle shades discs about the first corner and then outlines the triangle.
 */
#include "effects/TeknoFrag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/DiscShading.h"
#include "engine/helpers/Points.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CTeknoFrag> gRegistrar;

void DrawFlatTriangle(CDC* dc, const POINT* corners, int s, COLORREF first, COLORREF second)
{
    CPenAndBrush tools(dc);
    // A width of 1.5 * s keeps the outline about one and a half input pixels thick at any scale.
    tools.Set(PS_SOLID, static_cast<int>(1.5 * s), second, first);
    dc->Polygon(corners, 3);
}

void DrawShadedTriangle(CDC* dc, const POINT* c, int s, COLORREF first, COLORREF second)
{
    // g is four input pixels in canvas units, since the corners arrive already scaled by s.
    const int g = 4 * s;
    // long long keeps the squared distances below from overflowing on a large canvas.
    const long long dx1 = c[0].x - c[1].x, dy1 = c[0].y - c[1].y;
    const long long dx2 = c[0].x - c[2].x, dy2 = c[0].y - c[2].y;
    // A corner this close to the first leaves too little to shade.
    if ((std::llabs(dx1) < g && std::llabs(dy1) < g) || (std::llabs(dx2) < g && std::llabs(dy2) < g))
        return;
    const long long far2 = std::max(dx1 * dx1 + dy1 * dy1, dx2 * dx2 + dy2 * dy2);
    // R reaches the farther of the other two corners, plus one so the rounded-down root still
    // covers it. For example, corners (0,0), (30,40) and (10,0) give far2 = 2500 and R = 51.
    const int R = static_cast<int>(std::sqrt(static_cast<double>(far2))) + 1;
    DrawDiscShadedPolygon(dc, c, 3, c[0], R, 3 * s, 2, first, second);
    CPen pen(PS_SOLID, static_cast<int>(1.5 * s), first);
    CPen* oldPen = dc->SelectObject(&pen);
    // A hollow brush leaves the shading inside visible, so only the outline is drawn in the first
    // colour. The old brush and pen are put back afterwards.
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Polygon(c, 3);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

}  // namespace

void CTeknoFrag::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_TrigSizePcent = RandomReal(kMinTrigSize, kMaxTrigSize);
    // Sizes below the midpoint, 13, take a count from 1050 to kMaxTrigs; larger sizes take one
    // from the whole range.
    if (m_TrigSizePcent < (kMinTrigSize + kMaxTrigSize) / 2)
        m_iNumTrigs = RandomInt((kMinTrigs + kMaxTrigs) / 2, kMaxTrigs);
    else
        m_iNumTrigs = RandomInt(kMinTrigs, kMaxTrigs);
    RandomColorPair(&m_colBlunt, &m_colSharp);
    m_colBlunt = ScaleColor(m_colBlunt, 2.0);
    m_colSharp = ScaleColor(m_colSharp, 3.0);
    // About three times in four both colours come from the picture. Otherwise, about three times
    // in four, the sharp colour does and the blunt source is a coin toss. In the remaining case
    // both are the fixed colours.
    if (RandomInt(0, 100) < 75) {
        m_bSharpIsCol = false;
        m_bBluntIsCol = false;
    } else if (RandomInt(0, 100) < 75) {
        m_bSharpIsCol = false;
        m_bBluntIsCol = RandomBool();
    } else {
        m_bSharpIsCol = true;
        m_bBluntIsCol = true;
    }
    m_Bkg.Randomize(0.5, 85, 50);
}

bool CTeknoFrag::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    SetPercent(start.progress, 0, 5, 100, "Constructing...");
    SetPercent(start.progress, 0, 10, 100);
    SetStatusText("Preparing the hammer...");
    DrawBackground(start.filter, start.input, m_Bkg);
    SetStatusText("Deconstructing...");
    // Half of m_TrigSizePcent of the input's diagonal, in input pixels: 8 percent of a diagonal of
    // 1000 gives 80, so r = 40.
    const int r = PercentOfDiagonalInt(m_TrigSizePcent, start.size) >> 1;
    const int count = Accepted(&CTeknoFrag::m_iNumTrigs);
    CDC* dc = start.filter->m_pDC;
    for (int i = 0; i < count; ++i) {
        SetPercent(start.progress, 10, 100, i * 100 / count);
        if (bAbort)
            break;
        const int cx = RandomInt(0, w - 1);
        const int cy = RandomInt(0, h - 1);
        POINT corners[3];
        POINT scaled[3];
        for (int k = 0; k < 3; ++k) {
            // Each corner starts at the centre and is moved by JitterPointWithin with radius r and
            // the input size. The scaled copy is what gets drawn.
            corners[k] = POINT(cx, cy);
            JitterPointWithin(&corners[k], r, &start.size);
            scaled[k] = POINT(corners[k].x * s, corners[k].y * s);
        }
        // Colours are read at the unscaled corners, in input coordinates: the blunt colour under
        // the second corner and the sharp colour under the first.
        const COLORREF blunt =
            m_bBluntIsCol ? m_colBlunt : start.input->GetPixelClamped(corners[1].x, corners[1].y);
        const COLORREF sharp =
            m_bSharpIsCol ? m_colSharp : start.input->GetPixelClamped(corners[0].x, corners[0].y);
        // Which colour goes first to the drawing helper is a coin toss per triangle.
        const bool sharpFirst = RandomBool();
        const COLORREF first = sharpFirst ? sharp : blunt;
        const COLORREF second = sharpFirst ? blunt : sharp;
        if (RandomInt(0, 1) == 1)
            DrawFlatTriangle(dc, scaled, s, first, second);
        else
            DrawShadedTriangle(dc, scaled, s, first, second);
    }
    SetStatusText("");
    return !bAbort;
}
