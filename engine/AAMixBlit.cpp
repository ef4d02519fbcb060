#include "engine/AAMixBlit.h"

#include <cstring>
#include <optional>
#include <vector>

#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

constexpr BYTE kBlack = 0;
constexpr BYTE kWhite = 255;

bool IsUsable(const CDADC* canvas) { return canvas && canvas->IsValid() && canvas->Width() > 0 && canvas->Height() > 0; }

// Drawing row y = the truncated mean of the L x L filter blocks under it.
template <int L>
void ReduceRowAt(const CDADC& filter, int y, BYTE* out, int width)
{
    const BYTE* rows[L];
    for (int j = 0; j < L; ++j)
        rows[j] = filter.Row(y * L + j);
    for (int x = 0; x < width; ++x, out += 3) {
        unsigned blue = 0, green = 0, red = 0;
        const int at = 3 * L * x;
        for (int j = 0; j < L; ++j) {
            const BYTE* p = rows[j] + at;
            for (int i = 0; i < L; ++i, p += 3) {
                blue += p[0];
                green += p[1];
                red += p[2];
            }
        }
        out[0] = static_cast<BYTE>(blue / (L * L));
        out[1] = static_cast<BYTE>(green / (L * L));
        out[2] = static_cast<BYTE>(red / (L * L));
    }
}

void ReduceRow(const CDADC& filter, int level, int y, BYTE* out, int width)
{
    switch (level) {
    case 1:
        std::memcpy(out, filter.Row(y), static_cast<size_t>(width) * 3);
        break;
    case 2:
        ReduceRowAt<2>(filter, y, out, width);
        break;
    case 3:
        ReduceRowAt<3>(filter, y, out, width);
        break;
    default:
        ReduceRowAt<4>(filter, y, out, width);
        break;
    }
}

// The checks before anything is written; false after a level-1 message.
bool CheckMixArguments(const CDADC* drawing, const CDADC* filter, const CDADC* original, const CMixSpec* mix)
{
    if (!IsUsable(drawing) || !IsUsable(filter)) {
        gLogger.Log(1, "AAMixBlit: no drawing or filter canvas");
        return false;
    }
    const int width = drawing->Width();
    const int height = drawing->Height();
    if (original) {
        if (!mix) {
            gLogger.Log(1, "AAMB: insufficient mix data");
            return false;
        }
        if (original->Width() != width) {
            gLogger.Log(1, "AAMB: Origin and destination\nx sizes are different...");
            return false;
        }
        if (original->Height() != height) {
            gLogger.Log(1, "AAMB: Origin and destination\ny sizes are different...");
            return false;
        }
    } else if (mix && mix->m_eMixGeom != MIX_OFF) {
        gLogger.Log(1, "AAMB: no original image to mix with");
        return false;
    }
    const double ax = static_cast<double>(filter->Width()) / width;
    const double ay = static_cast<double>(filter->Height()) / height;
    const int level = TruncToInt(ax);
    if (ay != ax) {
        gLogger.Log(1, "AAMixBlit, non square pixel error.\n\nYou may be running out of memory.");
        return false;
    }
    if (level < 1 || level > 4) {
        gLogger.Log(1, "AAMixBlit, bad AA level: %d.\nYou may be running out of memory.", level);
        return false;
    }
    if (filter->Width() / width != level) {
        gLogger.Log(1, "AAMixBlit, bad AA level: %d, odd sizes\nYou may be running out of memory.", level);
        return false;
    }
    return true;
}

}  // namespace

CSoftMask MakeMixMask(const CMixSpec& mix, SIZE size)
{
    const int margin = KeepWithinRange(mix.m_iMargin, 0, 100);
    const double softness = 100 - KeepWithinRange(mix.m_iSharp, 0, 100);
    const SIZE shape(size.cx * margin / 100, size.cy * margin / 100);
    const int c = (shape.cx + shape.cy) / 2;
    const SIZE circle(c, c);
    switch (mix.m_eMixGeom) {
    case MIX_EVEN:
        return CSoftMask::Uniform(size, static_cast<BYTE>(margin * 255 / 100));
    case MIX_LEFT_RIGHT:
        return CSoftMask::LeftRight(size, 100 - margin, kBlack, kWhite, softness);
    case MIX_RIGHT_LEFT:
        return CSoftMask::LeftRight(size, margin, kWhite, kBlack, softness);
    case MIX_TOP_BOTTOM:
        return CSoftMask::TopBottom(size, margin, kBlack, kWhite, softness);
    case MIX_BOTTOM_TOP:
        return CSoftMask::TopBottom(size, 100 - margin, kWhite, kBlack, softness);
    case MIX_CIRCULAR_IN_OUT:
        return CSoftMask::Ellipse(size, circle, kBlack, kWhite, softness);
    case MIX_CIRCULAR_VIGNETTE:
        return CSoftMask::Ellipse(size, circle, kWhite, kBlack, softness);
    case MIX_ELLIPTICAL_IN_OUT:
        return CSoftMask::Ellipse(size, shape, kBlack, kWhite, softness);
    case MIX_ELLIPTICAL_VIGNETTE:
        return CSoftMask::Ellipse(size, shape, kWhite, kBlack, softness);
    case MIX_RECTANGULAR_IN_OUT:
        return CSoftMask::Rectangle(size, shape, kBlack, kWhite, softness);
    case MIX_RECTANGULAR_VIGNETTE:
        return CSoftMask::Rectangle(size, shape, kWhite, kBlack, softness);
    default:
        gLogger.Log(1, "Bad mix geom in AAMioxBlit:%d", mix.m_eMixGeom);
        return CSoftMask::Uniform(size, kWhite);
    }
}

bool AAMixBlit(CDADC* drawing, CDADC* filter, CDADC* original, const CMixSpec* mix, ProgressValue* progress)
{
    if (!CheckMixArguments(drawing, filter, original, mix))
        return false;
    const int width = drawing->Width();
    const int height = drawing->Height();
    const int level = filter->Width() / width;
    const int geometry = mix ? mix->m_eMixGeom : MIX_OFF;

    if (level == 1 && geometry == MIX_OFF) {
        SetStatusText("Output...");
        for (int y = 0; y < height; ++y)
            std::memcpy(drawing->Row(y), filter->Row(y), static_cast<size_t>(width) * 3);
        SetStatusText("");
        return true;
    }

    SetStatusText(level == 1 ? "Mixing..." : "Anti-alias...");
    // Each row is reduced and then blended at once, while it is in cache;
    // the result is the same as reducing everything first.
    std::optional<CSoftMask> mask;
    if (geometry != MIX_OFF)
        mask = MakeMixMask(*mix, drawing->GetSize());
    std::vector<BYTE> alpha(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        BYTE* out = drawing->Row(y);
        ReduceRow(*filter, level, y, out, width);
        if (mask) {
            mask->GetRow(y, alpha.data());
            BlendRowThroughMask(out, original->Row(y), alpha.data(), width);
        }
        SetPercent(progress, 0, 100, y * 100 / height);
    }
    SetStatusText("");
    return true;
}
