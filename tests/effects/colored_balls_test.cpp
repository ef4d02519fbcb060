/*
 * Renders Colored Balls over a flat blue picture on a black design background at 2x, first with
 * highlight direction 0, where pixels may only be the picture's blue or the black, then with
 * direction 6, where the green highlight must show.
 */
#include <gtest/gtest.h>

#include "effects/ColoredBalls.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CColoredBalls::kType, 0x0d4c9ca1df338bdd, 0x392aa25374f40072);

}  // namespace

TEST(ColoredBalls, PlainBallsOnlyRepaintWithThePictureColoursAndLitOnesCarryTheHighlight)
{
    MessageRecorder boxes;
    CColoredBalls balls;
    balls.m_Bkg.m_eImageType = CBkg::kDesign;
    balls.m_Bkg.m_Col1 = RGB(0, 0, 0);
    balls.m_DiamVar = 0.0;
    balls.m_iNumBalls = 2000;
    balls.m_DiamBall = 5.0;
    balls.m_colHilite = RGB(0, 255, 0);
    const CDADC picture(60, 40, RGB(0, 0, 250));
    balls.m_eHiliteDir = 0;
    const AppliedEffect plain(balls, picture, 2);
    ASSERT_TRUE(plain.ok);
    int blue = 0;
    // The 120 x 80 canvas is the 60 x 40 picture at scale 2.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            const COLORREF c = plain.At(x, y);
            EXPECT_TRUE(c == RGB(0, 0, 250) || c == RGB(0, 0, 0));
            blue += c == RGB(0, 0, 250);
        }
    // Over half of 9600 pixels, more than 4800, must be blue.
    EXPECT_GT(blue, 120 * 80 / 2);

    balls.m_eHiliteDir = 6;
    const AppliedEffect lit(balls, picture, 2);
    int green = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            green += GetGValue(lit.At(x, y)) > 100;
    EXPECT_GT(green, 0);
}
