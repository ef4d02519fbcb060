/*
 * Tests the Fauves dabs. With boost 1 and wobble 0, every dabbed pixel is the picture colour with
 * its value lifted, at scales 1 and 2. When both renders start from seed 6, the 2x render keeps
 * the dab centres of the 1x one.
 */
#include <gtest/gtest.h>

#include "effects/Fauves.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CFauves::kType, 0x1f62565163e82a83, 0xa75919824c539f83);

}  // namespace

TEST(Fauves, WithoutBoostOrWobbleDabsAreThePictureColourLiftedByTheSineCurve)
{
    MessageRecorder boxes;
    // Value 0.5 lifts to sin(pi / 4), about 0.707: 128 becomes 180.
    const CDADC picture(60, 40, RGB(128, 64, 0));
    CFauves fauves;
    fauves.m_SatBoost = 1.0;
    fauves.m_ColorWobble = 0.0;
    fauves.m_iStrokes = 1000;
    fauves.m_SizePcent = 5.0;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Reseeding for each scale gives both renders the same sequence of draws.
        SeedRandom(6);
        const AppliedEffect applied(fauves, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        int dabbed = 0;
        for (int y = 0; y < 40 * scale; ++y)
            for (int x = 0; x < 60 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                if (c == RGB(150, 150, 150))
                    continue;  // the grey ground
                ++dabbed;
                ASSERT_NEAR(GetRValue(c), 180, 2) << x << "," << y;
                ASSERT_NEAR(GetGValue(c), 90, 2) << x << "," << y;
                ASSERT_NEAR(GetBValue(c), 0, 2) << x << "," << y;
            }
        // Dabs must cover more than half of the canvas at each scale.
        EXPECT_GT(dabbed, 60 * 40 * scale * scale / 2);
    }
}

TEST(Fauves, QualityDoesNotChangeTheComposition)
{
    MessageRecorder boxes;
    CDADC picture(60, 40, RGB(0, 0, 0));
    for (int x = 0; x < 60; ++x)
        picture.m_pDC->FillSolidRect(x, 0, 1, 40, RGB(x * 4, 255 - x * 4, 90));
    CFauves fauves;
    fauves.m_iStrokes = 1000;
    fauves.m_SizePcent = 5.0;
    SeedRandom(6);
    const AppliedEffect normal(fauves, picture, 1);
    SeedRandom(6);
    const AppliedEffect high(fauves, picture, 2);
    ASSERT_TRUE(normal.ok && high.ok);
    // Dab centres land on the same picture points: most pixels match their
    // 2x counterparts (the dabs' edges differ).
    int same = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            same += normal.At(x, y) == high.At(2 * x, 2 * y) ? 1 : 0;
    EXPECT_GT(same, 60 * 40 / 2);
}
