/*
 * Draws the picture in blue-and-white hatching, one pattern per tone band. An intensity field made
 * from the input is split into ranges by the band levels. For each band, SetMaskForRange marks the
 * pixels in its range, FillBandPattern paints the band's pattern into a pooled canvas, and
 * TransparentBlit copies that canvas onto the filter through the mask. When a frame is chosen,
 * DrawHatchedFrame reuses the same pattern canvas and mask to lay a diagonal hatch over the frame
 * shape. A failed blit sets bAbort, which ends the run.
 */
#include "effects/BlueChina.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Frames.h"
#include "engine/helpers/Hatching.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBlueChina> gRegistrar;

constexpr COLORREF kMaskBlack = RGB(0, 0, 0);
constexpr COLORREF kMaskWhite = RGB(255, 255, 255);

void FillCanvas(CDADC* canvas, COLORREF colour)
{
    canvas->m_pDC->FillSolidRect(0, 0, canvas->Width(), canvas->Height(), colour);
}

// Every hatch line is s pixels wide, one every 4 s pixels.
int HatchSpacing(int s) { return 4 * s; }

}  // namespace

void CBlueChina::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // The frame width goes from the minimum up to the middle of its range.
    m_FrameWidthPcent = RandomReal(kMinFrameWidthPcent, (kMinFrameWidthPcent + kMaxFrameWidthPcent) / 2.0);
    // The centre level falls between 0.44 and 0.56.
    m_CenterLevel = 0.5 + RandomReal(-0.06, 0.06);
    m_eFrameGeom = GetRandomFrameType();
    m_eHatchGeom = RandomBool() ? HATCH_SQUARE : HATCH_DIAGONAL;
    if (hsv)
        hsv->m_bInvert = 0;
}

void CBlueChina::GetBandLevels(int levels[kNumBands]) const
{
    for (int band = 0; band < kNumBands; ++band)
        levels[band] = LevelTableEntry(band, kNumBands, m_CenterLevel, kMinCenterLevel, kMaxCenterLevel);
}

void CBlueChina::FillBandPattern(int band, CDADC* pattern, const SIZE* size, int s) const
{
    CDC* dc = pattern->m_pDC;
    // Band 0, the first range from 0, is solid blue; bands 1 and 2 are hatched on white; any
    // higher band stays plain white.
    if (band == 0) {
        FillCanvas(pattern, m_colBlue);
        return;
    }
    FillCanvas(pattern, m_colWhite);
    if (band == 1) {  // the cross pattern
        // The cross pattern crosses two hatches, in opposite diagonals or vertical and horizontal.
        if (m_eHatchGeom == HATCH_DIAGONAL) {
            DrawDiagonalHatch(dc, size, HatchSpacing(s), s, m_colBlue, 0);
            DrawDiagonalHatch(dc, size, HatchSpacing(s), s, m_colBlue, 1);
        } else if (m_eHatchGeom == HATCH_SQUARE) {
            DrawVerticalHatch(dc, size, HatchSpacing(s), s, m_colBlue);
            DrawHorizontalHatch(dc, size, HatchSpacing(s), s, m_colBlue);
        }
    } else if (band == 2) {  // the single hatch
        // An unknown geometry is logged only for the single hatch; the cross pattern then stays
        // plain white without a log.
        if (m_eHatchGeom == HATCH_DIAGONAL)
            DrawDiagonalHatch(dc, size, HatchSpacing(s), s, m_colBlue, 0);
        else if (m_eHatchGeom == HATCH_SQUARE)
            DrawVerticalHatch(dc, size, HatchSpacing(s), s, m_colBlue);
        else
            gLogger.Log(1, "Bad HatchGeom: %d\n", m_eHatchGeom);
    }
}

bool CBlueChina::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    ProgressValue* progress = start.progress;
    CDADC* filter = start.filter;
    const SIZE inputSize = start.size;
    const SIZE size = filter->GetSize();
    SetPercent(progress, 0, 5, 100, "Digging the clay...");

    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    const PooledCanvas pattern(GetDadcPool().GetDADC(size));
    if (!pattern)
        return false;
    int levels[kNumBands];
    GetBandLevels(levels);
    SetPercent(progress, 0, 10, 100, "Forming the plate....");
    const ScopedMaskDC mask(size);
    if (!mask) {
        gLogger.Log(1, "Create1bppDC failed in Spode");
        return false;
    }
    SetPercent(progress, 0, 15, 100, "Delicately drawing....");

    for (int band = 0; band < kNumBands; ++band) {
        // Neighbouring bands share their boundary; the later one wins it.
        const int lo = band == 0 ? 0 : levels[band - 1];
        const int hi = band == kNumBands - 1 ? 255 : levels[band];
        SetMaskForRange(mask.get(), lo, hi, field.get(), &inputSize, s);
        if (bAbort)
            break;
        FillBandPattern(band, pattern.get(), &size, s);
        if (bAbort)
            break;
        // A failure is logged and turned into an abort only when no abort was already under way.
        if (!TransparentBlit(filter, pattern.get(), mask.get()) && !bAbort) {
            gLogger.Log(1, "Transparent Blit in Blue China failed");
            bAbort = 1;
        }
        // Progress moves from 15 to 90 over the bands.
        SetPercent(progress, 15, 90, band * 100 / 3);
    }
    SetPercent(progress, 90, 95, 100, "Delicacy....");
    // The frame is skipped after an abort.
    if (m_eFrameGeom != FRAME_NONE && !bAbort) {
        SetPercent(progress, 95, 98, 100, "Framing....");
        DrawHatchedFrame(filter, pattern.get(), mask.get(), s);
    }
    SetPercent(progress, 95, 98, 100, "Framed....");

    SetPercent(progress, 95, 98, 100, "Fromed....");
    SetPercent(progress, 90, 95, 100, "Framed....");
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}

void CBlueChina::DrawHatchedFrame(CDADC* filter, CDADC* pattern, CDC* mask, int s) const
{
    SetStatusText("Spoding....");
    const SIZE size = filter->GetSize();
    // Beyond the diagonal every inset leaves no inner shape; held there so
    // the shapes' corners stay well inside the int range.
    const int inset = std::clamp(PercentOfDiagonalInt(m_FrameWidthPcent, size), 0, TruncToInt(DiagonalLength(size)));
    FillCanvas(pattern, m_colWhite);
    SetStatusText("Diagonaling....");
    // The frame hatch is always a single diagonal, whatever the hatch geometry.
    DrawDiagonalHatch(pattern->m_pDC, &size, HatchSpacing(s), s, m_colBlue, 0);

    // Clears what the last band left in the mask before the frame shape is drawn into it.
    mask->FillSolidRect(0, 0, size.cx, size.cy, kMaskBlack);
    switch (m_eFrameGeom) {
    case FRAME_RECTANGLE:
        SetStatusText("Rectangoling....");
        FillFrameRectangle(mask, &size, inset, kMaskWhite);
        break;
    case FRAME_OCTAGON:
        SetStatusText("Octagonaling....");
        FillFrameOctagon(mask, &size, inset, kMaskWhite);
        break;
    case FRAME_OVAL:
        SetStatusText("Ellipsing....");
        FillFrameOval(mask, &size, inset, kMaskWhite);
        break;
    // With no frame or an unknown shape, the mask stays all black.
    default:
        break;
    }
    SetStatusText("Transing....");
    if (!TransparentBlit(filter, pattern, mask) && !bAbort) {
        gLogger.Log(1, "Transparent Blit in Blue China failed");
        bAbort = 1;
    }
}
