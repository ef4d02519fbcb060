#include "effects/CrossStitch.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Grids.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

namespace {

const CFilterRegistrar<CCrossStitch> gRegistrar;

}  // namespace

void CCrossStitch::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    if (RandomBool()) {
        m_Bkg.m_Geom = CBkg::kFlat;
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.m_Col1 = RandomBool() ? RGB(0, 0, 0) : RGB(255, 255, 255);
    } else {
        m_Bkg.Randomize(1.0, 15, 20);
    }
    m_iNumXTiles = RandomIntBetween(30, 90);
    m_Palette[0] = RGB(0, 0, 0);
    m_Palette[1] = RGB(255, 255, 255);
    for (int i = 2; i < kPaletteSize; ++i)
        m_Palette[i] = RandomColor();
    // The quotients are reals: a thread about a tenth to nearly the whole
    // of a stitch wide.
    if (RandomBool())
        m_kThreadWidth = KeepWithinRange(RandomReal(10.0 / m_iNumXTiles, 80.0 / m_iNumXTiles), 0.01, 1.0);
    else
        m_kThreadWidth = RandomReal(0.25, 0.6);
}

bool CCrossStitch::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Cross stitching...");
    DrawBackground(start.filter, start.input, m_Bkg);

    const CSquareGrid grid(start.size, std::min(m_iNumXTiles, 150));  // the dialog's most
    const double t = PercentOfDiagonal(m_kThreadWidth, start.filter->GetSize());
    CPsOp* ps = &args->psOp;
    ps->SetLineWidth(t);

    CDC* dc = start.filter->m_pDC;
    const CDADC* input = start.input;
    const int s = start.scale;
    // The thread is as many whole input pixels wide as at 1x (at least one),
    // times the scale: truncating the width on the larger canvas would
    // round it differently, and thicken or thin the threads as the quality
    // grows.
    const int threadPixels = std::max(1, TruncToInt(PercentOfDiagonal(m_kThreadWidth, start.size)));
    // A one-pixel thread is drawn as the 1x line enlarged: scale one-pixel
    // lines side by side. A wider one is the 1x pen's stroke with each of
    // its pixels enlarged: a pen scale times as wide would round its edges
    // differently, and a 45 degree stroke through pixel centres is a
    // different share of a pixel wider at each scale.
    const int strands = threadPixels == 1 ? s : 1;
    const gdi::Window inputWindow{0, 0, start.size.cx, start.size.cy};
    gdi::SpanList spans;
    CPenAndBrush tools(dc);
    // One thread from a to b in the varied palette colour nearest to the
    // input pixel at the sample.
    auto thread = [&](POINT a, POINT b, POINT sample) {
        const COLORREF nearest = FindNearestPaletteColor(m_Palette, kPaletteSize,
                                                         input->GetPixelClamped(sample.x, sample.y) & 0xFFFFFF);
        const COLORREF colour = RandomColorVariation(nearest, 0.1);
        if (threadPixels == 1) {
            tools.Set(PS_SOLID, 1, colour, colour);
            LineSideBySide(dc, POINT(a.x * s, a.y * s), POINT(b.x * s, b.y * s), strands);
        } else {
            spans.clear();
            gdi::ScanCapsule({double(a.x), double(a.y)}, {double(b.x), double(b.y)}, threadPixels / 2.0, inputWindow,
                             spans);
            for (const gdi::RowSpan& span : spans)
                dc->FillSolidRect(static_cast<int>(span.x0) * s, static_cast<int>(span.y) * s,
                                  static_cast<int>(span.x1 - span.x0) * s, s, colour);
        }
        ps->SetColor(colour);
        ps->WriteLine(a.x * s, a.y * s, b.x * s, b.y * s);
    };
    const int across = static_cast<int>(grid.GetNumXTiles());
    const int down = static_cast<int>(grid.GetNumYTiles());
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            RECT cell = grid.GetCellRect(i, j, 1);
            ++cell.right;
            ++cell.bottom;
            const POINT first = RandomBool() ? POINT(cell.left + 1, cell.top + 1) : POINT(cell.right - 1, cell.bottom - 1);
            thread(POINT(cell.left, cell.top), POINT(cell.right, cell.bottom), first);
            const POINT second =
                RandomBool() ? POINT(cell.left + 1, cell.bottom - 1) : POINT(cell.right - 1, cell.top + 1);
            thread(POINT(cell.left, cell.bottom), POINT(cell.right, cell.top), second);
        }
        if (bAbort)
            break;
        SetPercent(start.progress, 10, 100, i * 100 / across);
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
