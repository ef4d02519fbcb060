/*
 * Tests the moon-phase effect. First it calls DrawPhaseShadow on a 40 x 40 canvas filled with the
 * lit colour, then checks which probes stay lit for several intensities. It also checks that the
 * lit run across the middle row never shrinks as the intensity rises. A full textured render must
 * then draw the same planet in every tile, with the background colour at the corner.
 */
#include <gtest/gtest.h>

#include "effects/Phases.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPhases::kType, 0xa817cf59bccbb683, 0xc143ff2e51a9cf83);

// The canvas starts in this colour, so any pixel still holding it after the shadow is drawn counts
// as lit.
constexpr COLORREF kLit = RGB(255, 255, 155);

}  // namespace

TEST(Phases, BrighterTilesLightMoreOfThePlanetFromTheLeft)
{
    CPhases phases;
    // A cell of 40 x 40 at the origin, planet radius 15 about (20, 20);
    // probes 10 left and right of the centre.
    struct Case {
        int a;
        bool leftLit;
        bool rightLit;
    };
    // At 0 the planet is all shadow, from 60 to 200 only the left probe is lit, and at 255 both
    // are.
    const Case cases[] = {{0, false, false}, {60, true, false}, {127, true, false}, {200, true, false},
                          {255, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        CDADC canvas(40, 40, kLit);
        phases.DrawPhaseShadow(canvas.m_pDC, RECT(0, 0, 40, 40), c.a, 15);
        EXPECT_EQ(canvas.GetPixelClamped(10, 20) == kLit, c.leftLit);
        EXPECT_EQ(canvas.GetPixelClamped(30, 20) == kLit, c.rightLit);
        // The corner (39, 0) lies about 27.6 pixels from the centre (20, 20), outside the radius
        // of 15.
        EXPECT_EQ(canvas.GetPixelClamped(39, 0) == kLit, false) << "the right corner is always shadow";
    }
    // The lit part grows with the intensity.
    int previous = -1;
    // Intensities 0, 15 … 255 in 18 steps; columns 5 to 34 span the planet's diameter along row
    // 20.
    for (int a = 0; a <= 255; a += 15) {
        CDADC canvas(40, 40, kLit);
        phases.DrawPhaseShadow(canvas.m_pDC, RECT(0, 0, 40, 40), a, 15);
        int lit = 0;
        for (int x = 5; x < 35; ++x)
            lit += canvas.GetPixelClamped(x, 20) == kLit;
        // Greater-or-equal allows neighbouring intensities to light the same width.
        EXPECT_GE(lit, previous) << a;
        previous = lit;
    }
}

TEST(Phases, EveryTileHoldsTheSamePlanetOnTheBackground)
{
    MessageRecorder boxes;
    CPhases phases;
    phases.m_bTextured = true;
    phases.m_iNumXTiles = 16;
    // 16 tiles across 320 pixels give 20-pixel cells.
    const AppliedEffect applied(phases, CDADC(320, 160, RGB(255, 255, 255)), 1);
    ASSERT_TRUE(applied.ok);
    // 20-pixel cells; the textured planet is drawn once, so cells match.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(applied.At(20 + x, 20 + y), applied.At(100 + x, 60 + y)) << x << "," << y;
    EXPECT_EQ(applied.At(0, 0), phases.m_colBack);
}
