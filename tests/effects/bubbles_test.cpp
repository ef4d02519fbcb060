/*
 * Tests the Bubbles effect through its render result, its vector drawing text and its settings
 * text. The fixture clears the abort flag and starts each test at 200 bubbles. Each render is
 * seeded the same way, so two runs with different settings draw the same bubbles. The vector
 * output is checked by counting closed-path strokes (circles) and arc strokes (highlights).
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "effects/Bubbles.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/EffectVectorOutput.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CBubbles::kType, 0x6fc0be24a22b5408, 0x4fe94a89fdb007a1);

class BubblesTest : public ::testing::Test {
protected:
    BubblesTest()
    {
        bAbort = 0;
        bubbles.m_iNumBubbles = 200;
    }
    MessageRecorder boxes;
    CBubbles bubbles;
};

}  // namespace

TEST_F(BubblesTest, ABlackPictureStillEnds)
{
    const CDADC black(60, 40, RGB(0, 0, 0));
    SeedRandom(2);
    const AppliedEffect applied(bubbles, black, 1);
    EXPECT_TRUE(applied.ok);
}

TEST_F(BubblesTest, HighlightsAreArcsBesideEveryCircleOnlyWithADirection)
{
    CDADC picture(60, 40, RGB(200, 200, 200));
    picture.m_pDC->SetPixel(0, 0, RGB(0, 0, 0));
    SeedRandom(2);
    const std::string plain = VectorOutputOf(bubbles, picture, "bubbles");
    const size_t circles = CountOf(plain, "closepath stroke\n");
    // A grey picture with one black pixel must give at least 100 circles from the 200 bubbles
    // requested.
    EXPECT_GE(circles, 100u);
    EXPECT_EQ(CountOf(plain, " arc stroke\n"), 0u);

    // Setting a highlight direction and reseeding with 2 must keep the circle count. Each circle
    // then gains exactly one arc stroke.
    bubbles.m_eDir = 3;
    SeedRandom(2);
    const std::string lit = VectorOutputOf(bubbles, picture, "bubbles");
    EXPECT_EQ(CountOf(lit, "closepath stroke\n"), circles) << "the same draws";
    EXPECT_EQ(CountOf(lit, " arc stroke\n"), circles);
}

TEST_F(BubblesTest, TheCountComesBackFromItsOptionalLineAndStaysInRange)
{
    bubbles.m_iNumBubbles = 777;
    const std::string text = SettingsText(bubbles);
    EXPECT_NE(text.find("m_iNumBubbles=777\n"), std::string::npos);
    CBubbles read;
    ReadSettings(read, text);
    EXPECT_EQ(read.m_iNumBubbles, 777);

    // A preset without the line keeps the default.
    std::string old = text.substr(0, text.find("m_iNumBubbles="));
    CBubbles fresh;
    ReadSettings(fresh, old);
    // Reading the shortened text leaves the constructor's count of 4025 in place.
    EXPECT_EQ(fresh.m_iNumBubbles, 4025);

    // A count below one set in code still ends.
    const CDADC grey(30, 20, RGB(128, 128, 128));
    // A count of 0 set directly in code still lets the render finish with ok set.
    bubbles.m_iNumBubbles = 0;
    EXPECT_TRUE(AppliedEffect(bubbles, grey, 1).ok);
}
