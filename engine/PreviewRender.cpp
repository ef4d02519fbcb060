/*
 * Renders an effect once onto fresh canvases. The effect draws onto a filter canvas scale times
 * the input's size and a drawing canvas of the input's size. AAMixBlit then brings the filter
 * canvas back to input size, mixes it with the input under the mix settings into the drawing
 * canvas, and that canvas is returned.
 */
#include "engine/PreviewRender.h"

#include "engine/AAMixBlit.h"
#include "engine/Filter.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"

std::unique_ptr<CDADC> RenderSmallPicture(CFilter* effect, const CHsvColor& hsv, const CMixSpec& mix, int seed,
                                          CDADC* input, int scale)
{
    if (!effect || !input || !input->IsValid())
        return nullptr;
    const SIZE size = input->GetSize();
    auto drawing = std::make_unique<CDADC>(size);
    const auto filter = std::make_unique<CDADC>(SIZE(size.cx * scale, size.cy * scale));

    CFilterArgs args;
    args.m_HsvColor = hsv;
    args.pdcIn = input;
    args.pdcDrw = drawing.get();
    args.pdcFil = filter.get();
    args.piPercent = nullptr;
    bool ok = false;
    {
        // The effect polls and may raise a stop of this render's own: the
        // worker's stop is neither seen nor cleared here.
        const CPreviewStop stop;
        // Seeding just before Apply makes the same seed give the same picture each time.
        SeedRandom(static_cast<unsigned>(seed));
        ok = effect->Apply(&args);
    }
    if (!ok)
        return nullptr;
    AAMixBlit(drawing.get(), filter.get(), input, &mix, nullptr);
    return drawing;
}
