// Liquid Energy: the liquid colour on multiples of the period, the energy
// colour half-way between them, at every block of the filter canvas.
#include <gtest/gtest.h>

#include "effects/LiquidEnergy.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CLiquidEnergy::kType, 0x600a4ddf9dbf8b09, 0x7bbc5e2b89626ffb);

class LiquidEnergyTest : public ::testing::Test {
protected:
    LiquidEnergyTest() { bAbort = 0; }
    ~LiquidEnergyTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// Columns 0..255 in the grey of their index: the intensity equals x.
CDADC GreyRamp()
{
    CDADC picture(256, 4, RGB(0, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 256; ++x)
            picture.m_pDC->SetPixelV(x, y, RGB(x, x, x));
    return picture;
}

}  // namespace

TEST_F(LiquidEnergyTest, BandsFoldAroundHalfThePeriod)
{
    const COLORREF energy = RGB(250, 200, 10);
    const COLORREF liquid = RGB(0, 30, 120);
    CLiquidEnergy effect;
    effect.m_colFore = energy;
    effect.m_colBack = liquid;
    effect.m_iModNum = 64;
    const CDADC picture = GreyRamp();
    struct Case {
        int intensity;
        double t;
    };
    const Case cases[] = {
        {0, 0.0}, {64, 0.0}, {128, 0.0}, {32, 1.0}, {96, 1.0}, {16, 0.25}, {48, 0.25}, {8, 0.0625}, {255, 1.0 / 1024},
    };
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.intensity);
            const COLORREF expected = MixColors(c.t, energy, liquid);
            // Every pixel of the value's block.
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    EXPECT_EQ(applied.At(c.intensity * scale + dx, 3 * scale + dy), expected);
        }
    }
}

TEST_F(LiquidEnergyTest, PeriodsBelowTheRangeAreRaisedToTen)
{
    // From a preset the period is clamped on read; one set in code is read
    // through its accepted range, so no period leaves no half to divide by.
    const CDADC picture = GreyRamp();
    CLiquidEnergy read;
    EXPECT_EQ(ReadSettings(read, "m_colBack=0 0 255\nm_colFore=255 255 255\nm_iModNum=0\n"), 0u);
    EXPECT_EQ(read.m_iModNum, CLiquidEnergy::kMinModNum);
    for (int period : {-1, 0, 1}) {
        SCOPED_TRACE(period);
        CLiquidEnergy effect;
        effect.m_iModNum = period;
        const AppliedEffect applied(effect, picture);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(5, 0), effect.m_colFore);
        EXPECT_EQ(applied.At(10, 0), effect.m_colBack);
    }
}

TEST_F(LiquidEnergyTest, StopWhileMeasuringDrawsNothing)
{
    CLiquidEnergy effect;
    bAbort = 1;
    const AppliedEffect applied(effect, GreyRamp(), 1, RGB(1, 2, 3));
    EXPECT_FALSE(applied.ok);
    EXPECT_EQ(applied.At(32, 0), RGB(1, 2, 3));
}
