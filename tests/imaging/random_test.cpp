/*
 * Checks the seeded generator: the fixed sequence from seed 1, a new thread starting as if seeded
 * with 1 whatever seed another thread set, and how RandomInt, RandomReal, RandomColor and
 * RandomBool scale a draw into their ranges. SeedGiving searches for a seed so a test can force a
 * chosen first draw.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "imaging/Random.h"

namespace {

// A seed whose first draw is the wanted value.
unsigned SeedGiving(int wanted)
{
    // Tries seeds upward from 0, reseeding each time, and never returns if no seed's first draw
    // equals wanted.
    for (unsigned seed = 0;; ++seed) {
        SeedRandom(seed);
        if (NextRandom() == wanted)
            return seed;
    }
}

}  // namespace

TEST(Random, SequenceFromSeedOne)
{
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(NextRandom(), value);
}

TEST(Random, FreshThreadStartsFromStateOne)
{
    SeedRandom(12345);
    int first = -1;
    // Getting 41, the first value of seed 1, shows the new thread does not see the 12345 set here.
    std::thread([&] { first = NextRandom(); }).join();
    EXPECT_EQ(first, 41);
}

TEST(Random, IntegerDrawsAtTheEnds)
{
    SeedRandom(1);
    EXPECT_EQ(RandomInt(0, 99), 0);  // 41 * 100 / 32767

    // The draw scales as draw * 2 / 32767 truncated: 16383 gives 32766 / 32767 = 0 and 16384 gives
    // 32768 / 32767 = 1.
    SeedRandom(SeedGiving(16383));
    EXPECT_EQ(RandomInt(0, 1), 0);
    SeedRandom(SeedGiving(16384));
    EXPECT_EQ(RandomInt(0, 1), 1);
    // 32767 counts as 32766, so the top value is still inside the range.
    SeedRandom(SeedGiving(32767));
    EXPECT_EQ(RandomInt(0, 9), 9);

    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomInt(5, 5), 5);
}

TEST(Random, WideRangesDoNotOverflow)
{
    SeedRandom(SeedGiving(32767));
    // INT_MAX * 32766 does not fit in int, so the expected value is computed in long long.
    EXPECT_EQ(RandomInt(0, INT_MAX - 1), static_cast<int>((static_cast<long long>(INT_MAX) * 32766) / 32767));
    SeedRandom(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = RandomInt(-2000000000, 2000000000);
        EXPECT_GE(v, -2000000000);
        EXPECT_LE(v, 2000000000);
    }
}

TEST(Random, RealsReachBothEnds)
{
    SeedRandom(SeedGiving(0));
    EXPECT_DOUBLE_EQ(RandomReal(-180, 180), -180);
    SeedRandom(SeedGiving(32767));
    EXPECT_DOUBLE_EQ(RandomReal(-180, 180), 180);
}

TEST(Random, ColourDrawsRedThenGreenThenBlue)
{
    SeedRandom(1);
    // 41, 18467 and 6334 scaled to 0..255.
    EXPECT_EQ(RandomColor(), RGB(0, 144, 49));
}

TEST(Random, BoolAndParity)
{
    SeedRandom(SeedGiving(16383));
    EXPECT_FALSE(RandomBool());  // 1 + 100 * 16383 / 32767 = 50
    SeedRandom(SeedGiving(16384));
    EXPECT_TRUE(RandomBool());
    EXPECT_TRUE(IsEven(-4));
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_TRUE(IsEvenValue(0));
}
