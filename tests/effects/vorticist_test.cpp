/*
 * Checks that with m_Mix at 0 every pixel of the Vorticist result is the picture's own colour, for
 * a centre in the middle, at corners or beyond the border, at 1x and 2x, and that a zone count of
 * 1 set directly still renders.
 */
#include <gtest/gtest.h>

#include "effects/Vorticist.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CVorticist::kType, 0x66dc29b7137cad11, 0x5b405c0aa8546f5d);

}  // namespace

TEST(Vorticist, WithoutMixingWedgesAndStrokesTakeThePictureColourWhereverTheCentreIs)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(90, 30, 200);
    const CDADC picture(60, 40, paint);
    // Centres on the border put the wedge colour's sample point outside the
    // picture.
    for (const CVec& centre : {CVec(0, 0, 0), CVec(1, 1, 0), CVec(-1, -1, 0), CVec(1, -1, 0)}) {
        CVorticist vortex;
        vortex.m_Mix = 0.0;
        vortex.m_Center = centre;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << centre.x << "," << centre.y << " scale " << scale);
            // Reseeding before each run gives every centre and scale the same random sequence.
            SeedRandom(13);
            // The fourth colour differs from the paint, so any pixel left in it fails the loop
            // below.
            const AppliedEffect applied(vortex, picture, scale, RGB(1, 2, 3));
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 40 * scale; ++y)
                for (int x = 0; x < 60 * scale; ++x)
                    ASSERT_EQ(applied.At(x, y), paint) << x << "," << y;
        }
    }
}

TEST(Vorticist, ZoneCountsBelowTwoFromCodeStillDraw)
{
    MessageRecorder boxes;
    const CDADC picture(60, 40, RGB(90, 30, 200));
    CVorticist vortex;
    // One zone is below the smallest count the test name allows for; the render must still succeed
    // and cover the centre.
    vortex.m_iNumTrigs = 1;
    const AppliedEffect applied(vortex, picture, 1, RGB(1, 2, 3));
    EXPECT_TRUE(applied.ok);
    EXPECT_NE(applied.At(30, 20), RGB(1, 2, 3));
}
