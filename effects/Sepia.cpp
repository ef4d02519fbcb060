/*
 * Turns the picture into a toned image through a five-colour ramp, with an optional soft-edged
 * frame. Apply builds an intensity field, converts it through a 256-entry ramp table row by row in
 * parallel bands, and releases the field before DrawFrame. DrawFrame builds a soft mask for the
 * chosen frame shape and blends the frame colour into each canvas row through it.
 * AutoChooseFilterParams restores the default ramp before varying it, so repeated calls do not
 * drift.
 */
#include "effects/Sepia.h"

#include <cstring>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorRamps.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelRows.h"
#include "engine/helpers/SoftMask.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

// Makes the class known to the factory under its type id.
const CFilterRegistrar<CSepia> gRegistrar;

// Ordered from dark to light, matching intensities from 0 upward along the ramp.
constexpr COLORREF kDefaultColors[CSepia::kNumColors] = {
    RGB(30, 12, 0), RGB(123, 91, 43), RGB(146, 123, 75), RGB(190, 175, 142), RGB(250, 235, 205),
};

// The ramp colour of every intensity.
LevelColorTable MakeRampTable(const COLORREF* colors)
{
    LevelColorTable table{};
    for (int v = 0; v < 256; ++v)
        table.Set(v, GetRampColor(v, colors, CSepia::kNumColors));
    return table;
}

}  // namespace

CSepia::CSepia() { SetDefaultColors(); }

void CSepia::SetDefaultColors() { std::memcpy(m_Colors, kDefaultColors, sizeof m_Colors); }

void CSepia::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    if (hsv) {
        hsv->m_bInvert = 0;
        hsv->SetSmooth(0);
    }
    // Both percentages are kept in the lower third of their range, giving thin frames and narrow
    // soft edges.
    m_FrameWidthPcent = RandomReal(kMinPcent, kMaxPcent / 3.0);
    m_SmoothingPcent = RandomReal(kMinPcent, kMaxPcent / 3.0);
    m_eFrameType = GetRandomFrameType();
    SetDefaultColors();
    // Each ramp colour moves only slightly (0.025) so the tone stays sepia-like, while the frame
    // varies more (0.1).
    for (COLORREF& colour : m_Colors)
        colour = RandomColorVariation(colour, 0.025);
    m_colFrame = RandomColorVariation(kDefaultFrameColor, 0.1);
}

bool CSepia::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 100, "reminisce...");

    const SIZE size = start.size;
    {
        const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
        if (!field)
            return false;
        // The ramp is computed once for all 256 levels, so each pixel costs a single table lookup.
        const LevelColorTable ramp = MakeRampTable(m_Colors);
        const CBlockCanvas canvas(*start.filter, start.scale);
        RunInBands(
            size.cy,
            [&](int first, int end) {
                // Each row checks bAbort, so an abort stops every band within one row.
                for (int y = first; y < end && !bAbort; ++y)
                    PaintLevelRow(ramp, field.get() + static_cast<size_t>(y) * size.cx, size.cx, canvas, y);
            },
            {start.progress, 10, 80});
    }

    if (m_eFrameType != FRAME_NONE)
        DrawFrame(start.filter, start.progress);
    SetPercent(start.progress, 0, 100, 101);
    return !bAbort;
}

void CSepia::DrawFrame(CDADC* canvas, ProgressValue* progress) const
{
    SetStatusText("Framing");
    const SIZE size = canvas->GetSize();
    // Example: a 10 percent frame gives 0.9, so a 1000 by 800 canvas keeps an inner 900 by 720
    // area.
    const double inside = (100.0 - m_FrameWidthPcent) / 100.0;
    const SIZE inner(TruncToInt(size.cx * inside), TruncToInt(size.cy * inside));
    constexpr BYTE kKeep = 0;     // the picture stays
    constexpr BYTE kFrame = 255;  // the frame colour replaces it
    // Mask value 0 keeps the picture and 255 gives pure frame colour. The smoothing percent
    // softens the edge between them.
    CSoftMask mask = CSoftMask::Uniform(size, kKeep);
    switch (m_eFrameType) {
    case FRAME_RECTANGLE:
        SetStatusText("Rectangling....");
        mask = CSoftMask::Rectangle(size, inner, kKeep, kFrame, m_SmoothingPcent);
        break;
    case FRAME_OVAL:
        SetStatusText("Ellipsing....");
        mask = CSoftMask::Ellipse(size, inner, kKeep, kFrame, m_SmoothingPcent);
        break;
    case FRAME_OCTAGON:
        SetStatusText("Octagonaling....");
        // Eight sides, turned by a sixteenth of a full turn.
        mask = CSoftMask::Polygon(size, inner, kKeep, kFrame, m_SmoothingPcent, 8, kFullTurn / 16);
        break;
    // An unknown frame type returns before any row is touched, leaving the canvas unframed.
    default:
        return;
    }
    RunInBands(
        size.cy,
        [&](int first, int end) {
            // Each band has its own alpha buffer, so bands running at the same time never share
            // one.
            std::vector<BYTE> alpha(static_cast<size_t>(size.cx));
            for (int y = first; y < end && !bAbort; ++y) {
                mask.GetRow(y, alpha.data());
                BlendColorThroughMask(canvas->Row(y), m_colFrame, alpha.data(), size.cx);
            }
        },
        {progress, 80, 100});
}
