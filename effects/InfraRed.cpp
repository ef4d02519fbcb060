/*
 * Recolours every pixel by how close its colour is to a fixed green. A force field of the input is
 * built against a green of hue 135 at full saturation and value; a 256-entry table maps each field
 * level v to a mix of the two setting colours weighted by v / 255, and PaintFieldLevels paints the
 * filter canvas from the field through that table.
 */
#include "effects/InfraRed.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/Pooled.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CInfraRed> gRegistrar;

} // namespace

void CInfraRed::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // One draw of four: 0 falls to the default, plain black and white.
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
    // Level 128, for instance, mixes at 128 / 255, about 0.5.
    for (int v = 0; v < 256; ++v)
        colours.Set(v, MixColors(v / 255.0, m_colBlueSky, m_colGreenLeaves));
    PaintFieldLevels(*start.input, CBlockCanvas(*start.filter, start.scale), field.get(), colours, start.progress, 20,
                     100, "I can see something!.......");
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
