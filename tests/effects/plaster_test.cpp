// Peeling Plaster: plaster where the picture is bright, the bare wall where
// nothing reaches the threshold.
#include <gtest/gtest.h>

#include "effects/Plaster.h"
#include "engine/FilterArgs.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/ColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPlaster::kType, 0x82b1aeeac437a70c, 0x5722db6998b6e989);

class PlasterTest : public ::testing::Test {
protected:
    PlasterTest() { bAbort = 0; }
    ~PlasterTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(PlasterTest, ThePictureAloneDecidesAtFullThickness)
{
    // Dark left half, light right half: the threshold is their middle, the
    // light half is plastered (mostly the plain colour, a fifth speckled),
    // the dark half keeps the wall.
    CPlaster effect;
    effect.m_iThickPcent = 100;
    effect.m_Color = RGB(250, 10, 250);
    CDADC picture(200, 100, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(100, 0, 100, 100, RGB(255, 255, 255));
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        const int area = 100 * scale * 100 * scale;
        EXPECT_GT(CountColour(applied.filter, 100 * scale, 200 * scale, effect.m_Color), area * 7 / 10);
        EXPECT_EQ(CountColour(applied.filter, 0, 100 * scale, effect.m_Color), 0);
    }
}

TEST_F(PlasterTest, NoAreaLeavesTheBareWall)
{
    // An area of 0 puts the threshold at 255, which no mix reaches.
    CPlaster effect;
    effect.m_iAreaPcent = 0;
    const CDADC picture(120, 80, RGB(90, 90, 90));
    SeedRandom(5);
    const AppliedEffect applied(effect, picture);
    ASSERT_TRUE(applied.ok);

    CDADC input(picture), wall(120, 80, RGB(0, 0, 0)), drawing(picture.GetSize());
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = &wall;
    args.pdcDrw = &drawing;
    SeedRandom(5);
    ASSERT_TRUE(effect.m_Wall.Draw(&args));
    int differ = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            differ += applied.At(x, y) != wall.GetPixelClamped(x, y);
    EXPECT_EQ(differ, 0);
}
