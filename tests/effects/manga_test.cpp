/*
 * Runs the Manga effect through AppliedEffect, at 1x and 2x where noted. A dark picture with a
 * bright square keeps a hard black and white middle while rays in m_colFill cover the rim. A
 * centre of (-1, 1) moves the clear middle to the top left. On a 30000-wide canvas the rays still
 * reach both sides of the centre. The fixture clears bAbort before each test and records any
 * message boxes.
 */
#include <gtest/gtest.h>

#include "effects/Manga.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CManga::kType, 0xae1bd9799f2cb990, 0xb552c9b23aff7601);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class MangaTest : public ::testing::Test {
protected:
    MangaTest() { bAbort = 0; }
    MessageRecorder boxes;
    CManga manga;
};

}  // namespace

TEST_F(MangaTest, TheMiddleStaysAHardGreyPictureAndTheRaysCoverTheRim)
{
    CDADC picture(100, 100, RGB(40, 40, 40));
    picture.m_pDC->FillSolidRect(45, 45, 10, 10, RGB(230, 230, 230));
    manga.m_iShading = 1;
    manga.m_WidthPcent = 0.0;
    manga.m_colFill = RGB(255, 0, 0);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(manga, picture, scale);
        ASSERT_TRUE(applied.ok);
        const int s = scale;
        // The 10 x 10 square at 45..54 comes out white and the ground at x = 40 black, so shading
        // 1 gives two hard levels in the middle and no ray colour.
        EXPECT_EQ(applied.At(50 * s, 50 * s), kWhite);
        EXPECT_EQ(applied.At(40 * s, 50 * s), kBlack);
        EXPECT_EQ(applied.At(50 * s, 2), RGB(255, 0, 0)) << "a ray points straight down at the centre";
    }
}

TEST_F(MangaTest, TheCentreCountsUpwardsAndRaysStopAtTheRadius)
{
    const CDADC picture(100, 100, RGB(40, 40, 40));
    manga.m_Center = CVec(-1.0, 1.0, 0.0);  // top left
    manga.m_iNumRays = 100;
    manga.m_RayWidth = 15.0;
    manga.m_WidthPcent = 0.0;
    manga.m_colFill = RGB(255, 0, 0);
    const AppliedEffect applied(manga, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(3, 3), kBlack) << "the clear middle is at the top left";
    EXPECT_EQ(applied.At(99, 99), RGB(255, 0, 0));
}

TEST_F(MangaTest, RaysOnALargeCanvasKeepTheirCorners)
{
    // The far corners lie a diagonal beyond the tips, outside a 16-bit
    // range here; eight rays put one to the right and one to the left.
    const CDADC picture(30000, 2, RGB(40, 40, 40));
    manga.m_WidthPcent = 0.0;
    manga.m_colFill = RGB(255, 0, 0);
    manga.m_iNumRays = 8;
    const AppliedEffect applied(manga, picture, 1);
    ASSERT_TRUE(applied.ok);
    // The centre column 15000 stays in the clear middle, while 10000 pixels to either side lie
    // under the rays pointing right and left.
    EXPECT_EQ(applied.At(15000, 1), kBlack);
    EXPECT_EQ(applied.At(25000, 1), RGB(255, 0, 0));
    EXPECT_EQ(applied.At(5000, 1), RGB(255, 0, 0));
}
