#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/helpers/SineOctaves.h"
#include "imaging/Bands.h"
#include "imaging/Progress.h"

namespace {

// Sets the pool's thread count for one test and brings back one per core.
class RowBandsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        SetBandThreadCount(GetParam());
        bAbort = 0;
    }
    void TearDown() override
    {
        bAbort = 0;
        SetBandThreadCount(0);
    }
};

}  // namespace

TEST_P(RowBandsTest, EachBandsPainterSeesItsRowsOnceInOrder)
{
    // A painter keeps the last row it painted: a painter shared between
    // bands, or rows out of order within a band, would break the runs.
    constexpr int kRows = 1000;
    std::vector<std::atomic<int>> painted(kRows);
    std::atomic<int> outOfOrder{0};
    EXPECT_TRUE(PaintRowBands(kRows, nullptr, 0, 100, [&] {
        return [&, last = -1](int y) mutable {
            if (last != -1 && y != last + 1)
                ++outOfOrder;
            last = y;
            ++painted[static_cast<size_t>(y)];
        };
    }));
    EXPECT_EQ(outOfOrder.load(), 0);
    for (const auto& p : painted)
        ASSERT_EQ(p.load(), 1);
}

TEST_P(RowBandsTest, ARaisedStopPaintsNoRowAndAnswersFalse)
{
    std::atomic<int> painted{0};
    bAbort = 1;
    EXPECT_FALSE(PaintRowsInBands(500, nullptr, 0, 100, [&](int) { ++painted; }));
    EXPECT_EQ(painted.load(), 0);
}

TEST_P(RowBandsTest, ValueRangeIsTheOnePassDownFoldEvenWithNotANumber)
{
    // A NaN first in a row hides that row from minmax_element; the bands
    // must fold the rows as the single pass does.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr int kRows = 300;
    constexpr int kWidth = 7;
    std::vector<std::vector<double>> rows(kRows, std::vector<double>(kWidth));
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kWidth; ++x)
            rows[y][x] = std::sin(y * 0.37 + x * 1.1) * (y + 1);
    rows[10][0] = nan;
    rows[10][3] = -5000.0;  // hidden behind the NaN
    rows[200][4] = nan;
    rows[250][0] = -0.0;

    double smallest = 2e7;
    double largest = -2e7;
    for (const auto& values : rows) {
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        smallest = std::min(smallest, *lo);
        largest = std::max(largest, *hi);
    }
    const ValueRange range = RowValueRange(kRows, nullptr, 0, 100, [&] {
        return [&](int y) -> const std::vector<double>& { return rows[y]; };
    });
    EXPECT_EQ(range.smallest, smallest);
    EXPECT_EQ(range.largest, largest);
    EXPECT_GT(range.smallest, -5000.0);
}

INSTANTIATE_TEST_SUITE_P(Threads, RowBandsTest, ::testing::Values(1, 4));
