/*
 * Tests the dark-light effect on a flat grey 100 x 80 picture. With no spread, only the frame
 * darkens; a border under one pixel leaves the picture unchanged. Beams come from the top by
 * default and turn with the direction, and a single beam is at most half as bright as its colour.
 * Out-of-range settings still apply without a message. The fixture clears bAbort and checks that
 * no pooled DADC is still in use after each test.
 */
#include <gtest/gtest.h>

#include "effects/DarkLight.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CDarkLight::kType, 0xfd70304321ff7e87, 0xa0db9d128e649277);

constexpr COLORREF kGrey = RGB(100, 100, 100);

class DarkLightTest : public ::testing::Test {
protected:
    DarkLightTest() { bAbort = 0; }
    ~DarkLightTest() override { EXPECT_EQ(GetDadcPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CDarkLight effect;
    // Flat grey, so any change from beams or frame shows as a departure from 100.
    const CDADC picture{100, 80, kGrey};
};

}  // namespace

TEST_F(DarkLightTest, WithoutSpreadOnlyTheFrameDarkensAndWithoutWidthNothingChanges)
{
    effect.m_SpreadDegs = 0.0;
    const AppliedEffect framed(effect, picture, 1);
    ASSERT_TRUE(framed.ok);
    EXPECT_EQ(framed.At(50, 40), kGrey);
    EXPECT_LT(GetGValue(framed.At(0, 40)), 20) << "the border takes nearly the frame's colour";
    // The darkening deepens towards the edge: column 2 is darker than column 7.
    EXPECT_LT(GetGValue(framed.At(2, 40)), GetGValue(framed.At(7, 40)));

    // 0.5 percent of the 128-pixel diagonal is 0.64 of a pixel.
    effect.m_BorderPcent = 0.5;  // less than one pixel
    const AppliedEffect plain(effect, picture, 1);
    for (POINT p : {POINT(0, 0), POINT(50, 40), POINT(99, 79)})
        EXPECT_EQ(plain.At(p.x, p.y), kGrey);
}

TEST_F(DarkLightTest, RaysComeFromTheTopAndTurnWithTheDirection)
{
    // No frame, so only the beams change pixels.
    effect.m_BorderPcent = 0.0;
    const AppliedEffect down(effect, picture, 1);
    ASSERT_TRUE(down.ok);
    // Brighter near the top, along the axis, than near the bottom.
    EXPECT_GT(GetRValue(down.At(50, 2)), GetRValue(down.At(50, 77)));
    EXPECT_GT(GetRValue(down.At(50, 77)), GetRValue(kGrey));
    EXPECT_EQ(down.At(2, 2), kGrey) << "outside the fan";

    // At 180 degrees the brighter end moves to the bottom.
    effect.m_DirDegs = 180.0;
    const AppliedEffect up(effect, picture, 1);
    EXPECT_GT(GetRValue(up.At(50, 77)), GetRValue(up.At(50, 2)));
}

TEST_F(DarkLightTest, ASingleRayIsDrawnAtHalfBrightness)
{
    effect.m_BorderPcent = 0.0;
    effect.m_iNumBeams = 1;
    effect.m_colBeam = RGB(255, 255, 255);
    const CDADC black(100, 80, RGB(0, 0, 0));
    const AppliedEffect one(effect, black, 1);
    ASSERT_TRUE(one.ok);
    // A white beam on black: the top pixel must be lit but at no more than 128.
    const int top = GetRValue(one.At(50, 0));
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 128);
}

TEST_F(DarkLightTest, RaysFromCodeOutsideTheRangeAreKeptInIt)
{
    // Zero beams and a 200-degree spread are outside the accepted ranges; the application must
    // still succeed at 2x without a message box.
    effect.m_iNumBeams = 0;
    effect.m_SpreadDegs = 200.0;
    EXPECT_TRUE(AppliedEffect(effect, picture, 2).ok);
    EXPECT_TRUE(boxes.messages.empty());
}
