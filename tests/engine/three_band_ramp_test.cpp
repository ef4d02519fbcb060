// The three-colour band ramp of the edge effects: where its bands lie and
// which colour each level takes, down to the threshold of no width.
#include <gtest/gtest.h>

#include "engine/helpers/ThreeBandRamp.h"
#include "imaging/ColorHelpers.h"

namespace {

constexpr COLORREF kFirst = RGB(255, 0, 0);
constexpr COLORREF kSecond = RGB(0, 255, 0);
constexpr COLORREF kThird = RGB(0, 0, 255);

COLORREF TableColor(const ThreeBandTable& table, int v)
{
    return RGB(table.colors.bgr[v][2], table.colors.bgr[v][1], table.colors.bgr[v][0]);
}

}  // namespace

TEST(ThreeBandRamp, BandsSplitTheLevelsAboveTheThresholdIntoWholeThirds)
{
    const struct {
        int threshold;
        unsigned lo, mid, hi;
        double width;
    } cases[] = {
        {50, 50, 118, 186, 205 / 3.0},
        {127, 127, 169, 211, 128 / 3.0},
        {250, 250, 251, 252, 5 / 3.0},
        {254, 254, 254, 254, 1 / 3.0},  // c / 3 = 0: both bands the single level T
        {1, 1, 85, 169, 254 / 3.0},
        {255, 0, 0, 255, 0.0},
        {300, 0, 0, 255, 0.0},  // beyond 255 counts as 255
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        const CThreeBandRamp ramp(c.threshold);
        EXPECT_EQ(ramp.lo, c.lo);
        EXPECT_EQ(ramp.mid, c.mid);
        EXPECT_EQ(ramp.hi, c.hi);
        EXPECT_DOUBLE_EQ(ramp.width, c.width);
    }
}

TEST(ThreeBandRamp, ColoursFadeFirstToSecondToThirdAndLeaveTheRestOut)
{
    const ThreeBandTable table = MakeThreeBandTable(50, kFirst, kSecond, kThird);
    for (int v : {0, 49, 187, 255})
        EXPECT_FALSE(table.onRamp[v]) << v;
    EXPECT_EQ(TableColor(table, 50), kFirst);
    // The meeting level belongs to the first band, whose far end is the
    // second colour (205 is not a multiple of 3: nearly).
    EXPECT_EQ(TableColor(table, 118), MixColors(1.0 - 68 / (205 / 3.0), kFirst, kSecond));
    EXPECT_EQ(TableColor(table, 119), MixColors(1.0 - 1 / (205 / 3.0), kSecond, kThird));
    EXPECT_EQ(TableColor(table, 84), MixColors(1.0 - 34 / (205 / 3.0), kFirst, kSecond));
    EXPECT_EQ(TableColor(table, 186), MixColors(1.0 - 68 / (205 / 3.0), kSecond, kThird));
    for (int v = 50; v <= 186; ++v)
        EXPECT_TRUE(table.onRamp[v]) << v;
}

TEST(ThreeBandRamp, AThresholdOf255DividesByNothing)
{
    // The first band is level 0 alone, in its start colour; every other
    // level lies beyond the second band's start and takes the third colour.
    const ThreeBandTable table = MakeThreeBandTable(255, kFirst, kSecond, kThird);
    EXPECT_TRUE(table.onRamp[0]);
    EXPECT_EQ(TableColor(table, 0), kFirst);
    for (int v = 1; v < 256; ++v) {
        ASSERT_TRUE(table.onRamp[v]) << v;
        ASSERT_EQ(TableColor(table, v), kThird) << v;
    }
    // A band of one level: its start colour.
    const ThreeBandTable narrow = MakeThreeBandTable(254, kFirst, kSecond, kThird);
    EXPECT_EQ(TableColor(narrow, 254), kFirst);
    EXPECT_FALSE(narrow.onRamp[255]);
}
