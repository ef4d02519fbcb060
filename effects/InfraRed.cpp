#include "effects/InfraRed.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/ForceField.h"
#include "engine/PixelBlocks.h"
#include "engine/Pooled.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CInfraRed> gRegistrar;

}  // namespace

void CInfraRed::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    switch (RandomIntBetween(0, 3)) {
    case 1:
        m_colBlueSky = RGB(0, 0, 0);
        m_colGreenLeaves = RGB(255, 0, 0);
        break;
    case 2:
        m_colBlueSky = RGB(70, 0, 0);
        m_colGreenLeaves = RGB(255, 70, 70);
        break;
    case 3:
        m_colBlueSky = RGB(10, 10, 10);
        m_colGreenLeaves = RGB(255, 200, 200);
        break;
    default:
        m_colBlueSky = RGB(0, 0, 0);
        m_colGreenLeaves = RGB(255, 255, 255);
        break;
    }
}

bool CInfraRed::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Instrument warm up...");
    // Closeness to the green of hue 135 at full saturation and value.
    const CHsvColor green(135.0, 1.0, 1.0);
    const PooledField field(CreateForceField(start.input, &green));
    if (!field)
        return false;
    LevelColorTable colours{};
    for (int v = 0; v < 256; ++v)
        colours.Set(v, MixColors(v / 255.0, m_colBlueSky, m_colGreenLeaves));
    const int w = start.size.cx;
    const CBlockCanvas canvas(*start.filter, start.scale);
    auto paintBand = [&](int x0, int x1) {
        PaintBandRows(*start.input, canvas, x0, x1, [&](int y, const BYTE*, BYTE* block, int count) {
            const BYTE* levels = field.get() + static_cast<size_t>(y) * w + x0;
            for (int i = 0; i < count; ++i, block += canvas.RightStep()) {
                const BYTE* c = colours.bgr[levels[i]];
                canvas.PutTopRow(block, c[0], c[1], c[2]);
            }
        });
    };
    ForEachColumnBand(w, paintBand, [&](int x) {
        SetPercent(start.progress, 20, 100, x * 100 / w, "I can see something!.......");
        return !bAbort;
    });
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
