// Sonar: the colour of each pixel from its vertical change, the threshold,
// the gamma lift and the noise.
#include <gtest/gtest.h>

#include "effects/Sonar.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Polygon.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSonar::kType, 0x308327bbb2e25fc4, 0x045686db82ecf27f);

class SonarTest : public ::testing::Test {
protected:
    SonarTest() { bAbort = 0; }
    // This clears the stop flag and checks that every pooled force field was returned after each
    // test.
    ~SonarTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

COLORREF Lifted(COLORREF c)
{
    CGamma().CorrectColor(&c);
    return c;
}

}  // namespace

TEST_F(SonarTest, ChangesFromAbovePickTheBlendBelowTheThresholdStaysPlain)
{
    // Black rows 0..9, white rows 10..19: the threshold is the mid level.
    CDADC picture(12, 20, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{0, 10, 12, 20}, RGB(255, 255, 255));
    CSonar sonar;
    sonar.m_Noise = 0.0;
    // The lift must change m_Col2, or plain and lifted rows could not be told apart.
    ASSERT_NE(Lifted(sonar.m_Col2), sonar.m_Col2);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(sonar, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 20; ++y) {
            // Black rows 0..9 give the plain m_Col2. Row 10, where black changes to white from
            // above, gives lifted m_Col1. The white rows below give lifted m_Col2.
            const COLORREF expected = y < 10 ? sonar.m_Col2 : y == 10 ? Lifted(sonar.m_Col1) : Lifted(sonar.m_Col2);
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(applied.At(scale * x + scale - 1, scale * y + scale - 1), expected) << x << "," << y;
        }
    }
}

TEST_F(SonarTest, NoiseVariesAFlatPictureAndIsDrawnEvenAtNothing)
{
    const CDADC flat(10, 10, RGB(128, 128, 128));
    CSonar sonar;
    sonar.m_Noise = 1.0;
    SeedRandom(5);
    const AppliedEffect noisy(sonar, flat, 1);
    ASSERT_TRUE(noisy.ok);
    int lighter = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            lighter += noisy.At(x, y) != Lifted(sonar.m_Col2);
    // With full noise, more than 20 of the 100 pixels must differ from the noiseless colour.
    EXPECT_GT(lighter, 20);

    // Every pixel at or above the threshold draws one number, noise or not.
    sonar.m_Noise = 0.0;
    SeedRandom(5);
    const AppliedEffect quiet(sonar, flat, 1);
    EXPECT_EQ(quiet.At(3, 7), Lifted(sonar.m_Col2));
    // The quiet run must consume exactly 100 numbers, one per pixel of the flat 10 x 10 picture.
    // So after reseeding and drawing 100, the next draw must match.
    const int next = NextRandom();
    SeedRandom(5);
    for (int i = 0; i < 100; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
}
