#include "effects/Sepia.h"

#include <cstring>
#include <vector>

#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ColorRamps.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelRows.h"
#include "engine/helpers/SoftMask.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

// Makes the class known to the factory under its type id.
const CFilterRegistrar<CSepia> gRegistrar;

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

bool CSepia::IsEqualSettings(const CSepia& other) const
{
    return m_eFrameType == other.m_eFrameType && IsEqualParam(m_FrameWidthPcent, other.m_FrameWidthPcent) &&
           IsEqualParam(m_SmoothingPcent, other.m_SmoothingPcent) && m_colFrame == other.m_colFrame &&
           std::memcmp(m_Colors, other.m_Colors, sizeof m_Colors) == 0;
}

void CSepia::ParamIO(FILE* file, int bWrite)
{
    ParamIOColor(file, "m_colFrame", &m_colFrame, bWrite);
    ParamIOColorArray(file, "m_Colors", m_Colors, sizeof m_Colors, bWrite);
    ParamIOEnum(file, "m_eFrameType", &m_eFrameType, bWrite);
    ParamIODouble(file, "m_FrameWidthPcent", &m_FrameWidthPcent, bWrite);
    ParamIODouble(file, "m_SmoothingPcent", &m_SmoothingPcent, bWrite);
    if (!bWrite) {
        m_eFrameType = KeepWithinRange(m_eFrameType, static_cast<int>(FRAME_RECTANGLE), static_cast<int>(FRAME_NONE));
        m_FrameWidthPcent = KeepWithinRange(m_FrameWidthPcent, kMinPcent, kMaxPcent);
        m_SmoothingPcent = KeepWithinRange(m_SmoothingPcent, kMinPcent, kMaxPcent);
    }
}

void CSepia::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    if (hsv) {
        hsv->m_bInvert = 0;
        hsv->SetSmooth(0);
    }
    m_FrameWidthPcent = RandomReal(kMinPcent, kMaxPcent / 3.0);
    m_SmoothingPcent = RandomReal(kMinPcent, kMaxPcent / 3.0);
    m_eFrameType = GetRandomFrameType();
    SetDefaultColors();
    for (COLORREF& colour : m_Colors)
        colour = RandomColorVariation(colour, 0.025);
    m_colFrame = RandomColorVariation(kDefaultFrameColor, 0.1);
}

bool CSepia::Apply(CFilterArgs* args)
{
    // The canvases are checked here too: a preview may call an effect
    // without going through its specification.
    if (!args || !args->CheckOK())
        return false;
    const int scale = GetAALevel(args);
    ProgressValue* progress = args->piPercent;
    SetPercent(progress, 0, 10, 100, "reminisce...");

    const SIZE size = args->pdcIn->GetSize();
    BYTE* field = CreateForceField(args->pdcIn, &args->m_HsvColor);
    if (!field)
        return false;
    const LevelColorTable ramp = MakeRampTable(m_Colors);
    const CBlockCanvas canvas(*args->pdcFil, scale);
    for (int y = 0; y < size.cy; ++y) {
        PaintLevelRow(ramp, field + static_cast<size_t>(y) * size.cx, size.cx, canvas, y);
        if (bAbort)
            break;
        SetPercent(progress, 10, 80, y * 100 / size.cy);
    }
    GetForceFieldPool().ReleaseForceFieldRam(&field);

    if (m_eFrameType != FRAME_NONE)
        DrawFrame(args->pdcFil, progress);
    SetPercent(progress, 0, 100, 101);
    return !bAbort;
}

void CSepia::DrawFrame(CDADC* canvas, ProgressValue* progress) const
{
    SetStatusText("Framing");
    const SIZE size = canvas->GetSize();
    const double inside = (100.0 - m_FrameWidthPcent) / 100.0;
    const SIZE inner(TruncToInt(size.cx * inside), TruncToInt(size.cy * inside));
    constexpr BYTE kKeep = 0;     // the picture stays
    constexpr BYTE kFrame = 255;  // the frame colour replaces it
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
        mask = CSoftMask::Polygon(size, inner, kKeep, kFrame, m_SmoothingPcent, 8, kFullTurn / 16);
        break;
    default:
        return;
    }
    std::vector<BYTE> alpha(static_cast<size_t>(size.cx));
    for (int y = 0; y < size.cy; ++y) {
        mask.GetRow(y, alpha.data());
        BlendColorThroughMask(canvas->Row(y), m_colFrame, alpha.data(), size.cx);
        if (bAbort)
            return;
        SetPercent(progress, 80, 100, y * 100 / size.cy);
    }
}
