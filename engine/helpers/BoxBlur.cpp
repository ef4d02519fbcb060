#include "engine/helpers/BoxBlur.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"

// The sums run over the window rather than being made afresh for every
// pixel: column sums over the window's rows follow the window down the
// image (a row added below, one dropped above) and the window's sum follows
// it along a row (a column added on the right, one dropped on the left).
// The sums and counts are the same whole numbers as a fresh sum would give,
// so the truncated means are too.

namespace {

constexpr int kChannels = 3;

int WindowSide(double p, const SIZE& size)
{
    int n = TruncToInt(PercentOfDiagonal(p, size));
    if (n < 1)
        n = 1;
    if (n % 2 == 0)
        ++n;
    return n;
}

// Adds (sign +1) or takes away (-1) a row's channels to the column sums
// (at most 255 x height each).
void AccumulateRow(std::vector<std::uint32_t>& columns, const BYTE* row, int width, int sign)
{
    std::uint32_t* col = columns.data();
    if (sign > 0) {
        for (int i = 0; i < width * kChannels; ++i)
            col[i] += row[i];
    } else {
        for (int i = 0; i < width * kChannels; ++i)
            col[i] -= row[i];
    }
}

// Window counts up to this many pixels divide by multiplying (below).
constexpr std::uint64_t kMaxQuickCount = std::uint64_t(1) << 24;

// sum / count, truncated, for a sum of at most 255 x count: a multiply and
// a shift instead of a division. With m = 2^56 / count + 1 the product
// sum x m / 2^56 exceeds sum / count by less than 255 count / 2^56, which
// is below 1 / count for counts under 2^24, so the whole part is exact;
// and sum x m stays below 2^64.
class CMeanDivider {
public:
    BYTE operator()(std::uint64_t sum, std::uint64_t count)
    {
        if (count != m_Count) {
            m_Count = count;
            m_Multiplier = (std::uint64_t(1) << 56) / count + 1;
        }
        return static_cast<BYTE>((sum * m_Multiplier) >> 56);
    }

private:
    std::uint64_t m_Count = 0;
    std::uint64_t m_Multiplier = 0;
};

// The means of one row (blue, green, red per pixel) from the column sums of
// its window rows.
void AverageRow(const std::vector<std::uint32_t>& columns, int width, int half, int rowCount, BYTE* means)
{
    std::uint64_t sum[kChannels] = {0, 0, 0};
    const std::uint32_t* col = columns.data();
    const int firstRight = std::min(width - 1, half);
    for (int c = 0; c <= firstRight; ++c)
        for (int ch = 0; ch < kChannels; ++ch)
            sum[ch] += col[c * kChannels + ch];
    CMeanDivider divide;
    for (int x = 0; x < width; ++x) {
        const int left = std::max(0, x - half);
        const int right = std::min(width - 1, x + half);
        const std::uint64_t count = static_cast<std::uint64_t>(right - left + 1) * static_cast<std::uint64_t>(rowCount);
        if (count < kMaxQuickCount) {
            for (int ch = 0; ch < kChannels; ++ch)
                means[x * kChannels + ch] = divide(sum[ch], count);
        } else {
            for (int ch = 0; ch < kChannels; ++ch)
                means[x * kChannels + ch] = static_cast<BYTE>(sum[ch] / count);
        }
        const int in = x + half + 1;
        const int out = x - half;
        for (int ch = 0; ch < kChannels; ++ch) {
            if (in < width)
                sum[ch] += col[in * kChannels + ch];
            if (out >= 0)
                sum[ch] -= col[out * kChannels + ch];
        }
    }
}

// The means of input row y into output rows k y .. k y + k - 1, each pixel
// repeated k times across.
void PaintRow(CDADC* output, int y, int k, const BYTE* means, int width)
{
    const int outWidth = std::min(output->Width(), width * k);
    BYTE* first = output->Row(y * k);
    if (k == 1) {
        std::memcpy(first, means, static_cast<size_t>(outWidth) * kChannels);
    } else {
        for (int x = 0; x < outWidth; ++x)
            std::memcpy(first + x * kChannels, means + (x / k) * kChannels, kChannels);
    }
    for (int r = 1; r < k && y * k + r < output->Height(); ++r)
        std::memcpy(output->Row(y * k + r), first, static_cast<size_t>(outWidth) * kChannels);
}

}  // namespace

bool BoxBlurImage(CDADC* output, const CDADC* input, double p)
{
    if (!output || !input || !output->IsValid() || !input->IsValid())
        return false;
    const int width = input->Width();
    const int height = input->Height();
    const int k = output->Width() / width;
    if (k < 1)
        return false;
    const int half = WindowSide(p, input->GetSize()) / 2;

    const int rows = std::min(height, output->Height() / k);
    // Each band sums its first window afresh; the sums, and so the means,
    // are the same whole numbers wherever a band begins.
    RunInBands(rows, [&](int first, int end) {
        std::vector<std::uint32_t> columns(static_cast<size_t>(width) * kChannels, 0);
        std::vector<BYTE> means(static_cast<size_t>(width) * kChannels);
        for (int r = std::max(0, first - half); r <= std::min(height - 1, first + half); ++r)
            AccumulateRow(columns, input->Row(r), width, 1);
        for (int y = first; y < end; ++y) {
            const int rowCount = std::min(height - 1, y + half) - std::max(0, y - half) + 1;
            AverageRow(columns, width, half, rowCount, means.data());
            PaintRow(output, y, k, means.data(), width);
            if (y + half + 1 < height)
                AccumulateRow(columns, input->Row(y + half + 1), width, 1);
            if (y - half >= 0)
                AccumulateRow(columns, input->Row(y - half), width, -1);
            if (bAbort)
                break;  // the row it was raised in is finished
        }
    });
    return !bAbort;
}
