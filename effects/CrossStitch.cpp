#include "effects/CrossStitch.h"

#include <algorithm>
#include <cstdlib>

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
    const int penWidth = TruncToInt(t);
    CPsOp* ps = &args->psOp;
    ps->SetLineWidth(t);

    CDC* dc = start.filter->m_pDC;
    const CDADC* input = start.input;
    const int s = start.scale;
    CPenAndBrush tools(dc);
    // One thread from a to b in the varied palette colour nearest to the
    // input pixel at the sample.
    auto thread = [&](POINT a, POINT b, POINT sample) {
        const COLORREF nearest = FindNearestPaletteColor(m_Palette, kPaletteSize,
                                                         input->GetPixelClamped(sample.x, sample.y) & 0xFFFFFF);
        const COLORREF colour = RandomColorVariation(nearest, 0.1);
        tools.Set(PS_SOLID, penWidth, colour, colour);
        // A thread thinner than the scale is drawn as the one-pixel thread
        // of 1x enlarged: that many one-pixel lines side by side. A thinner
        // pen would thin the threads, and darken the picture, as the quality
        // grows.
        const int strands = penWidth < s ? s : 1;
        const bool steep = std::abs(b.y - a.y) >= std::abs(b.x - a.x);
        for (int k = 0; k < strands; ++k) {
            const int dx = steep ? k : 0;
            const int dy = steep ? 0 : k;
            dc->MoveTo(a.x * s + dx, a.y * s + dy);
            dc->LineTo(b.x * s + dx, b.y * s + dy);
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
