#include <gtest/gtest.h>

#include <cmath>

#include "effects/Bevel.h"
#include "imaging/ColorHelpers.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CBevel::kType, 0x82aaaccbd63be390, 0x51cfe3e053d43bf7);

// 40 x 30 has a diagonal of 50: a 20 percent band is 10 pixels wide.
const SIZE kSize(40, 30);

CDADC PhotoLike(SIZE size)
{
    CDADC picture(size);
    PaintPhotoLike(picture);
    return picture;
}

// The lit colour of a band pixel under the side normal (nx, ny), straight
// from the light's definition: the light at the distance from the centre in
// the direction of the angle, each pixel seen half a picture further on.
COLORREF LitPixel(const CBevel& bevel, const CDADC& input, int x, int y, double nx, double ny)
{
    const int w = input.Width(), h = input.Height();
    const double distance = PercentOfDiagonal(bevel.m_Distance, input.GetSize());
    const double angle = DegToRad(bevel.m_DegsAngle);
    double dx = w + std::cos(angle) * distance - (x + w / 2);
    double dy = h - std::sin(angle) * distance - (y + h / 2);
    const double length = std::sqrt(dx * dx + dy * dy);
    dx /= length;
    dy /= length;
    const double k = (nx * dx + ny * dy + 2.0) * bevel.m_Intensity / 3.0;
    return MixColors(k, bevel.m_colBevel, input.GetPixelClamped(x, y));
}

class BevelTest : public ::testing::Test {
protected:
    BevelTest()
    {
        bAbort = 0;
        bevel.m_BevelPcent = 20.0;
        bevel.m_DegsAngle = 30.0;
        bevel.m_Intensity = 0.8;
        bevel.m_Distance = 60.0;
        bevel.m_colBevel = RGB(255, 240, 200);
    }
    MessageRecorder boxes;
    CBevel bevel;
};

}  // namespace

TEST_F(BevelTest, EachBandTakesItsSideNormalAndTheCornersSplitAlongTheDiagonals)
{
    const CDADC picture = PhotoLike(kSize);
    const AppliedEffect applied(bevel, picture, 1);
    ASSERT_TRUE(applied.ok);
    struct Case {
        int x, y;
        double nx, ny;  // (0, 0): not in a band, the picture stays
    };
    // Outward normals, y downwards as the pixels count.
    const Case cases[] = {
        {3, 1, 0, -1},     // left band, nearer the top edge: the top
        {3, 3, -1, 0},     // on the diagonal: the side
        {3, 27, -1, 0},    // h - y = 3 is not below x
        {3, 28, 0, 1},     // nearer the bottom edge: the bottom
        {9, 15, -1, 0},    // last column of the left band
        {10, 15, 0, 0},    // first column inside
        {30, 15, 0, 0},    // x = w - b is still inside
        {31, 15, 1, 0},    // first column of the right band
        {35, 4, 0, -1},    // right band, e = 5: rows above 5 take the top
        {35, 5, 1, 0},
        {35, 25, 1, 0},    // h - y = 5 is not below e = 5
        {35, 26, 0, 1},
        {20, 9, 0, -1},    // top band
        {20, 10, 0, 0},
        {20, 20, 0, 0},    // y = h - b is still inside
        {20, 21, 0, 1},    // bottom band
        {12, 29, 0, 1},    // the bottom band between the side bands is always the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const COLORREF expected = c.nx == 0 && c.ny == 0 ? picture.GetPixelClamped(c.x, c.y)
                                                         : LitPixel(bevel, picture, c.x, c.y, c.nx, c.ny);
        EXPECT_EQ(applied.At(c.x, c.y), expected);
    }
}

TEST_F(BevelTest, ASideFacingTheLightTakesTheFullIntensityAndOneFacingAwayAThird)
{
    // The light on the centre's row or column: there it lies exactly along
    // the normals of the sides the centre lines cross.
    bevel.m_Intensity = 0.9;
    bevel.m_colBevel = RGB(255, 255, 255);
    const CDADC black(kSize.cx, kSize.cy, RGB(0, 0, 0));
    constexpr BYTE kFull = 229;   // 0.9 of white
    constexpr BYTE kThird = 76;   // 0.3 of white
    struct Case {
        double degrees;
        POINT facing, away;
    };
    for (const Case& c : {Case{0, {39, 15}, {0, 15}}, Case{90, {20, 0}, {20, 29}}, Case{180, {0, 15}, {39, 15}},
                          Case{-90, {20, 29}, {20, 0}}}) {
        SCOPED_TRACE(c.degrees);
        bevel.m_DegsAngle = c.degrees;
        const AppliedEffect applied(bevel, black, 1);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(c.facing.x, c.facing.y), RGB(kFull, kFull, kFull));
        EXPECT_EQ(applied.At(c.away.x, c.away.y), RGB(kThird, kThird, kThird));
        EXPECT_EQ(applied.At(20, 15), RGB(0, 0, 0));
    }
}

TEST_F(BevelTest, AtTwiceTheSizeEveryPixelIsATwoByTwoBlock)
{
    const CDADC picture = PhotoLike(kSize);
    const AppliedEffect single(bevel, picture, 1);
    const AppliedEffect twice(bevel, picture, 2);
    ASSERT_TRUE(twice.ok);
    int differences = 0;
    for (int y = 0; y < 2 * kSize.cy; ++y)
        for (int x = 0; x < 2 * kSize.cx; ++x)
            differences += twice.At(x, y) != single.At(x / 2, y / 2);
    EXPECT_EQ(differences, 0);
}

TEST_F(BevelTest, PhotoLikePictureToLookAt)
{
    if (!std::getenv("VARIST_SCREENSHOTS"))
        GTEST_SKIP() << "set VARIST_SCREENSHOTS to a folder to keep the picture";
    const CDADC picture = PhotoLike(SIZE(400, 300));
    CBevel defaults;
    SavePicture(AppliedEffect(defaults, picture, 1).filter, "bevel_default");
    SavePicture(AppliedEffect(bevel, picture, 1).filter, "bevel");
}
