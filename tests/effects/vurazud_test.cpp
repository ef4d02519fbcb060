/*
 * Tests Vurazud drips: how many random numbers each drip draws for one to three Bezier segments,
 * that a margin too wide for the picture narrows the drips to its middle, that a stop ends the
 * render after the drip in hand, and the settings text. The fixture clears bAbort and sets a flat
 * black background with 200 drips; the draw-count tests reseed the generator and replay it to see
 * how far the render advanced it.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Vurazud.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CVurazud::kType, 0x4d66b512e6643f84, 0xecc920b5fecb0518);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class VurazudTest : public ::testing::Test {
protected:
    VurazudTest()
    {
        bAbort = 0;
        vurazud.m_Bkg.m_Geom = CBkg::kFlat;
        vurazud.m_Bkg.m_Col1 = kBlack;
        // The counts replayed below assume these 200 drips.
        vurazud.m_NumDrips = 200;
    }
    MessageRecorder boxes;
    CVurazud vurazud;
};

}  // namespace

TEST_F(VurazudTest, EachDripDrawsItsPlaceThenTwoOffsetsPerControlPoint)
{
    for (int segments : {1, 2, 3}) {
        SCOPED_TRACE(segments);
        vurazud.m_iNumBezPerDrip = segments;
        SeedRandom(4);
        ASSERT_TRUE(AppliedEffect(vurazud, CDADC(40, 30, kRed), 2).ok);
        const int next = NextRandom();
        SeedRandom(4);
        // Per drip: two draws for its place, then two offsets for each of the 3n + 1 control
        // points of n chained cubic segments; one segment gives 2 + 8 = 10, three give 2 + 20 =
        // 22.
        for (int i = 0; i < 200 * (2 + 2 * (3 * segments + 1)); ++i)
            NextRandom();
        EXPECT_EQ(NextRandom(), next);
    }
}

TEST_F(VurazudTest, AMarginTooWideForThePictureLeavesTheMiddleToDripFrom)
{
    // Blue everywhere but where a margin that leaves no room shrinks the
    // drips' range to: only red drips show.
    struct Case {
        SIZE size;
        int margin;
        RECT red;
    } cases[] = {
        {{30, 20}, 40, {14, 9, 16, 11}},   // set in code, wider than the picture: the middle
        {{200, 10}, 15, {0, 4, 200, 6}},   // the dialog's widest on a panorama, 30 pixels: the middle rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.cx);
        // Only the small red rectangle differs from the blue; where drips can start decides which
        // colour they show.
        CDADC picture(c.size.cx, c.size.cy, kBlue);
        picture.m_pDC->FillSolidRect(c.red, kRed);
        vurazud.m_iMargin = c.margin;
        const AppliedEffect applied(vurazud, picture, 1);
        ASSERT_TRUE(applied.ok);
        int red = 0;
        for (int y = 0; y < c.size.cy; ++y)
            for (int x = 0; x < c.size.cx; ++x) {
                const COLORREF colour = applied.At(x, y);
                // A blue pixel would mean a drip reached outside the middle; what no drip covers
                // stays the fixture's black background.
                ASSERT_NE(colour, kBlue) << x << "," << y;
                red += colour == kRed;
            }
        // More than four red pixels shows drips were drawn at all.
        EXPECT_GT(red, 4);
    }
}

TEST_F(VurazudTest, AStopEndsAfterTheDripInHand)
{
    // With the stop already set, the render fails yet still advances the generator by one drip's 2
    // + 8 draws, so the flag is checked after each drip rather than before the first.
    bAbort = 1;
    SeedRandom(4);
    EXPECT_FALSE(AppliedEffect(vurazud, CDADC(40, 30, kRed), 1).ok);
    const int next = NextRandom();
    SeedRandom(4);
    for (int i = 0; i < 2 + 8; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
    bAbort = 0;
}

TEST_F(VurazudTest, SettingsLinesFollowTheBackground)
{
    const std::string text = SettingsText(vurazud);
    // The background's settings come first, at position 0, and the drip settings end the text in
    // this order, doubles padded to twelve decimals.
    EXPECT_EQ(text.find("BKG_Geom"), 0u);
    EXPECT_TRUE(text.ends_with("m_DripLength=         10.000000000000\nm_DripWidth=          0.505000000000\n"
                               "m_iMargin=7\nm_iNumBezPerDrip=1\nm_NumDrips=200\n"))
        << text;
}
