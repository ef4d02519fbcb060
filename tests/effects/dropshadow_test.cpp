// Double Gradient: the intensity band and which design each pixel shows.
#include <gtest/gtest.h>

#include "effects/DropShadow.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CDropShadow::kType, 0x18864bc650297acd, 0x034bbce69dffbed3);

class DropShadowTest : public ::testing::Test {
protected:
    DropShadowTest() { bAbort = 0; }
    // Every force field buffer the effect takes from the pool must be handed back by the end of
    // each test.
    ~DropShadowTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(DropShadowTest, TheBandIsCutAtBothEndsOfTheScale)
{
    // The expected ends fit a centre and a half width taken as percents of 255 and truncated. For
    // example, 127.5 ± 63.75 gives 63 and 191. Ends past the scale are cut to 0 or 255, as with 95
    // percent centre and 40 percent width giving 191 and 255.
    const struct {
        double centre, width;
        int low, high;
    } cases[] = {
        {50.0, 50.0, 63, 191}, {50.0, 25.5, 94, 160}, {10.0, 50.0, 0, 89}, {95.0, 40.0, 191, 255}, {50.0, 90.0, 12, 242},
    };
    for (const auto& c : cases) {
        CDropShadow shadow;
        shadow.m_CenterPcent = c.centre;
        shadow.m_WidthPcent = c.width;
        int low = -1, high = -1;
        shadow.GetBand(&low, &high);
        EXPECT_EQ(low, c.low) << c.centre << " " << c.width;
        EXPECT_EQ(high, c.high) << c.centre << " " << c.width;
    }
}

TEST_F(DropShadowTest, TheMiddleToneShowsTheSecondDesignAtEveryScale)
{
    // Black, mid-grey and white columns: intensities 0, about 128 and 255.
    CDADC picture(30, 10, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{10, 0, 20, 10}, RGB(128, 128, 128));
    picture.m_pDC->FillSolidRect(RECT{20, 0, 30, 10}, RGB(255, 255, 255));
    CDropShadow shadow;
    // A width of 50 gives the band 63 to 191, so only the grey column of 128 falls inside it.
    shadow.m_WidthPcent = 50.0;
    shadow.m_Bkg1.m_Geom = shadow.m_Bkg2.m_Geom = CBkg::kFlat;
    shadow.m_Bkg1.m_Col1 = RGB(200, 0, 0);
    shadow.m_Bkg2.m_Col1 = RGB(0, 0, 200);
    for (int scale : {1, 2, 4}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(shadow, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 10 * scale; ++y)
            for (int x = 0; x < 30 * scale; ++x) {
                const bool inBand = x >= 10 * scale && x < 20 * scale;
                // Pixels in the band show the second design, blue, and all others show the first,
                // red.
                ASSERT_EQ(applied.At(x, y), inBand ? RGB(0, 0, 200) : RGB(200, 0, 0)) << x << "," << y;
            }
    }
    // The canvases borrowed from the pool must all be back after the scaled runs.
    EXPECT_EQ(GetDadcPool().CountInUse(), 0);
}

TEST_F(DropShadowTest, AtTheDefaultsTheBandShowsTheReverseShading)
{
    // Black, mid-grey and white columns; the band holds the grey alone.
    CDADC picture(30, 20, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{10, 0, 20, 20}, RGB(128, 128, 128));
    picture.m_pDC->FillSolidRect(RECT{20, 0, 30, 20}, RGB(255, 255, 255));
    CDropShadow shadow;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(shadow, picture, scale);
        ASSERT_TRUE(applied.ok);
        // The red channel stands for the shading. Outside the band it runs from dark at the top to
        // light at the bottom, and in the band it is reversed.
        const int bottom = 20 * scale - 1;
        for (int x : {5 * scale, 25 * scale}) {
            EXPECT_LT(GetRValue(applied.At(x, 0)), 40) << x;
            EXPECT_GT(GetRValue(applied.At(x, bottom)), 215) << x;
        }
        EXPECT_GT(GetRValue(applied.At(15 * scale, 0)), 215);
        EXPECT_LT(GetRValue(applied.At(15 * scale, bottom)), 40);
    }
}
