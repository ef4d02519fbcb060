/*
 * Checks that building the ditsies effect uses exactly 48 random draws, one per channel of its 16
 * palette colours, and that random picks return only palette entries.
 */
#include <gtest/gtest.h>

#include <set>

#include "effects/Ditsies.h"
#include "imaging/Random.h"
#include <cstring>
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CDitsies::kType, 0x14a6c88e778d4ffe, 0x6f1feb866341b950);

}  // namespace

// Every construction draws the 16 palette colours (48 numbers), and the
// random pick takes only palette entries.
TEST(DitsiesTest, ThePaletteIsDrawnAtConstructionAndPickedFrom)
{
    SeedRandom(11);
    const CDitsies first;
    SeedRandom(11);
    for (int i = 0; i < 48; ++i)
        NextRandom();
    // The draw after skipping 48 must be the next one a constructor leaves behind.
    const int after = NextRandom();
    SeedRandom(11);
    const CDitsies second;
    EXPECT_EQ(NextRandom(), after);
    EXPECT_EQ(std::memcmp(first.m_Palette, second.m_Palette, sizeof first.m_Palette), 0);
    const std::set<COLORREF> palette(first.m_Palette, first.m_Palette + CDitsies::kPaletteSize);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(palette.count(first.GetRandomPaletteColor()));
}
