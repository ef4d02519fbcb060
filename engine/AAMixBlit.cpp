/*
 * Carries out the final render step. CheckMixArguments checks the canvases and the supersampling
 * level. MakeMixMask turns a mix spec into a soft grey mask. AAMixBlit reduces the filter canvas
 * into the drawing and, when mixing, blends in the original through the mask. Work runs in
 * RunInBands bands, each with its own CRowReducer and alpha buffer, so bands share only read-only
 * inputs. RowOrderForMask groups rows with identical alphas so a mask row is computed once for
 * each run of such rows.
 */
#include "engine/AAMixBlit.h"

#include <cstring>
#include <vector>

#include "engine/helpers/PixelRows.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

constexpr BYTE kBlack = 0;
constexpr BYTE kWhite = 255;

// The checks before anything is written; false after a level-1 message.
bool CheckMixArguments(const CDADC* drawing, const CDADC* filter, const CDADC* original, const CMixSpec* mix)
{
    if (!IsUsableCanvas(drawing) || !IsUsableCanvas(filter)) {
        gLogger.Log(1, "AAMixBlit: no drawing or filter canvas");
        return false;
    }
    const int width = drawing->Width();
    const int height = drawing->Height();
    // With an original there must be a mix spec and equal sizes; without one, only a missing mix
    // or MIX_OFF is accepted.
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
    // The level is the filter-to-drawing ratio, e.g. a 1600 x 1200 filter over a 400 x 300 drawing
    // gives ax = ay = 4.0, so level 4.
    const double ax = static_cast<double>(filter->Width()) / width;
    const double ay = static_cast<double>(filter->Height()) / height;
    const int level = TruncToInt(ax);
    // Width and height must scale by exactly the same factor.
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

// The order in which to make the rows: each row whose alphas equal those
// of a row already made comes right after it, so a mask row is made once
// for all rows alike. Entries are rows, negated (minus one) where the row
// needs its alphas made.
std::vector<int> RowOrderForMask(const CSoftMask& mask)
{
    const int height = mask.GetSize().cy;
    // followers[r] is the row that comes after r in its lead's chain. last[lead] is that chain's
    // current tail, so each row is appended without walking the chain.
    std::vector<int> followers(static_cast<size_t>(height), -1);
    std::vector<int> last(static_cast<size_t>(height), -1);
    for (int y = 0; y < height; ++y) {
        const int lead = mask.GetLeadRow(y);
        if (lead == y)
            continue;
        // Example: leads 0, 0, 2, 0 for rows 0..3. Row 1 hangs off 0, then row 3 off 1. The order
        // becomes [-1, 1, 3, -3].
        const int tail = last[static_cast<size_t>(lead)] >= 0 ? last[static_cast<size_t>(lead)] : lead;
        followers[static_cast<size_t>(tail)] = y;
        last[static_cast<size_t>(lead)] = y;
    }
    std::vector<int> order;
    order.reserve(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        if (mask.GetLeadRow(y) != y)
            continue;
        // Encoded as -1 - y so that row 0 becomes -1 and is still told apart from a follower entry
        // 0.
        order.push_back(-1 - y);
        for (int next = followers[static_cast<size_t>(y)]; next >= 0; next = followers[static_cast<size_t>(next)])
            order.push_back(next);
    }
    return order;
}

// Undoes the encoding: -1 gives 0, -3 gives 2; non-negative entries are already rows.
int RowOf(int entry) { return entry < 0 ? -1 - entry : entry; }

}  // namespace

CSoftMask MakeMixMask(const CMixSpec& mix, SIZE size)
{
    // Out-of-range values are clamped rather than rejected, e.g. margin 150 acts as 100.
    const int margin = KeepWithinRange(mix.m_iMargin, 0, 100);
    const double softness = 100 - KeepWithinRange(mix.m_iSharp, 0, 100);
    // Example: 800 x 600 at margin 40 gives shape 320 x 240, and circle 280 x 280, the mean of the
    // two sides.
    const SIZE shape(size.cx * margin / 100, size.cy * margin / 100);
    const int c = (shape.cx + shape.cy) / 2;
    const SIZE circle(c, c);
    switch (mix.m_eMixGeom) {
    case MIX_EVEN:
        // MIX_EVEN uses one grey everywhere, e.g. margin 40 gives 40 * 255 / 100 = 102.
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
    // Already checked to be a whole 1..4 by CheckMixArguments.
    const int level = filter->Width() / width;
    const int geometry = mix ? mix->m_eMixGeom : MIX_OFF;

    // With no reduction and no mixing, each drawing row is a straight copy of width * 3
    // blue-green-red bytes.
    if (level == 1 && geometry == MIX_OFF) {
        SetStatusText("Output...");
        RunInBands(height, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                std::memcpy(drawing->Row(y), filter->Row(y), static_cast<size_t>(width) * 3);
        });
        SetStatusText("");
        return true;
    }

    SetStatusText(level == 1 ? "Mixing..." : "Anti-alias...");
    const BandProgress bandProgress{progress, 0, 100};
    if (geometry == MIX_OFF) {
        RunInBands(
            height,
            [&](int first, int end) {
                // Each band makes its own reducer, so bands never share reducer state.
                CRowReducer reducer(width, level);
                for (int y = first; y < end; ++y)
                    reducer.ReduceRow(*filter, y, drawing->Row(y), y + 1 < end ? y + 1 : -1);
            },
            bandProgress);
    } else {
        // Each row is reduced and then blended at once, while it is in
        // cache; the result is the same as reducing everything first.
        const CSoftMask mask = MakeMixMask(*mix, drawing->GetSize());
        // Bands split these entries rather than image rows, so a band can start partway through a
        // lead's run of followers.
        const std::vector<int> order = RowOrderForMask(mask);
        const int entries = static_cast<int>(order.size());
        RunInBands(
            entries,
            [&](int first, int end) {
                CRowReducer reducer(width, level);
                // alpha keeps the current lead's mask row and is reused for its followers until
                // the next lead entry.
                std::vector<BYTE> alpha(static_cast<size_t>(width));
                for (int i = first; i < end; ++i) {
                    const int y = RowOf(order[static_cast<size_t>(i)]);
                    // A band may begin with a row that shares its lead's alphas.
                    if (order[static_cast<size_t>(i)] < 0 || i == first)
                        mask.GetRow(y, alpha.data());
                    const int nextY = i + 1 < end ? RowOf(order[static_cast<size_t>(i + 1)]) : -1;
                    BYTE* out = drawing->Row(y);
                    // The original row of the next entry is passed too, or null at the end of the
                    // band.
                    reducer.ReduceRow(*filter, y, out, nextY, nextY >= 0 ? original->Row(nextY) : nullptr);
                    BlendRowThroughMask(out, original->Row(y), alpha.data(), width);
                }
            },
            bandProgress);
    }
    SetStatusText("");
    return true;
}
