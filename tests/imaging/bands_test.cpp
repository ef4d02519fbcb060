/*
 * Checks RunInBands, which splits the rows 0 to rows into bands of first to end and runs them on a
 * pool of threads. The pool size is set by SetBandThreadCount, where 0 means one thread per core.
 * The parameterised tests run with 1, 2, 4 and 9 threads and check that each row is covered once,
 * that nested passes finish, that an exception from a band is rethrown, and that the caller's stop
 * and progress reach the bands. The other tests cover the pool size and two passes running at
 * once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "imaging/Bands.h"
#include "imaging/Progress.h"

namespace {

// Sets the pool's thread count for one test and brings back one per core.
class BandsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { SetBandThreadCount(GetParam()); }
    void TearDown() override { SetBandThreadCount(0); }
};

// Counts the visits to each row and asserts that every band is non-empty and lies within the rows.
// Zero rows gives an empty vector.
std::vector<int> VisitCounts(int rows)
{
    std::vector<std::atomic<int>> visits(static_cast<size_t>(rows));
    RunInBands(rows, [&](int first, int end) {
        ASSERT_LE(0, first);
        ASSERT_LT(first, end);
        ASSERT_LE(end, rows);
        for (int y = first; y < end; ++y)
            ++visits[static_cast<size_t>(y)];
    });
    std::vector<int> counts;
    for (const auto& v : visits)
        counts.push_back(v.load());
    return counts;
}

}  // namespace

TEST_P(BandsTest, EveryRowRunsExactlyOnce)
{
    for (int rows : {0, 1, 15, 16, 17, 63, 100, 1001, 4000}) {
        SCOPED_TRACE(rows);
        EXPECT_EQ(VisitCounts(rows), std::vector<int>(static_cast<size_t>(rows), 1));
    }
}

// Each outer row starts its own inner pass from inside a band. All 200 × 300 cells must be visited
// once, so nested passes must neither hang nor skip rows.
TEST_P(BandsTest, NestedPassesFinishAndCoverTheirRows)
{
    constexpr int kOuter = 200, kInner = 300;
    std::vector<std::atomic<int>> visits(static_cast<size_t>(kOuter) * kInner);
    RunInBands(kOuter, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            RunInBands(kInner, [&](int a, int b) {
                for (int x = a; x < b; ++x)
                    ++visits[static_cast<size_t>(y) * kInner + x];
            });
    });
    for (const auto& v : visits)
        ASSERT_EQ(v.load(), 1);
}

// Only the band starting at row 0 throws. The exception reaches the caller only after every band
// has run, so rowsDone still totals 1000.
TEST_P(BandsTest, ABandsExceptionReachesTheCallerAfterEveryBand)
{
    std::atomic<int> rowsDone{0};
    EXPECT_THROW(RunInBands(1000,
                            [&](int first, int end) {
                                rowsDone += end - first;
                                if (first == 0)
                                    throw std::runtime_error("band failed");
                            }),
                 std::runtime_error);
    EXPECT_EQ(rowsDone.load(), 1000);
}

// The stop raised under the caller's CPreviewStop must be visible inside every band, even on pool
// threads. The progress triple asks for progress within 20 to 60, and progress must end at the top
// value, 60.
TEST_P(BandsTest, BandsSeeTheCallersStopAndProgressEndsAtItsTop)
{
    const CPreviewStop preview;  // a stop of this thread's own
    bAbort = 1;
    std::atomic<int> sawRaised{0}, bands{0};
    ProgressValue progress{0};
    RunInBands(
        1000,
        [&](int, int) {
            ++bands;
            sawRaised += bAbort ? 1 : 0;
        },
        {&progress, 20, 60});
    EXPECT_EQ(sawRaised.load(), bands.load());
    EXPECT_EQ(progress.load(), 60);
    bAbort = 0;
}

INSTANTIATE_TEST_SUITE_P(Threads, BandsTest, ::testing::Values(1, 2, 4, 9));

TEST(BandThreads, ZeroMeansOnePerCore)
{
    SetBandThreadCount(3);
    EXPECT_EQ(GetBandThreadCount(), 3);
    SetBandThreadCount(0);
    // std::max guards against hardware_concurrency reporting 0, so the count is at least 1.
    EXPECT_EQ(GetBandThreadCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(BandThreads, PassesFromTwoThreadsAtOnceBothFinish)
{
    SetBandThreadCount(4);
    std::atomic<long long> total{0};
    auto pass = [&] {
        for (int i = 0; i < 20; ++i)
            RunInBands(500, [&](int first, int end) {
                for (int y = first; y < end; ++y)
                    total += y;
            });
    };
    std::thread other(pass);
    pass();
    other.join();
    // Each of the two threads runs 20 passes summing 0 to 499. Each pass sums to 499 × 500 / 2 =
    // 124750, so the total is 2 × 20 × 124750 = 4990000.
    EXPECT_EQ(total.load(), 2LL * 20 * (499LL * 500 / 2));
    SetBandThreadCount(0);
}
