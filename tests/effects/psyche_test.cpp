#include <gtest/gtest.h>

#include <cstring>

#include "effects/Psyche.h"
#include "imaging/Random.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CPsyche::kType, 0xed17be4787bd367c, 0xab9a9ae29060e76b);

}  // namespace

// The palette pick avoids the colour given, black too, drawing at most 100
// times: a palette of one colour gives that colour even when it is avoided.
TEST(PsycheTest, ThePalettePickAvoidsTheColourGiven)
{
    CPsyche effect;
    for (COLORREF& c : effect.m_Palette)
        c = RGB(0, 0, 0);
    effect.m_Palette[9] = RGB(1, 2, 3);
    SeedRandom(8);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(effect.GetRandomPaletteColor(RGB(0, 0, 0)), RGB(1, 2, 3));
    for (COLORREF& c : effect.m_Palette)
        c = RGB(9, 9, 9);
    SeedRandom(8);
    EXPECT_EQ(effect.GetRandomPaletteColor(RGB(9, 9, 9)), RGB(9, 9, 9));
    // 100 draws were taken.
    SeedRandom(8);
    for (int i = 0; i < 100; ++i)
        NextRandom();
    const int next = NextRandom();
    SeedRandom(8);
    effect.GetRandomPaletteColor(RGB(9, 9, 9));
    EXPECT_EQ(NextRandom(), next);
}
