/*
 * Computes the mean colour of a clipped square window around every pixel, row by row, and draws
 * the rows into the filter canvas. CBoxMeans keeps per-column sums over the window's rows for the
 * row it last served. When asked for the next row down, it slides those sums by one row, then
 * slides a three-channel window sum across the row. DrawBoxMeans gives every band its own
 * CBoxMeans.
 */
#include "engine/helpers/BoxMeans.h"

#include <algorithm>

#include "engine/FilterArgs.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Utils.h"

int BoxWindowWidth(double percent, const SIZE& size)
{
    int width = TruncToInt(PercentOfDiagonal(percent, size));
    // Any window this wide covers the whole picture from every pixel of it; a 200 x 100 picture
    // caps at 401.
    const int widest = 2 * std::max(std::max(size.cx, size.cy), 0) + 1;
    if (width >= widest)
        return widest;
    // Truncation can give 0 or a negative length: 0 becomes 1 here, and the max below lifts a
    // negative one to 1.
    if (width % 2 == 0)
        ++width;
    return std::max(width, 1);
}

CBoxMeans::CBoxMeans(const CDADC& picture, int width)
    : m_Picture(picture),
      // Wider than the picture changes nothing and keeps every index in range.
      m_iHalf(std::min(std::max(width, 1) / 2, std::max(picture.Width(), picture.Height()))),
      m_Sums(static_cast<size_t>(picture.Width()) * 3)
{
}

void CBoxMeans::AddRow(int y, bool add)
{
    const BYTE* row = m_Picture.Row(y);
    std::uint32_t* sums = m_Sums.data();
    const size_t n = m_Sums.size();
    if (add)
        for (size_t i = 0; i < n; ++i)
            sums[i] += row[i];
    else
        for (size_t i = 0; i < n; ++i)
            sums[i] -= row[i];
}

void CBoxMeans::SumRowsAround(int y)
{
    const int last = m_Picture.Height() - 1;
    // The m_iCentre >= 0 test keeps the first call for row 0 from counting as a slide from row -1,
    // which would leave rows 1..half out of the empty sums.
    if (m_iCentre >= 0 && y == m_iCentre + 1) {
        // Slide down one row: the row below the window joins, the top row leaves.
        if (y + m_iHalf <= last)
            AddRow(y + m_iHalf, true);
        // Only rows added earlier are taken away, so the unsigned sums never wrap.
        if (y - m_iHalf - 1 >= 0)
            AddRow(y - m_iHalf - 1, false);
    } else if (y != m_iCentre) {
        // A jump to any other row sums the clipped window afresh; asking for the same row again
        // changes nothing.
        std::fill(m_Sums.begin(), m_Sums.end(), 0u);
        const int top = std::max(y - m_iHalf, 0);
        const int bottom = std::min(y + m_iHalf, last);
        for (int r = top; r <= bottom; ++r)
            AddRow(r, true);
    }
    m_iCentre = y;
}

void CBoxMeans::MeansOfRow(int y, BYTE* out)
{
    SumRowsAround(y);
    const int w = m_Picture.Width();
    const int h = m_Picture.Height();
    const int c = m_iHalf;
    // Rows in the clipped vertical window: half 2 at row 0 of a tall picture gives rows 0..2, 3
    // rows.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::min(y + c, h - 1) - std::max(y - c, 0) + 1);
    const std::uint32_t* col = m_Sums.data();

    // The window's sums over columns max(x - c, 0) .. min(x + c, w - 1).
    std::uint64_t blue = 0, green = 0, red = 0;
    const int firstRight = std::min(c, w - 1);
    for (int x = 0; x <= firstRight; ++x) {
        blue += col[3 * x];
        green += col[3 * x + 1];
        red += col[3 * x + 2];
    }
    for (int x = 0; x < w; ++x, out += 3) {
        const int left = std::max(x - c, 0);
        const int right = std::min(x + c, w - 1);
        // Only pixels inside the picture count, so edge means divide by fewer: width 5, half 1, x
        // 0 covers columns 0..1, rows x 2 pixels.
        const std::uint64_t count = rows * static_cast<std::uint64_t>(right - left + 1);
        out[0] = static_cast<BYTE>(blue / count);
        out[1] = static_cast<BYTE>(green / count);
        out[2] = static_cast<BYTE>(red / count);
        // Slide right one column.
        const int entering = x + c + 1;
        if (entering < w) {
            blue += col[3 * entering];
            green += col[3 * entering + 1];
            red += col[3 * entering + 2];
        }
        // Column x - c leaves because the window for x + 1 starts at x + 1 - c.
        if (x - c >= 0) {
            blue -= col[3 * (x - c)];
            green -= col[3 * (x - c) + 1];
            red -= col[3 * (x - c) + 2];
        }
    }
}

bool DrawBoxMeans(CFilterArgs* args, double radiusPercent, const char* statusText, const BoxMeansRowAdjust& adjust)
{
    if (!args || !args->CheckOK())
        return false;
    const int scale = GetAALevel(args);
    const CDADC& input = *args->pdcIn;
    const SIZE size = input.GetSize();
    SetStatusText(statusText);

    const int width = BoxWindowWidth(radiusPercent, size);
    RunInBands(
        size.cy,
        [&](int first, int end) {
            // Each band owns its sums, so bands share no state and each sums its first row afresh.
            CBoxMeans means(input, width);
            std::vector<BYTE> row(static_cast<size_t>(size.cx) * 3);
            for (int y = first; y < end && !bAbort; ++y) {
                means.MeansOfRow(y, row.data());
                // adjust sees the input row and may rewrite the means before they are drawn.
                if (adjust)
                    adjust(input.Row(y), row.data(), size.cx);
                // Each mean becomes a scale x scale block in the filter canvas.
                PutBlockRow(*args->pdcFil, y, row.data(), size.cx, scale);
            }
        },
        {args->piPercent, 0, 100});
    return !bAbort;
}
