/*
 * Shifts whole rows, whole columns or both by a sine wave that repeats every rib width. The new
 * picture is built from two lookup tables, computed once: the source row for every output row and
 * the source column for every output column. PaintPixelRows then visits each row and copies the
 * pixel found at (sourceColumns[x], sourceRows[y]) into the canvas block for that pixel. Shifts
 * that reach past the picture are held at its edge.
 */
#include "effects/BathGlass.h"

#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBathGlass> gRegistrar;

// The square glass shifts both rows and columns.
bool ShiftsColumns(int glassType) { return glassType == GLASS_VERTICAL || glassType == GLASS_SQUARE; }
bool ShiftsRows(int glassType) { return glassType == GLASS_HORIZONTAL || glassType == GLASS_SQUARE; }

// The shifted position held within 0..last; summed wide, so no rib width a
// preset can give overflows.
int ShiftedWithin(int v, int shift, int last)
{
    // The sum is taken in long long, then clamped, so it cannot overflow an int.
    const long long shifted = static_cast<long long>(v) + shift;
    return shifted < 0 ? 0 : shifted > last ? last : static_cast<int>(shifted);
}

}  // namespace

void CBathGlass::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_FeatureSizePcent = RandomReal(kMinFeatureSizePcent, kMaxFeatureSizePcent);
    m_eGlassType = RandomIntBetween(GLASS_HORIZONTAL, GLASS_SQUARE);
}

int CBathGlass::RibShift(int v, int ribWidth)
{
    // Below 2, ribWidth - 1 would be 0 or negative, leaving the divisor below without a period.
    if (ribWidth < 2)
        return 0;
    // For ribWidth 5, v % 5 = 0..4 gives phases of a quarter turn each, and shifts of 0, 5, 0, -5
    // and 0; the amplitude is the rib width itself.
    return TruncToInt(ribWidth * std::sin(kFullTurn * (v % ribWidth) / (ribWidth - 1)));
}

bool CBathGlass::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int scale = start.scale;
    ProgressValue* progress = start.progress;
    const CDADC& input = *start.input;
    const int w = input.Width();
    const int h = input.Height();
    SetPercent(progress, 0, 5, 100, "Windows...");

    // The rib width is in input pixels; the tables index the input, not the scaled canvas.
    const int rib = TruncToInt(PercentOfDiagonal(m_FeatureSizePcent, input.GetSize()));
    // The source of every row (the same in every column) and of every
    // column (the same in every row).
    auto sources = [rib](int count, bool shifts) {
        std::vector<int> from(static_cast<size_t>(count));
        for (int v = 0; v < count; ++v)
            from[v] = ShiftedWithin(v, shifts ? RibShift(v, rib) : 0, count - 1);
        return from;
    };
    const std::vector<int> sourceRows = sources(h, ShiftsRows(m_eGlassType));
    const std::vector<int> sourceColumns = sources(w, ShiftsColumns(m_eGlassType));

    const CBlockCanvas canvas(*start.filter, scale);
    // The row handed to the callback is not read: each output pixel comes from the shifted row and
    // column instead.
    PaintPixelRows(input, canvas, progress, 0, 100, nullptr, [&](int, int y, const BYTE*, BYTE* block, int count) {
        const BYTE* source = input.Row(sourceRows[y]);
        for (int x = 0; x < count; ++x, block += canvas.RightStep()) {
            // Each input pixel takes 3 bytes, so a column index is multiplied by 3 to find its
            // bytes.
            const BYTE* p = source + 3 * static_cast<size_t>(sourceColumns[x]);
            canvas.PutTopRow(block, p[0], p[1], p[2]);
        }
    });
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
