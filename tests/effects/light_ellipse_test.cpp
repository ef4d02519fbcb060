/*
 * These tests cover CLightEllipse, which draws a ring of the light colour on a flat grey picture
 * at scale 1 and 2. Pixel positions are multiplied by the scale. The fixture sets both background
 * colours to yellow, so the light is pure yellow. Its destructor checks that every DADC canvas
 * went back to the pool. Away from the ring the grey must stay exactly as it was.
 */
#include <gtest/gtest.h>

#include "effects/LightEllipse.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CLightEllipse::kType, 0x7414e4db6f01fd83, 0x116b482510d22c6a);

constexpr COLORREF kGrey = RGB(100, 100, 100);
constexpr COLORREF kLight = RGB(255, 255, 0);

class LightEllipseTest : public ::testing::Test {
protected:
    LightEllipseTest()
    {
        bAbort = 0;
        effect.m_Bkg.m_Col1 = effect.m_Bkg.m_Col2 = kLight;
    }
    ~LightEllipseTest() override { EXPECT_EQ(GetDadcPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CLightEllipse effect;
    const CDADC picture{200, 200, kGrey};  // diagonal 282: 26 % is 73 pixels, 12.75 % 36
};

}  // namespace

TEST_F(LightEllipseTest, TheRingIsBrightestOnTheEllipseAndLeavesTheRestAlone)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        const int s = scale;
        EXPECT_EQ(applied.At(100 * s, 100 * s), kGrey) << "the middle stays dark";
        EXPECT_EQ(applied.At(0, 0), kGrey) << "the corners too";
        // 73 pixels right of the centre lies on the ellipse at the default radius, so the pixel is
        // almost pure yellow: red about 255, blue about 0.
        const COLORREF on = applied.At((100 + 73) * s, 100 * s);
        EXPECT_NEAR(GetRValue(on), 255, 10);
        EXPECT_NEAR(GetBValue(on), 0, 10);
        // 18 pixels further out is half of the 36-pixel width. Blue near 50 lies midway between
        // the grey's 100 and the yellow's 0.
        const COLORREF half = applied.At((100 + 73 + 18) * s, 100 * s);
        EXPECT_NEAR(GetBValue(half), 50, 10);
    }
}

TEST_F(LightEllipseTest, NoRingWithoutRadiusOrWidth)
{
    const CDADC tiny(12, 12, kGrey);  // diagonal 16: every radius under 2 pixels at 2 %
    effect.m_HRadiusPcent = 2.0;
    const AppliedEffect small(effect, tiny, 1);
    ASSERT_TRUE(small.ok);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(small.At(x, 6), kGrey);

    effect.m_HRadiusPcent = 26.0;
    effect.m_WidthPcent = 0.5;  // under one pixel: no grey to fade through
    const AppliedEffect thin(effect, tiny, 1);
    ASSERT_TRUE(thin.ok);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(thin.At(x, 6), kGrey);
}

TEST_F(LightEllipseTest, TheCentreCountsFromTheTopLeft)
{
    // A centre of (-1, -1) puts the ellipse's middle on pixel (0, 0). The ring then crosses the
    // top row at x = 73, and the far corner stays grey.
    effect.m_Center = CVec(-1.0, -1.0, 0.0);
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_NEAR(GetRValue(applied.At(73, 0)), 255, 10);
    EXPECT_EQ(applied.At(199, 199), kGrey);
}
