#include <gtest/gtest.h>

#include "effects/Pointilism.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CPointism::kType, 0xdb6267301927c9da, 0xb6287d481f1f57e3);

}  // namespace

// At 100 percent the fill dots cover the canvas about six times whatever
// their size, until the cap of 200000 dots.
TEST(PointilismTest, FillDotsCoverTheCanvasSixTimesUpToTheCap)
{
    CPointism effect;
    effect.m_iFillDotDen = 100;
    for (const double radius : {0.5, 1.0, 1.5}) {
        effect.m_FillDotRad = radius;
        const SIZE canvas(600, 400);
        const double r = radius / 100.0 * 721.11;
        const double dots = effect.FillDotCount(canvas) * 3.14159 * r * r / (600.0 * 400.0);
        EXPECT_NEAR(dots, 6.0, 0.1) << radius;
    }
    effect.m_FillDotRad = 0.1;
    EXPECT_EQ(effect.FillDotCount(SIZE(4000, 3000)), 200000u);
    effect.m_iFillDotDen = 25;
    EXPECT_EQ(effect.FillDotCount(SIZE(4000, 3000)), 50000u);
}

// A stop raised while the fill dots are painted ends the render there.
TEST(PointilismTest, AStopEndsTheFillDots)
{
    CPointism effect;
    effect.m_iLineDotDen = 0;
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    bAbort = 1;
    const AppliedEffect applied(effect, picture, 1);
    bAbort = 0;
    EXPECT_FALSE(applied.ok);
}

// The fill dot radius, which the usual lines leave out, is kept on a line
// of its own after them; a preset without it keeps the default.
TEST(PointilismTest, TheFillDotRadiusIsKeptInPresets)
{
    CPointism written;
    written.m_FillDotRad = 1.25;
    const std::string text = SettingsText(written);
    EXPECT_GT(text.find("m_FillDotRad="), text.find("m_Palette="));
    CPointism read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_DOUBLE_EQ(read.m_FillDotRad, 1.25);
    CPointism older;
    EXPECT_EQ(ReadSettings(older, text.substr(0, text.find("m_FillDotRad="))), 0u);
    EXPECT_DOUBLE_EQ(older.m_FillDotRad, 0.8);
}
