/*
 * Tests the force-field helpers, which work on byte maps with one byte per pixel. CreateForceField
 * builds a map from a canvas, and the other helpers smooth it, turn it into an edge map, suppress
 * sparse values, run masks over it or resize it. Buffers come from a shared pool. Most helpers
 * take a BYTE** so they can swap in a new buffer, or give it back and leave null. The fixture
 * resets the global stop flag and checks that every buffer returns to the pool. NaiveSmooth and
 * Noise provide a plain reference result and a reproducible input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

// The time the pool reads through FakeClock; the pool test moves it to decide which free buffer is
// oldest.
std::int64_t gNow = 0;
std::int64_t FakeClock() { return gNow; }

class ForceFieldTest : public ::testing::Test {
protected:
    // Clears the stop flag so a stop left over from an earlier test cannot cut this one short.
    ForceFieldTest() { bAbort = 0; }
    ~ForceFieldTest() override
    {
        bAbort = 0;
        // Runs after the test body: every buffer taken from the shared pool must be back by then.
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0) << "a force field was not given back";
    }
    std::vector<BYTE> Copy(const BYTE* field, SIZE size)
    {
        // Assumes the field is cx * cy bytes in rows, with no padding.
        return std::vector<BYTE>(field, field + static_cast<size_t>(size.cx) * size.cy);
    }
    MessageRecorder boxes;
};

// The mean over the sampled square, computed the plain way.
std::vector<BYTE> NaiveSmooth(const std::vector<BYTE>& in, SIZE size, int level, int step)
{
    // The window reaches level - 1 pixels each side, sampling every step-th offset; for example,
    // level 2 with step 1 gives a 3 x 3 square. Offsets outside the image are skipped, so edge
    // pixels average fewer values.
    const int r = level - 1;
    std::vector<int> means(in.size());
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            long sum = 0, count = 0;
            for (int dy = -r; dy <= r; dy += step)
                for (int dx = -r; dx <= r; dx += step) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= size.cx || yy >= size.cy)
                        continue;
                    sum += in[static_cast<size_t>(yy) * size.cx + xx];
                    ++count;
                }
            // When step skips the centre and every sampled neighbour lies outside, count is zero.
            // The max keeps the division defined and gives a mean of 0.
            means[static_cast<size_t>(y) * size.cx + x] = static_cast<int>(sum / std::max(count, 1L));
        }
    const int low = *std::min_element(means.begin(), means.end());
    const int high = *std::max_element(means.begin(), means.end());
    std::vector<BYTE> out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<BYTE>(high > low ? (means[i] - low) * 255 / (high - low) : 0);
    return out;
}

std::vector<BYTE> Noise(SIZE size)
{
    std::vector<BYTE> values(static_cast<size_t>(size.cx) * size.cy);
    std::uint32_t state = 12345;
    for (BYTE& v : values) {
        // A linear congruential generator with a fixed seed. The top byte is kept because the low
        // bits of such a generator repeat with short periods.
        state = state * 1664525u + 1013904223u;
        v = static_cast<BYTE>(state >> 24);
    }
    return values;
}

BYTE* PoolFieldWith(const std::vector<BYTE>& values, SIZE size)
{
    // Fills a pool buffer, so helpers that release or swap it act on pool memory.
    BYTE* field = GetForceFieldPool().GetForceFieldRam(&size);
    std::memcpy(field, values.data(), values.size());
    return field;
}

}  // namespace

TEST_F(ForceFieldTest, PlainIntensityIsStretchedAndAUniformImageGivesZero)
{
    CDADC picture(4, 2, RGB(30, 60, 90));  // (B + G + R) / 3 = 60
    picture.m_pDC->FillSolidRect(0, 0, 2, 2, RGB(120, 150, 180));  // 150
    BYTE* field = CreateForceField(&picture, nullptr);
    ASSERT_TRUE(field);
    // With a 150 block on the left and 60 elsewhere, stretching maps 150 to 255 and 60 to 0.
    EXPECT_EQ(Copy(field, picture.GetSize()), (std::vector<BYTE>{255, 255, 0, 0, 255, 255, 0, 0}));
    GetForceFieldPool().ReleaseForceFieldRam(&field);
    EXPECT_EQ(field, nullptr);

    TempDir dir;
    // Logs to a file so the uniform-image warning can be searched for after the loop.
    gLogger.SetToFile(dir.file("log.txt").c_str(), true);
    // 0 passes no block at all, and the other values set m_iSmooth. Every setting must give zeros
    // for a flat image.
    for (int smooth : {0, 1, 2, -1}) {
        CHsvColor block;
        block.m_iSmooth = smooth;
        block.m_bInvert = 1;  // inverted diff maps would wrap too
        CDADC uniform(5, 5, RGB(200, 200, 200));
        BYTE* flat = CreateForceField(&uniform, smooth == 0 ? nullptr : &block);
        ASSERT_TRUE(flat);
        EXPECT_EQ(Copy(flat, uniform.GetSize()), std::vector<BYTE>(25, 0)) << smooth;
        GetForceFieldPool().ReleaseForceFieldRam(&flat);
    }
    EXPECT_NE(ReadWholeFile(dir.file("log.txt")).find("CreateForceField:pDC, Uniform image\n"), std::string::npos);
    // Resets the logger, so it stops writing to the temporary file.
    gLogger.Reset();
}

TEST_F(ForceFieldTest, ColourBlockMeasuresClosenessToItsColour)
{
    CDADC picture(3, 1, RGB(255, 0, 0));
    picture.m_pDC->SetPixel(1, 0, RGB(0, 0, 255));
    picture.m_pDC->SetPixel(2, 0, RGB(128, 0, 128));
    CHsvColor red(0.0, 1.0, 1.0, 1);  // linear closeness, stretched
    BYTE* field = CreateForceField(&picture, &red);
    ASSERT_TRUE(field);
    // The pure red pixel scores highest, the blue one lowest and the purple one in between.
    EXPECT_EQ(field[0], 255);
    EXPECT_EQ(field[1], 0);
    EXPECT_GT(field[2], 0);
    EXPECT_LT(field[2], 255);
    GetForceFieldPool().ReleaseForceFieldRam(&field);
}

TEST_F(ForceFieldTest, AStopGivesNullAndKeepsNoBuffer)
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    bAbort = 1;
    for (int smooth : {0, 2, -1}) {
        CHsvColor block;
        block.m_iSmooth = smooth;
        // With the stop flag set, every path returns null, and the fixture confirms that no buffer
        // is kept.
        EXPECT_EQ(CreateForceField(&picture, &block), nullptr);
    }
}

TEST_F(ForceFieldTest, PoolReusesBySizeRefusesASeventeenthAndReportsBadReleases)
{
    CForceFieldPool pool;
    // Uses its own pool rather than the shared one, so the fake clock and slot limits stay local.
    pool.SetClock(&FakeClock);
    gNow = 10;
    const SIZE size(8, 4);
    BYTE* a = pool.GetForceFieldRam(&size);
    pool.ReleaseForceFieldRam(&a);
    const SIZE sameArea(4, 8);
    // The 4 x 8 request has the same 32-byte area as the released 8 x 4 buffer.
    BYTE* b = pool.GetForceFieldRam(&sameArea);
    EXPECT_NE(b, nullptr);

    std::vector<BYTE*> held{b};
    for (int i = 1; i < CForceFieldPool::kSlots; ++i) {
        gNow = 10 + i;
        const SIZE s(i + 1, 3);
        held.push_back(pool.GetForceFieldRam(&s));
        ASSERT_TRUE(held.back());
    }
    // b plus kSlots - 1 requests of distinct sizes fill 16 slots, each stamped with a later time.
    EXPECT_EQ(pool.CountInUse(), 16);
    const SIZE other(50, 50);
    EXPECT_EQ(pool.GetForceFieldRam(&other), nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "**ERROR** Out of memory in the force field pool\n");

    // The free buffer handed out longest ago makes way for a new size.
    BYTE* old = held[3];
    // held[5] is stamped 15 and held[3] 13. At time 100 the 50 x 50 request takes held[3]'s slot,
    // the one handed out earlier, leaving 16 - 2 + 1 = 15 in use.
    pool.ReleaseForceFieldRam(&held[5]);
    pool.ReleaseForceFieldRam(&held[3]);
    EXPECT_EQ(held[3], nullptr);
    gNow = 100;
    BYTE* big = pool.GetForceFieldRam(&other);
    ASSERT_TRUE(big);
    EXPECT_EQ(pool.CountInUse(), 15);
    // Writing the 2500th byte shows the slot now holds a 50 x 50 buffer.
    big[2499] = 1;  // the full new size is there

    // The slot now holds the new buffer, so the old pointer is not found and the release is
    // logged.
    pool.ReleaseForceFieldRam(&old);
    EXPECT_NE(gLogger.GetPendingError().find("Could not find force field "), std::string::npos);
    BYTE* none = nullptr;
    // Releasing a null pointer is logged, not dereferenced.
    pool.ReleaseForceFieldRam(&none);
    EXPECT_EQ(gLogger.GetPendingError(), "ReleaseForceFieldRam (NULL)");
}

TEST_F(ForceFieldTest, SmoothingEqualsThePlainSampledMean)
{
    struct Case {
        SIZE size;
        int level;
        int step;
    };
    // The small cases sample every pixel. The 3 x 1 case has a window far larger than the image,
    // and the 1600 x 1500 case has 2,400,000 pixels.
    const Case cases[] = {
        {SIZE(37, 23), 2, 1},
        {SIZE(37, 23), 8, 1},
        {SIZE(3, 1), 5, 1},
        {SIZE(2000, 1500), 8, 3},  // over 2,250,000 pixels: sampled
        {SIZE(1600, 1500), 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) + " level " +
                     std::to_string(c.level));
        const std::vector<BYTE> values = Noise(c.size);
        BYTE* field = PoolFieldWith(values, c.size);
        // Smoothing may replace the buffer, so field is read again after the call.
        SmoothForceField(&field, &c.size, c.level);
        ASSERT_TRUE(field);
        // Exact equality: the rounding and the final stretch must match the reference.
        EXPECT_TRUE(Copy(field, c.size) == NaiveSmooth(values, c.size, c.level, c.step));
        GetForceFieldPool().ReleaseForceFieldRam(&field);
    }
}

TEST_F(ForceFieldTest, EdgeMapMarksTheEdgeAndCopesWithOnePixel)
{
    const SIZE size(6, 3);
    // Columns 0 to 2 hold 10 and columns 3 to 5 hold 200, an edge between x 2 and x 3.
    std::vector<BYTE> values(18, 10);
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x)
            values[static_cast<size_t>(y) * 6 + x] = 200;
    BYTE* field = PoolFieldWith(values, size);
    DiffForceField(&field, &size);
    ASSERT_TRUE(field);
    EXPECT_EQ(field[0], 0);      // far from the edge
    EXPECT_GT(field[6 + 2], 200);  // on it
    EXPECT_GT(field[6 + 3], 200);
    EXPECT_EQ(field[2], 255);      // on it, with fewer neighbours to dilute it
    GetForceFieldPool().ReleaseForceFieldRam(&field);

    const SIZE one(1, 1);
    BYTE* single = PoolFieldWith({77}, one);
    // A single pixel has no neighbours, so with the extra flag set it comes out 0.
    DiffForceField(&single, &one, true);
    ASSERT_TRUE(single);
    EXPECT_EQ(single[0], 0);
    GetForceFieldPool().ReleaseForceFieldRam(&single);
}

TEST_F(ForceFieldTest, SparseValuesAreSuppressedDenseOnesKept)
{
    const SIZE size(9, 9);
    std::vector<BYTE> values(81, 0);
    values[1 * 9 + 1] = 100;  // a lone dot
    for (int y = 5; y < 9; ++y)
        for (int x = 5; x < 9; ++x)
            values[static_cast<size_t>(y) * 9 + x] = 100;
    BYTE* field = PoolFieldWith(values, size);
    // The lone dot is cleared, while the centre of the 4 x 4 block keeps its value.
    SuppressSparseForceField(&field, &size, 350, 1);
    ASSERT_TRUE(field);
    EXPECT_EQ(field[1 * 9 + 1], 0);
    EXPECT_EQ(field[7 * 9 + 7], 100);
    GetForceFieldPool().ReleaseForceFieldRam(&field);
}

// On a stop the smoothing and the edge map give their field back (callers
// test for null); the suppression keeps it as it was, for its caller reads
// it afterwards.
TEST_F(ForceFieldTest, AStopDuringAReplacingFilterLeavesNullOrTheFieldAsItWas)
{
    const SIZE size(12, 10);
    const std::vector<BYTE> values = Noise(size);
    struct Case {
        const char* name;
        void (*filter)(BYTE**, const SIZE*);
        bool keepsField;
    };
    const Case cases[] = {
        {"smooth", [](BYTE** f, const SIZE* s) { SmoothForceField(f, s, 3); }, false},
        {"edges", [](BYTE** f, const SIZE* s) { DiffForceField(f, s); }, false},
        {"suppress", [](BYTE** f, const SIZE* s) { SuppressSparseForceField(f, s, 500, 2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BYTE* field = PoolFieldWith(values, size);
        bAbort = 1;
        c.filter(&field, &size);
        bAbort = 0;
        // On a stop, smoothing and the edge map give their buffer back, so none stay in use.
        // Suppression keeps its buffer with the contents unchanged.
        EXPECT_EQ(GetForceFieldPool().CountInUse(), c.keepsField ? 1 : 0);
        if (!c.keepsField) {
            EXPECT_EQ(field, nullptr);
            continue;
        }
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(Copy(field, size) == values);
        GetForceFieldPool().ReleaseForceFieldRam(&field);
    }
}

TEST_F(ForceFieldTest, MaskFilterRefusesBadMasksAndStretchesItsResponse)
{
    const SIZE size(5, 5);
    std::vector<BYTE> in(25, 50), out(25, 9);
    const signed char mask[35] = {};
    for (SIZE bad : {SIZE(4, 3), SIZE(7, 5)}) {
        bAbort = 0;
        // Both mask sizes are refused: the filter sets bAbort and leaves out as it was.
        ApplyFFFilter(out.data(), in.data(), &size, mask, bad);
        EXPECT_EQ(bAbort.load(), 1);
        EXPECT_EQ(out, std::vector<BYTE>(25, 9));
    }
    bAbort = 0;
    in[12] = 250;
    const signed char edge[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};  // column by column: right minus left
    ApplyFFFilter(out.data(), in.data(), &size, edge, SIZE(3, 3));
    EXPECT_EQ(out[11], 255);  // the bright pixel lies to its right
    EXPECT_EQ(out[13], 0);
}

TEST_F(ForceFieldTest, HistogramLevelsAndTheirFallbacks)
{
    unsigned histogram[256] = {};
    histogram[10] = 50;
    histogram[200] = 50;
    // 50 values at 10 and 50 at 200. Taking 0 percent gives 255 and 100 percent gives 0. 30
    // percent falls within the top 50, giving 200, while 70 percent reaches down to 10. The mid
    // level is (10 + 200) / 2 = 105.
    EXPECT_EQ(GetTopPercentLevel(0, histogram), 255);
    EXPECT_EQ(GetTopPercentLevel(100, histogram), 0);
    EXPECT_EQ(GetTopPercentLevel(30, histogram), 200);
    EXPECT_EQ(GetTopPercentLevel(70, histogram), 10);
    int level = -1;
    EXPECT_TRUE(GetHistogramMidLevel(&level, histogram));
    EXPECT_EQ(level, 105);

    // One full level only: the top-percent level is used instead.
    const SIZE size(10, 10);
    std::vector<BYTE> values(100, 40);
    for (int i = 0; i < 4; ++i)
        values[static_cast<size_t>(i)] = static_cast<BYTE>(100 + i);
    EXPECT_EQ(GetAutoMidToneLevel(3, values.data(), &size), 101);
    // A null map falls back to 128 and leaves a warning.
    EXPECT_EQ(GetAutoMidToneLevel(3, nullptr, &size), 128);
    EXPECT_EQ(gLogger.GetPendingError(), "WARNING: Passed a NULL pointer in GAMTL\n");
}

TEST_F(ForceFieldTest, ResizingRefusesGrowthAndTinyMaps)
{
    const SIZE size(100, 100);
    const std::vector<BYTE> values = Noise(size);
    BYTE* field = PoolFieldWith(values, size);
    const SIZE tiny(19, 50);
    // 19 across is below the smallest allowed width, and 101 is wider than the original; both are
    // refused with a logged reason.
    EXPECT_EQ(CreateResizedForceField(field, &size, &tiny), nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "CRSFF: New map too small, 19 by 50\n");
    const SIZE wider(101, 50);
    EXPECT_EQ(CreateResizedForceField(field, &size, &wider), nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "CRSFF: new x(101) > original x(100)\n");
    // The same size still gives a new buffer holding a copy.
    BYTE* same = CreateResizedForceField(field, &size, &size);
    ASSERT_TRUE(same);
    EXPECT_NE(same, field);
    EXPECT_EQ(Copy(same, size), values);
    const SIZE half(50, 25);
    BYTE* smaller = CreateResizedForceField(field, &size, &half);
    ASSERT_TRUE(smaller);
    // 100 x 100 to 50 x 25 divides x by 2 and y by 4, so (7, 10) reads from (14, 40).
    EXPECT_EQ(smaller[10 * 50 + 7], values[40 * 100 + 14]);
    for (BYTE** f : {&field, &same, &smaller})
        GetForceFieldPool().ReleaseForceFieldRam(f);
}

TEST_F(ForceFieldTest, WideEdgesAndGreyPainting)
{
    const SIZE size(5, 1);
    const std::vector<BYTE> in{0, 0, 100, 0, 0};
    std::vector<BYTE> out(5, 7);
    ApplyWideEdgeFilter(out.data(), in.data(), &size, 1);
    // Each output reads its neighbours on both sides. No difference maps to 127, and the strongest
    // difference of each sign maps to 0 or 255, at x 1 and x 3 beside the bright pixel.
    EXPECT_EQ(out, (std::vector<BYTE>{127, 0, 127, 255, 127}));
    const std::vector<BYTE> flat(5, 3);
    std::vector<BYTE> untouched(5, 7);
    const SIZE wide(5, 1);
    // A flat input leaves the output untouched.
    ApplyWideEdgeFilter(untouched.data(), flat.data(), &wide, 0);
    EXPECT_EQ(untouched, std::vector<BYTE>(5, 7));

    CDADC picture(2, 1, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(1, 0, RGB(90, 90, 90));
    CDADC output(2, 1, RGB(5, 6, 7));
    // Without a block the intensity is stretched, so black goes to 0 and grey 90 goes to 255.
    EXPECT_TRUE(ApplyHsvFilter(&output, &picture, nullptr));
    EXPECT_EQ(output.GetPixelClamped(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(output.GetPixelClamped(1, 0), RGB(255, 255, 255));
    CDADC narrow(1, 1, RGB(0, 0, 0));
    // An output narrower than the input is refused with a logged error.
    EXPECT_FALSE(ApplyHsvFilter(&narrow, &picture, nullptr));
    EXPECT_EQ(gLogger.GetPendingError(), "AHF: in-out size x error");
}
