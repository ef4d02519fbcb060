/*
 * Paints a tinted negative. A force field rates each input pixel against the effect's own HSV
 * selection. A 256-entry table turns each field level into a colour between the tint and black,
 * and PaintFieldLevels writes those colours over the output blocks.
 */
#include "effects/Negative.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/Pooled.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CNegative> gRegistrar;

} // namespace

void CNegative::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_colTint = ScaleColor(RandomColor(), 5.0);
}

bool CNegative::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    // Measured against the effect's own selection, not the render settings' HSV block.
    const PooledField field(CreateForceField(start.input, &m_HsvColor));
    if (!field)
        return false;
    LevelColorTable colours{};
    // MixColors weighs its second colour by its first argument, so level 0 paints the full tint
    // and 255 paints black; level 51 gives four fifths of the tint.
    for (int v = 0; v < 256; ++v)
        colours.Set(v, MixColors(v / 255.0, RGB(0, 0, 0), m_colTint));
    PaintFieldLevels(*start.input, CBlockCanvas(*start.filter, start.scale), field.get(), colours, start.progress, 20,
                     100, "I can see something!.......");
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
