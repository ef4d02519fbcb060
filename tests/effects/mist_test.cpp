// Mist: every pixel from the formula of the mist value, stretched between
// the two colours; a picture of one pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/Mist.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CMist::kType, 0x1b9e510404ce0266, 0x211dccb18219c8f7);

// The destructor checks that both pools are empty, so a buffer left taken by the effect or by the
// test fails the test.
class MistTest : public ::testing::Test {
protected:
    MistTest() { bAbort = 0; }
    ~MistTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// The mist value as written down: five octaves of bent sines across times
// five down.
double MistValue(const CMist& e, int x, int y, int w, int h, int c)
{
    // Both u and v are divided by the width, so on this 48 x 36 picture v runs only up to 35 / 48.
    const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / w;
    // The phase shift comes from the pixel's force-field byte times m_ValModifier.
    const double p = c * e.m_ValModifier;
    // fy averages m_yFreq with m_yFreq * y / h. It rises from half of m_yFreq on the top row
    // towards m_yFreq at the bottom: 6 to about 11.8 for 12.0.
    double fx = e.m_xFreq, fy = (e.m_yFreq + static_cast<double>(y) / h * e.m_yFreq) / 2.0, a = 1.0, A = 0.0, B = 0.0;
    for (int i = 1; i <= 5; ++i) {
        const double s1 = std::sin(v * fy / 2 + p) * 1.570796326795;
        const double s2 = std::sin(v * fx / 2 + p) * 1.570796326795;
        A += std::sin(fx * u + s1) * a;
        B += std::sin(fy * v + s2) * a;
        fx *= 2;
        fy *= 2;
        // Each octave doubles both frequencies and scales the amplitude by about 1 / sqrt(2).
        a *= 0.7071;
    }
    return A * B;
}

}  // namespace

TEST_F(MistTest, EveryPixelFollowsTheMistValue)
{
    CMist effect;
    effect.m_colFore = RGB(240, 200, 20);
    effect.m_colBack = RGB(10, 40, 90);
    effect.m_xFreq = 0.9;
    effect.m_yFreq = 12.0;
    effect.m_ValModifier = 0.08;
    const int w = 48, h = 36;
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain);
        CDADC picture(w, h, RGB(120, 120, 120));
        if (!plain)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    picture.m_pDC->SetPixelV(x, y, RGB((x * 5 + y * 3) % 256, (x * 11) % 256, (y * 7) % 256));
        const CHsvColor neutral;
        // One byte per pixel, read row by row at y * w + x.
        BYTE* field = CreateForceField(&picture, &neutral);
        ASSERT_NE(field, nullptr);
        std::vector<double> values;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                values.push_back(MistValue(effect, x, y, w, h, field[y * w + x]));
        // Released here so the fixture's pool count is back to 0.
        GetForceFieldPool().ReleaseForceFieldRam(&field);
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        for (int scale : {1, 2}) {
            const AppliedEffect applied(effect, picture, scale);
            ASSERT_TRUE(applied.ok);
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Values are stretched to 0..1 between the lowest and highest, so the lowest
                    // pixel takes m_colBack and the highest m_colFore.
                    const COLORREF expected =
                        MixColors((values[y * w + x] - *lo) / (*hi - *lo), effect.m_colFore, effect.m_colBack);
                    // One pixel per block is compared, the rightmost on its top row.
                    wrong += applied.At(x * scale + scale - 1, y * scale) != expected;
                }
            EXPECT_EQ(wrong, 0) << scale;
        }
    }
}

TEST_F(MistTest, APictureOfOnePixelIsTheBackColour)
{
    CMist effect;
    effect.m_colBack = RGB(10, 40, 90);
    const AppliedEffect applied(effect, CDADC(1, 1, RGB(200, 0, 0)), 2);
    ASSERT_TRUE(applied.ok);
    // A single value has no spread to stretch. At 2x, (1, 1) is the last pixel of the one block.
    EXPECT_EQ(applied.At(1, 1), effect.m_colBack);
}
