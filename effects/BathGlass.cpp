#include "effects/BathGlass.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CBathGlass> gRegistrar;

bool ShiftsColumns(int glassType) { return glassType == GLASS_VERTICAL || glassType == GLASS_SQUARE; }
bool ShiftsRows(int glassType) { return glassType == GLASS_HORIZONTAL || glassType == GLASS_SQUARE; }

// The shifted position held within 0..last; summed wide, so no rib width a
// preset can give overflows.
int ShiftedWithin(int v, int shift, int last)
{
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
    if (ribWidth < 2)
        return 0;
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

    const int rib = TruncToInt(PercentOfDiagonal(m_FeatureSizePcent, input.GetSize()));
    // The source row of every row: the same in every column.
    std::vector<int> sourceRows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        sourceRows[y] = ShiftedWithin(y, ShiftsRows(m_eGlassType) ? RibShift(y, rib) : 0, h - 1);

    std::vector<BYTE> column(static_cast<size_t>(h) * 3);
    for (int x = 0; x < w; ++x) {
        const int sx = ShiftedWithin(x, ShiftsColumns(m_eGlassType) ? RibShift(x, rib) : 0, w - 1);
        BYTE* out = column.data();
        for (int y = 0; y < h; ++y, out += 3)
            std::memcpy(out, input.Row(sourceRows[y]) + 3 * static_cast<size_t>(sx), 3);
        PutBlockColumn(*start.filter, x, column.data(), h, scale);
        if (bAbort)
            break;
        SetPercent(progress, 0, 100, x * 100 / w);
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
