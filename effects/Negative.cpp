#include "effects/Negative.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/ForceField.h"
#include "engine/PixelBlocks.h"
#include "engine/Pooled.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CNegative> gRegistrar;

}  // namespace

void CNegative::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_colTint = ScaleColor(RandomColor(), 5.0);
}

bool CNegative::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    // Measured against the effect's own selection, not the specification's.
    const PooledField field(CreateForceField(start.input, &m_HsvColor));
    if (!field)
        return false;
    LevelColorTable colours{};
    for (int v = 0; v < 256; ++v)
        colours.Set(v, MixColors(v / 255.0, RGB(0, 0, 0), m_colTint));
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
