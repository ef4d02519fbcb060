/*
 * Draws the input as a pencil sketch on a white-filled canvas from two fields built with a plain
 * HSV. One is a grey field for the paper shading; the other is a second copy, differenced and
 * despeckled into an edge field. Each input pixel takes its stroke colour when its edge value lies
 * on the stroke ramp, and its paper shade otherwise. The pixel is then put into its block of the
 * scaled canvas.
 */
#include "effects/PencilSketch.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/Pooled.h"
#include "engine/helpers/ThreeBandRamp.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CPencilSketch> gRegistrar;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

void CPencilSketch::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Three presets. Draws 1 and 2 share a high threshold; 2 has no paper shading and the
    // strongest despeckling. Any other draw takes a low threshold with medium shading.
    switch (RandomIntBetween(0, 2)) {
    case 1:
        m_iThresh = RandomIntBetween(60, 75);
        m_iLimit = RandomIntBetween(500, 1000);
        m_iSize = RandomIntBetween(3, 5);
        m_FillPcent = RandomReal(10.0, 90.0);
        break;
    case 2:
        m_iThresh = RandomIntBetween(60, 75);
        m_iLimit = RandomIntBetween(3000, 5000);
        m_iSize = RandomIntBetween(3, 5);
        m_FillPcent = 0.0;
        break;
    default:
        m_iThresh = RandomIntBetween(10, 20);
        m_FillPcent = RandomReal(40.0, 60.0);
        m_iSize = RandomIntBetween(3, 5);
        m_iLimit = RandomIntBetween(1000, 2000);
        break;
    }
}

bool CPencilSketch::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 100, 0, "Pencil Sketch...");
    CDADC& filter = *start.filter;
    filter.m_pDC->FillSolidRect(RECT{0, 0, filter.Width(), filter.Height()}, kWhite);
    if (bAbort)
        return false;

    const SIZE size = start.size;
    const CHsvColor plain;
    const PooledField grey(CreateForceField(start.input, &plain));
    if (!grey)
        return false;
    SetPercent(progress, 0, 100, 10);
    // Kept raw until both passes are done: each takes the buffer's address and may leave it null.
    // That is checked before PooledField takes the buffer over.
    BYTE* edges = CreateForceField(start.input, &plain);
    if (!edges)
        return false;
    DiffForceField(&edges, &size);
    if (!edges)
        return false;
    SetPercent(progress, 0, 100, 20);
    SuppressSparseForceField(&edges, &size, static_cast<unsigned>(Accepted(&CPencilSketch::m_iLimit)),
                             Accepted(&CPencilSketch::m_iSize));
    const PooledField edge(edges);
    SetPercent(progress, 0, 100, 30);

    // Strokes fade white to black through the first band and back to white
    // through the second; the rest is the paper, shaded by the grey.
    const ThreeBandTable strokes = MakeThreeBandTable(m_iThresh, kWhite, kBlack, kWhite);
    LevelColorTable paper{};
    // Per the header the grey weighs f: the default 50 gives 0.125, and the top value of 100 only
    // 0.25, so the paper stays mostly white.
    const double f = m_FillPcent / 400.0;
    for (int g = 0; g < 256; ++g)
        paper.Set(g, MixColors(f, RGB(g, g, g), kWhite));

    const CBlockCanvas canvas(filter, start.scale);
    PaintPixelRows(*start.input, canvas, progress, 30, 100, "2B", [&](int, int y, const BYTE*, BYTE* block, int count) {
        const size_t row = static_cast<size_t>(y) * size.cx;
        for (int x = 0; x < count; ++x, block += canvas.RightStep()) {
            const BYTE d = edge.get()[row + x];
            // The edge value d indexes both stroke tables; both fields are read at the same
            // offset, row plus x.
            const BYTE* bgr = strokes.onRamp[d] ? strokes.colors.bgr[d] : paper.bgr[grey.get()[row + x]];
            canvas.PutTopRow(block, bgr[0], bgr[1], bgr[2]);
        }
    });
    return !bAbort;
}
