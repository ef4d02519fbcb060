// Clouds: sky where the picture is dark, clouds where it is light, and a
// texture of one value.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Clouds.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/SineOctaves.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CClouds::kType, 0xfe7ddd64f3450cf3, 0x9e47a2e957aae0f3);

class CloudsTest : public ::testing::Test {
protected:
    CloudsTest() { bAbort = 0; }
    ~CloudsTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(CloudsTest, DarkHalfIsSkyGradientAndLightHalfIsCloud)
{
    // Two equal halves put the threshold at 127: the dark half's sums stay
    // under the rim, the light half's lie above it.
    CClouds effect;
    CDADC picture(80, 60, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(0, 0, 40, 60, RGB(0, 0, 0));
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 60; y += 7) {
            const COLORREF sky = MixColors(1.0 - y / 60.0, effect.m_colSkyTop, effect.m_colSkyBot);
            EXPECT_EQ(applied.At(10 * scale, y * scale), sky) << y;
            EXPECT_EQ(applied.At(10 * scale + scale - 1, y * scale + scale - 1), sky) << y;
            // Between dark (55) and light (255) cloud, at least a quarter of the way.
            const int grey = GetRValue(applied.At(70 * scale, y * scale));
            EXPECT_GE(grey, 100) << y;
            EXPECT_EQ(applied.At(70 * scale, y * scale), RGB(grey, grey, grey));
        }
    }
}

TEST_F(CloudsTest, ATextureOfOneValueIsTakenAsItsLowest)
{
    // One pixel: no span to stretch the texture over. Taken as 0, the sum
    // is 0, under the threshold (255 for one pixel): the top of the sky, not
    // a colour from 0/0.
    CClouds effect;
    const AppliedEffect applied(effect, CDADC(1, 1, RGB(90, 90, 90)));
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(0, 0), effect.m_colSkyTop);
    EXPECT_EQ(StretchOntoUnit(3.0, 2.0, 2.0), 0.0);
    EXPECT_EQ(StretchOntoUnit(3.0, 2.0, 4.0), 0.5);
}

TEST(SineOctaves, TablesGiveTheSumsOfTheFormula)
{
    // The sums from the column tables and row phases against the formula.
    const int width = 50;
    const double p0 = 2.5, q0 = 7.0, phaseA = 0.3, phaseB = -0.4, bend = 0.8;
    const CSineOctaves octaves(width, p0, 5);
    for (int y : {0, 13, 49}) {
        const double v = static_cast<double>(y) / width;
        CSineOctaves::RowPhases phases{};
        octaves.SetRowPhases(&phases, v, q0, phaseA, bend);
        for (int x : {0, 7, 31}) {
            const double u = static_cast<double>(x) / width;
            double across = 0.0, down = 0.0, a = 1.0, p = p0, q = q0;
            for (int j = 0; j < 5; ++j, a *= 0.7071, p *= 2.0, q *= 2.0) {
                across += a * std::sin(p * u + (j == 0 ? phaseA : 0.0) + 1.570796326795 * std::sin(q * v / 2.0 + bend));
                down += a * std::sin(q * v + (j == 0 ? phaseB : 0.0) + 1.570796326795 * std::sin(p * v / 2.0 + bend));
            }
            EXPECT_NEAR(octaves.AcrossSum(x, phases), across, 1e-12);
            EXPECT_NEAR(octaves.DownSum(v, q0, phaseB, bend), down, 1e-12);
        }
    }
}
