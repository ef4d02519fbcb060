/*
 * Checks the value tables that map enumerated values to description strings and back. The lookups
 * by description ignore case. Unknown values give a default after a message that a MessageRecorder
 * collects. The tests also check the direction vectors and the random picks.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/helpers/ValueTables.h"
#include "imaging/Random.h"
#include "support/TestSupport.h"

TEST(ValueTables, LookupsBothWaysWithoutRegardToCase)
{
    MessageRecorder boxes;
    EXPECT_EQ(GetDirectionFromDesc("lower left"), 7);
    EXPECT_STREQ(GetDirectionDesc(7), "Lower Left");
    EXPECT_EQ(GetColSrcFromDesc("FROM PALETTE"), 2);
    EXPECT_STREQ(GetDistiDesc(1), "depends on opposite of image");
    EXPECT_STREQ(GetKaleidoBordDesc(1), "Cylindrical");
    EXPECT_TRUE(boxes.messages.empty());
}

// Each row gives a lookup, a value missing from its table, the default text it should return and
// the message it should leave behind.
TEST(ValueTables, MissingRowsGiveTheDefaultAfterTheirMessage)
{
    MessageRecorder boxes;
    const struct {
        const char* (*desc)(int);
        int value;
        const char* expectedText;
        const char* message;
    } cases[] = {
        {GetFrameTypeDesc, 9, "Rectangle", "GetFrameTypeDesc(9) error"},
        {GetDirectionDesc, -1, "None", "Cannot find direction enumerating string:-1"},
        {GetDistiDesc, 3, "depends on image", "Error: GetDistiDesc(3), ikNumDistis=3"},
        {GetGlassTypeDesc, 5, "Horizontal", "Error: GetGlassTypeDesc(5)"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.desc(c.value), c.expectedText);
        EXPECT_TRUE(boxes.Saw(c.message)) << c.message;
    }
    EXPECT_EQ(GetLightDirFromDesc("Sideways"), 0);
    EXPECT_TRUE(boxes.Saw("GetLightDirFromDesc(Sideways) error"));
}

// Diagonal directions use the decimal 0.7071 exactly, with negative y for upward. An unknown
// direction such as 12 gives (1, 0) and a message.
TEST(ValueTables, DirectionVectorsUseTheDecimalDiagonal)
{
    MessageRecorder boxes;
    const CVec upperRight = GetDirectionVector(3);
    EXPECT_EQ(upperRight[0], 0.7071);
    EXPECT_EQ(upperRight[1], -0.7071);
    EXPECT_EQ(GetDirectionVector(6)[1], 1.0);
    const CVec bad = GetDirectionVector(12);
    EXPECT_EQ(bad[0], 1.0);
    EXPECT_EQ(bad[1], 0.0);
    EXPECT_TRUE(boxes.Saw("Cannot find direction vector :12"));
}

// 500 draws should reach all 9 directions, "None" included. GetRandomLightDir should use exactly
// one draw, the same one RandomInt(0, 4) gives for the same seed.
TEST(ValueTables, RandomPicksCoverEveryRowWithOneDrawEach)
{
    SeedRandom(3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(GetRandomDirection());
    EXPECT_EQ(seen.size(), 9u);  // "None" included

    SeedRandom(11);
    const int first = GetRandomLightDir();
    SeedRandom(11);
    EXPECT_EQ(RandomInt(0, 4), first);
}
