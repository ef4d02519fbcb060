/*
 * Checks the Radiate effect: strokes carry colours already in the picture outward over a
 * two-colour picture, a set stop flag makes applying fail, and the default settings write three
 * fixed lines. The fixture holds a default CRadiate and clears bAbort on construction. It has no
 * destructor, so a test that sets the flag must clear it itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Radiate.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CRadiate::kType, 0x3f19c32f26ab3d80, 0x8385b17640aae88c);

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class RadiateTest : public ::testing::Test {
protected:
    RadiateTest() { bAbort = 0; }
    MessageRecorder boxes;
    CRadiate radiate;
};

}  // namespace

TEST_F(RadiateTest, StrokesCarryThePicturesColoursOutwards)
{
    // Blue with a red square in the middle: strokes from inner ends on the
    // square carry red outwards over the blue; ends beyond the picture read
    // its edge, so no colour the picture lacks appears.
    CDADC picture(60, 40, kBlue);
    picture.m_pDC->FillSolidRect(20, 10, 20, 20, kRed);
    // A small inner radius, 30 arcs and long arcs make strokes begin near the centre and reach
    // well past the red square.
    radiate.m_InnerRadiusPcent = 1.0;
    radiate.m_iNumArcs = 30;
    radiate.m_ArcLength = 180.0;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(radiate, picture, scale);
        ASSERT_TRUE(applied.ok);
        int redOutside = 0;
        for (int y = 0; y < 40 * scale; ++y)
            for (int x = 0; x < 60 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                // Only red or blue may appear, which also rules out blended pixels at stroke
                // edges.
                ASSERT_TRUE(c == kRed || c == kBlue) << x << "," << y;
                // inDisc is the red square's own area at this scale; only red outside it counts as
                // carried outward.
                const bool inDisc = x >= 20 * scale && x < 40 * scale && y >= 10 * scale && y < 30 * scale;
                redOutside += c == kRed && !inDisc;
            }
        // The threshold grows with area: 10 pixels at 1x, 40 at 2x.
        EXPECT_GT(redOutside, 10 * scale * scale);
    }
}

TEST_F(RadiateTest, AStopEndsTheDrawing)
{
    // The flag is set before applying and cleared right after, because this fixture does not reset
    // it when the test ends.
    bAbort = 1;
    EXPECT_FALSE(AppliedEffect(radiate, CDADC(30, 20, kBlue), 1).ok);
    bAbort = 0;
}

TEST_F(RadiateTest, SettingsLines)
{
    // The default settings are arc length 60, inner radius 15 % and 15 arcs, with doubles written
    // in a fixed-width form.
    EXPECT_EQ(SettingsText(radiate), "m_ArcLength=         60.000000000000\n"
                                     "m_InnerRadiusPcent=         15.000000000000\n"
                                     "m_iNumArcs=15\n");
}
