/*
 * Tests the cylindrical-mirror effect on a 40 x 30 picture. A circle of half the diagonal leaves
 * the picture unchanged. Points outside a smaller circle read their reflection across its edge,
 * clamped at the picture's border. The edge ring is at least one pixel wide and grows with its
 * width setting. The fixture starts each test with no ring and a magenta ring colour, so ring
 * pixels can be counted exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/CylMirr.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CCylMirr::kType, 0x06f409b2a06413a0, 0xf45de0f1c3adac87);

// 40 x 30 has a diagonal of 50: 10 percent is a radius of 5.
const SIZE kSize(40, 30);
constexpr COLORREF kRing = RGB(255, 0, 255);

// Used where a test must tell which source pixel an output pixel was read from.
CDADC Distinct(SIZE size)
{
    CDADC picture(size);
    PaintDistinct(picture);
    return picture;
}

class CylMirrTest : public ::testing::Test {
protected:
    CylMirrTest()
    {
        // Clears the shared bAbort flag before each test.
        bAbort = 0;
        // With width 0 no ring is drawn, which the ring test's first check relies on.
        mirror.m_BorderPcent = 0.0;
        mirror.m_colBorder = kRing;
    }
    int CountRing(const AppliedEffect& applied) const
    {
        int n = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = 0; x < applied.filter.Width(); ++x)
                n += applied.At(x, y) == kRing;
        return n;
    }
    MessageRecorder boxes;
    CCylMirr mirror;
};

}  // namespace

// Half the 50-pixel diagonal is a radius of 25, and the picture's corners are exactly 25 from its
// centre, so no pixel lies outside the circle.
TEST_F(CylMirrTest, ACentredCircleOfHalfTheDiagonalLeavesThePicture)
{
    mirror.m_RadiusPcent = 50.0;
    const CDADC picture = Distinct(kSize);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(mirror, picture, scale);
        ASSERT_TRUE(applied.ok);
        int changed = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = 0; x < applied.filter.Width(); ++x)
                changed += applied.At(x, y) != picture.GetPixelClamped(x / scale, y / scale);
        EXPECT_EQ(changed, 0);
    }
}

TEST_F(CylMirrTest, PointsOutsideTheCircleReadTheirMirrorPoint)
{
    mirror.m_RadiusPcent = 10.0;
    const CDADC picture = Distinct(kSize);
    struct Case {
        double cx, cy;  // the centre, -1..1 with y upwards
        POINT pixel, read;
    };
    // With radius 5 about (20, 15): pixel (27, 15) lies 7 from the centre, 2 beyond the edge, and
    // reads (23, 15), 2 inside. Pixel (33, 15) lies 13 away; 5 - 8 = -3 puts its read at (17, 15),
    // across the centre.
    const Case cases[] = {
        {0, 0, {20, 15}, {20, 15}},   // the centre
        {0, 0, {24, 12}, {24, 12}},   // inside
        {0, 0, {27, 15}, {23, 15}},   // 2 beyond the edge: 2 inside it
        {0, 0, {20, 22}, {20, 18}},   // the same downwards
        {0, 0, {20, 5}, {20, 15}},    // twice the radius: the centre
        {0, 0, {33, 15}, {17, 15}},   // beyond twice the radius: across the centre
        {0, 0, {0, 15}, {30, 14}},    // sin a of the ray leftwards is not quite 0: truncated to row 14
        {-1, 0, {19, 15}, {0, 15}},   // centre on the left edge: read beyond it, clamped
        {-1, 0, {39, 15}, {0, 15}},
        {1, 1, {39, 0}, {39, 0}},     // centre at the top-right corner
        {1, 1, {39, 29}, {39, 0}},    // mirrored far above the picture
        {1, 1, {0, 29}, {39, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + "," + std::to_string(c.cy) + " at " + std::to_string(c.pixel.x) + "," +
                     std::to_string(c.pixel.y));
        mirror.m_Center = CVec(c.cx, c.cy, 0.0);
        // Applied at 2x: both diagonal pixels of the 2 x 2 block must read the same 1x source
        // pixel.
        const AppliedEffect applied(mirror, picture, 2);
        ASSERT_TRUE(applied.ok);
        const COLORREF expected = picture.GetPixelClamped(c.read.x, c.read.y);
        EXPECT_EQ(applied.At(2 * c.pixel.x, 2 * c.pixel.y), expected);
        EXPECT_EQ(applied.At(2 * c.pixel.x + 1, 2 * c.pixel.y + 1), expected);
    }
}

TEST_F(CylMirrTest, TheRingMarksTheCirclesEdgeAtLeastOnePixelWide)
{
    mirror.m_RadiusPcent = 10.0;  // the circle's box is 15..25 x 10..20
    const CDADC grey(kSize.cx, kSize.cy, RGB(128, 128, 128));
    // The fixture's zero width gives no ring at all.
    EXPECT_EQ(CountRing(AppliedEffect(mirror, grey, 1)), 0);

    mirror.m_BorderPcent = 0.01;  // under one pixel: a one-pixel ring
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect thin(mirror, grey, scale);
        ASSERT_TRUE(thin.ok);
        // The ring's left edge at column 15 and its top at row 10 are exactly one pixel wide at
        // both scales, and the centre has none.
        EXPECT_NE(thin.At(15 * scale - 1, 15 * scale), kRing);
        EXPECT_EQ(thin.At(15 * scale, 15 * scale), kRing);
        EXPECT_NE(thin.At(15 * scale + 1, 15 * scale), kRing);
        EXPECT_EQ(thin.At(20 * scale, 10 * scale), kRing);
        EXPECT_NE(thin.At(20 * scale, 15 * scale), kRing);
    }
    const int thin = CountRing(AppliedEffect(mirror, grey, 1));
    // The 2-pixel ring must cover more pixels than the one-pixel count taken just above, and it
    // still must not reach the centre.
    mirror.m_BorderPcent = 5.0;  // 2 pixels at 1x
    const AppliedEffect wide(mirror, grey, 1);
    EXPECT_GT(CountRing(wide), thin);
    EXPECT_NE(wide.At(20, 15), kRing);
}

TEST_F(CylMirrTest, PhotoLikePictureToLookAt)
{
    // Skipped unless VARIST_SCREENSHOTS is set; otherwise it saves the default result and an
    // off-centre 2x result.
    if (!std::getenv("VARIST_SCREENSHOTS"))
        GTEST_SKIP() << "set VARIST_SCREENSHOTS to a folder to keep the picture";
    CDADC picture(SIZE(400, 300));
    PaintPhotoLike(picture);
    CCylMirr defaults;
    SavePicture(AppliedEffect(defaults, picture, 1).filter, "cylmirr_default");
    mirror.m_RadiusPcent = 12.0;
    mirror.m_BorderPcent = 0.5;
    mirror.m_Center = CVec(-0.3, 0.2, 0.0);
    SavePicture(AppliedEffect(mirror, picture, 2).filter, "cylmirr_offcentre_2x");
}
