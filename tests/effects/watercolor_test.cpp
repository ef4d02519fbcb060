// Psychedelic Watercolor.
#include <gtest/gtest.h>

#include "effects/Watercolor.h"
#include "imaging/HsvColor.h"
#include "imaging/Polygon.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect's reference picture during static initialisation, before any test runs.
const bool gPinned = PinReferencePicture(CWatercolor::kType, 0x8e590433226e0bc3, 0x04c31c4199b7b873);

class WatercolorTest : public ::testing::Test {
protected:
    WatercolorTest() { bAbort = 0; }
    MessageRecorder boxes;
    CWatercolor watercolor;
};

// What the colour becomes through CHsvColor, as the effect is described.
COLORREF Expected(const CWatercolor& e, COLORREF mean)
{
    CHsvColor hsv;
    hsv.SetFromRgb(mean);
    // A value below m_ValLimit sets the saturation to m_SatBoost.
    if (hsv.GetVal() < e.m_ValLimit)
        hsv.SetSat(e.m_SatBoost);
    // A value below m_ValBoostLimit is doubled.
    if (e.m_ValBoostLimit > hsv.GetVal())
        hsv.SetVal(2 * hsv.GetVal());
    COLORREF c = hsv.GetColorRef();
    // A default CGamma corrects the result last, as the effect's own colours are.
    CGamma().CorrectColor(&c);
    return c;
}

}  // namespace

TEST_F(WatercolorTest, ColoursFollowTheirValue)
{
    // Both limits at 0.5 make dark colours take both branches and bright ones neither.
    watercolor.m_ValLimit = 0.5;
    watercolor.m_ValBoostLimit = 0.5;
    for (COLORREF c : {RGB(0, 0, 0), RGB(40, 60, 20), RGB(100, 40, 40), RGB(128, 128, 128), RGB(200, 100, 10),
                       RGB(250, 250, 250), RGB(255, 0, 0)}) {
        EXPECT_EQ(watercolor.PaintColor(c), Expected(watercolor, c)) << std::hex << c;
    }
    // Dark: saturated and brightened; bright: only gamma-lightened.
    EXPECT_EQ(watercolor.PaintColor(RGB(100, 100, 100)), Expected(watercolor, RGB(100, 100, 100)));
    // A grey of 100 gains saturation, so its red and blue no longer match.
    EXPECT_NE(GetRValue(watercolor.PaintColor(RGB(100, 100, 100))), GetBValue(watercolor.PaintColor(RGB(100, 100, 100))));
    const COLORREF light = watercolor.PaintColor(RGB(200, 200, 200));
    // A grey of 200 is too bright for either branch, so only the gamma changes each channel.
    EXPECT_EQ(light, RGB(GammaCorrect(200), GammaCorrect(200), GammaCorrect(200)));
}

TEST_F(WatercolorTest, TheBorderMeetsWhiteOutsideThePicture)
{
    // A black picture: 3 of 9 neighbours white along an edge, 5 at a corner,
    // none inside.
    const CDADC black(8, 6, RGB(0, 0, 0));
    for (int scale : {1, 2}) {
        const AppliedEffect applied(watercolor, black, scale);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(4 * scale, 3 * scale), Expected(watercolor, RGB(0, 0, 0)));
        // An edge pixel's nine neighbours include three white ones outside: 3 x 255 / 9 = 85.
        EXPECT_EQ(applied.At(4 * scale, 0), Expected(watercolor, RGB(85, 85, 85)));
        EXPECT_EQ(applied.At(0, 3 * scale), Expected(watercolor, RGB(85, 85, 85)));
        // A corner has five of nine outside: 5 x 255 / 9 is about 141.7, kept as 141.
        EXPECT_EQ(applied.At(8 * scale - 1, 6 * scale - 1), Expected(watercolor, RGB(141, 141, 141)));
    }
}

TEST_F(WatercolorTest, EachPixelIsTheMeanOfItsNeighbours)
{
    CDADC picture(5, 5, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(2, 2, RGB(90, 180, 45));
    const AppliedEffect applied(watercolor, picture);
    ASSERT_TRUE(applied.ok);
    // Each 3 x 3 neighbourhood holding the one bright pixel gives 90 / 9, 180 / 9 and 45 / 9,
    // which is 10, 20 and 5.
    EXPECT_EQ(applied.At(1, 1), Expected(watercolor, RGB(10, 20, 5)));
    EXPECT_EQ(applied.At(2, 3), Expected(watercolor, RGB(10, 20, 5)));
}
