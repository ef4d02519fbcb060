#include "engine/BoxBlur.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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

// Adds (sign +1) or takes away (-1) a row's channels to the column sums.
void AccumulateRow(std::vector<std::int64_t>& columns, const BYTE* row, int width, int sign)
{
    for (int i = 0; i < width * kChannels; ++i)
        columns[static_cast<size_t>(i)] += sign * row[i];
}

// The means of one row (blue, green, red per pixel) from the column sums of
// its window rows.
void AverageRow(const std::vector<std::int64_t>& columns, int width, int half, int rowCount, BYTE* means)
{
    std::int64_t sum[kChannels] = {0, 0, 0};
    auto addColumn = [&](int c, int sign) {
        const std::int64_t* col = columns.data() + static_cast<size_t>(c) * kChannels;
        for (int ch = 0; ch < kChannels; ++ch)
            sum[ch] += sign * col[ch];
    };
    const int firstRight = std::min(width - 1, half);
    for (int c = 0; c <= firstRight; ++c)
        addColumn(c, 1);
    for (int x = 0; x < width; ++x) {
        const int left = std::max(0, x - half);
        const int right = std::min(width - 1, x + half);
        const std::int64_t count = static_cast<std::int64_t>(right - left + 1) * rowCount;
        for (int ch = 0; ch < kChannels; ++ch)
            means[x * kChannels + ch] = static_cast<BYTE>(sum[ch] / count);
        if (x + half + 1 < width)
            addColumn(x + half + 1, 1);
        if (x - half >= 0)
            addColumn(x - half, -1);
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

    std::vector<std::int64_t> columns(static_cast<size_t>(width) * kChannels, 0);
    std::vector<BYTE> means(static_cast<size_t>(width) * kChannels);
    for (int r = 0; r <= std::min(height - 1, half); ++r)
        AccumulateRow(columns, input->Row(r), width, 1);
    const int rows = std::min(height, output->Height() / k);
    for (int y = 0; y < rows; ++y) {
        const int rowCount = std::min(height - 1, y + half) - std::max(0, y - half) + 1;
        AverageRow(columns, width, half, rowCount, means.data());
        PaintRow(output, y, k, means.data(), width);
        if (y + half + 1 < height)
            AccumulateRow(columns, input->Row(y + half + 1), width, 1);
        if (y - half >= 0)
            AccumulateRow(columns, input->Row(y - half), width, -1);
        if (bAbort)
            return false;
    }
    return true;
}
