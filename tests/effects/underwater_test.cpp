// Under Water: where each pixel is sampled from, held inside the picture,
// and the water tint.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Underwater.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

// Registers this effect's reference picture during static initialisation, before any test runs;
// the two 64-bit values are passed as they stand.
const bool gPinned = PinReferencePicture(CUnderwater::kType, 0x37e3cf683c35d8bf, 0x6f3645baf2cb055b);

// The pixel (x, y) of the effect worked out from its description: the
// displaced sample truncated, then read clamped into the picture.
COLORREF ExpectedPixel(const CUnderwater& water, const CDADC& picture, int x, int y)
{
    const int w = picture.Width(), h = picture.Height();
    // The squares are summed in int before the conversion; for the 9 x 31 picture below that is 81
    // + 961 = 1042, a diagonal of about 32.28.
    const double diagonal = std::sqrt(static_cast<double>(w * w + h * h));
    // m_RippleHeight is a percentage of the diagonal, so the default 26 on that picture gives
    // about 8.39 pixels.
    const double amplitude = water.m_RippleHeight * diagonal / 100.0;
    // A centre of 0 sits at half the width; 1.0 puts it at 1.5 widths, outside the picture, as the
    // second case below does.
    const double dx = x - (water.m_CenterX + 0.5) * w;
    const double dy = y - (water.m_CenterY + 0.5) * h;
    // m_RippleFreq full cycles of the cosine fit into one diagonal's distance from the centre.
    const double phase = water.m_RippleFreq * std::sqrt(dx * dx + dy * dy) * 6.28318530718 / diagonal;
    // static_cast truncates toward zero, so a sample at -0.7 reads column 0, not -1; x takes the
    // cosine and y the sine.
    const int sx = static_cast<int>(x + std::cos(phase) * (amplitude * dx / diagonal));
    const int sy = static_cast<int>(y + std::sin(phase) * (amplitude * dy / diagonal));
    return MixColors(water.m_WaterFrac, water.m_colWater, picture.GetPixelClamped(sx, sy));
}

class UnderwaterTest : public ::testing::Test {
protected:
    UnderwaterTest() { bAbort = 0; }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(UnderwaterTest, SamplesFollowTheRipplesAndStayInsideEvenATallPicture)
{
    // With a height above the width, a clamp that held rows by the width would misread rows 9 to
    // 30.
    CDADC picture(SIZE(9, 31));  // taller than wide: rows must be held by the height
    PaintDistinct(picture);
    const struct {
        double freq, height, cx, cy, frac;
    } cases[] = {
        {27.0, 26.0, 0.0, 0.0, 0.1},   // the defaults
        {2.0, 25.0, 1.0, -1.0, 0.0},   // centre outside, top right: arcs enter from there
        {25.0, 60.0, -0.3, 0.4, 0.5},  // displacements far past every border
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freq);
        CUnderwater water;
        water.m_RippleFreq = c.freq;
        water.m_RippleHeight = c.height;
        water.m_CenterX = c.cx;
        water.m_CenterY = c.cy;
        water.m_WaterFrac = c.frac;
        water.m_colWater = RGB(0, 255, 255);
        const AppliedEffect applied(water, picture);
        ASSERT_TRUE(applied.ok);
        // Every pixel must match exactly, so the effect has to truncate and clamp just as
        // ExpectedPixel does.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                ASSERT_EQ(applied.At(x, y), ExpectedPixel(water, picture, x, y)) << x << "," << y;
    }
}

TEST_F(UnderwaterTest, WithoutRipplesEveryPixelIsOnlyTinted)
{
    CDADC picture(SIZE(12, 8));
    PaintDistinct(picture);
    for (double frac : {0.0, 0.5, 0.95}) {
        CUnderwater water;
        // A height of 0 makes the amplitude 0, so every sample lands on its own pixel and only the
        // tint remains; a fraction of 0 leaves the picture unchanged.
        water.m_RippleHeight = 0.0;
        water.m_WaterFrac = frac;
        const AppliedEffect applied(water, picture);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(applied.At(x, y), MixColors(frac, water.m_colWater, picture.GetPixelClamped(x, y)))
                    << frac << " at " << x << "," << y;
    }
}

TEST_F(UnderwaterTest, RandomSettingsComeFromHalvesOfTheDialogsRangesAndOneOfThreeWaters)
{
    const COLORREF waters[] = {RGB(0, 255, 255), RGB(0, 0, 255), RGB(140, 255, 255)};
    bool seen[3] = {};
    for (unsigned seed = 1; seed < 40; ++seed) {
        CUnderwater water;
        SeedRandom(seed);
        // Passing null for both arguments shows this effect chooses its settings without them.
        water.AutoChooseFilterParams(nullptr, nullptr);
        const int next = NextRandom();
        // Reseeding replays the same numbers: the effect must draw them in this order, frequency,
        // height, fraction, centre x, centre y, then the water choice, and no more, which the
        // final check on next confirms.
        SeedRandom(seed);
        EXPECT_EQ(water.m_RippleFreq, RandomReal(12.5, 25.0));
        EXPECT_EQ(water.m_RippleHeight, RandomReal(3.0, 12.5));
        EXPECT_EQ(water.m_WaterFrac, RandomReal(0.0, 0.475));
        EXPECT_EQ(water.m_CenterX, RandomReal(-0.5, 0.5));
        EXPECT_EQ(water.m_CenterY, RandomReal(-0.5, 0.5));
        const int k = RandomIntBetween(1, 3);
        EXPECT_EQ(water.m_colWater, waters[k - 1]);
        seen[k - 1] = true;
        EXPECT_EQ(NextRandom(), next);
    }
    // Over 39 seeds the choice must reach each of the three waters at least once.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}
