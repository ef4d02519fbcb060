/*
 * Copies the input to the output, then makes w * h * amount / 100 random draws of pixels. Each
 * drawn pixel gets a mix of a random colour and its own input colour, written through the block
 * canvas at output scale. A pixel may be drawn more than once; the later draw wins, and because
 * the mix always reads the input, the noise never piles up.
 */
#include "effects/Noise.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CNoise> gRegistrar;

// MixColors(t, a, b) by channel: the same two products, looked up.
struct MixTable {
    double a[256];
    double b[256];
    explicit MixTable(double t)
    {
        const double w = KeepWithinRange(t, 0.0, 1.0);
        for (int c = 0; c < 256; ++c) {
            a[c] = w * c;
            b[c] = (1.0 - w) * c;
        }
    }
    BYTE operator()(int ca, int cb) const { return static_cast<BYTE>(TruncToInt(a[ca] + b[cb])); }
};

}  // namespace

void CNoise::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Pcent = RandomReal(49.55, 99.0);
    m_Strength = RandomReal(0.55, 1.0);
}

bool CNoise::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Crackle...");
    CopyInputToFilter(args);
    const CDADC& input = *start.input;
    const int w = start.size.cx;
    const int h = start.size.cy;
    // The amount bounds the work: held to the dialog's range.
    const long long n = static_cast<long long>(w * Accepted(&CNoise::m_Pcent) * h / 100.0);
    const MixTable mix(m_Strength);
    const CBlockCanvas canvas(*start.filter, start.scale);
    int shown = -1;
    for (long long i = 0; i < n; ++i) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        const BYTE* p = input.Row(y) + 3 * static_cast<size_t>(x);
        const COLORREF r = RandomColor();
        BYTE* block = canvas.Block(x, y);
        // Input rows hold blue, green and red in that order, so each channel of r meets its own
        // channel.
        canvas.PutTopRow(block, mix(GetBValue(r), p[0]), mix(GetGValue(r), p[1]), mix(GetRValue(r), p[2]));
        canvas.RepeatTopRows(y, x, x + 1);
        if (bAbort)
            break;
        // Progress is set only when the whole percent changes, not once per draw.
        const int percent = static_cast<int>(i * 100 / n);
        if (percent != shown) {
            shown = percent;
            SetPercent(start.progress, 0, 100, percent);
        }
    }
    SetPercent(start.progress, 0, 100, 101, "Noisy noise...");
    return !bAbort;
}
