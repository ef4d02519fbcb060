/*
 * Paints the background design onto the filter and builds an intensity field of the input. It then
 * copies each input pixel whose field level reaches a threshold into its block of the filter, one
 * block per pixel. Every other pixel keeps the design. The threshold comes from
 * GetAutoMidToneLevel with the accepted percentage. Rows are processed in order, and progress is
 * reported and the abort flag checked after each one.
 */
#include "effects/Emerge.h"

#include <algorithm>
#include <cstring>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/Pooled.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CEmerge> gRegistrar;

}  // namespace

void CEmerge::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.5, 0, 100);
    m_Pcent = RandomReal(20.0, 80.0);
}

bool CEmerge::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "em...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    const SIZE size = start.size;
    const unsigned percent = static_cast<unsigned>(Accepted(&CEmerge::m_Pcent));
    // Raising the threshold to at least 1 means a pixel whose level is 0 always keeps the design.
    const int threshold = std::max(1, GetAutoMidToneLevel(percent, field.get(), &size));
    SetPercent(progress, 5, 15, 100, "emerge...");

    const CDADC& input = *start.input;
    CDADC& filter = *start.filter;
    const int s = start.scale;
    for (int y = 0; y < size.cy; ++y) {
        const BYTE* levels = field.get() + static_cast<size_t>(y) * size.cx;
        const BYTE* in = input.Row(y);
        // Each input row fills s filter rows: with s = 2, input row 3 writes filter rows 6 and 7.
        for (int j = 0; j < s; ++j) {
            BYTE* out = filter.Row(y * s + j);
            for (int x = 0; x < size.cx; ++x) {
                if (levels[x] < threshold)
                    continue;
                const BYTE* p = in + static_cast<size_t>(3) * x;
                // Pixels are 3 bytes and each takes s output pixels, so x = 10 with s = 2 starts
                // at byte 60 and the same triple is written s times.
                BYTE* q = out + static_cast<size_t>(3) * x * s;
                for (int i = 0; i < s; ++i, q += 3)
                    std::memcpy(q, p, 3);
            }
        }
        SetPercent(progress, 15, 100, y * 100 / size.cy);
        if (bAbort)
            break;
    }
    SetPercent(progress, 0, 100, 101, "");
    // An abort leaves the rows already copied in place but reports failure.
    return !bAbort;
}
