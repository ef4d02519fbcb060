/*
 * Checks the drips effect on pictures whose rows each have their own colour, so a pixel's colour
 * shows which row it came from. The drop tests replay the draws for each drop's x and top, then
 * check its fill and outline at 1x and 2x against a flat green background. Another test scatters
 * many drops over a two-colour picture to find any colour from outside it. The last one checks the
 * order and values of the default settings text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/Drips.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CDrips::kType, 0xbee946803b88cb11, 0x1a76ca53e74a02f1);

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Every row its own colour: red rising downwards, blue falling.
COLORREF RowColor(int y) { return RGB(4 * y, 0, 255 - 4 * y); }
CDADC RowPicture(int width, int height)
{
    CDADC picture(width, height, kBlack);
    for (int y = 0; y < height; ++y)
        picture.m_pDC->FillSolidRect(0, y, width, 1, RowColor(y));
    return picture;
}

class DripsTest : public ::testing::Test {
protected:
    DripsTest()
    {
        bAbort = 0;
        drips.m_Bkg.m_Geom = CBkg::kFlat;
        drips.m_Bkg.m_Col1 = RGB(0, 255, 0);
        drips.m_iNumDrips = 1;
        drips.m_DripLengthPcent = 30.0;  // 16 pixels on 40 x 40
        drips.m_DripWidthPcent = 15.0;   // 8
    }
    MessageRecorder boxes;
    CDrips drips;
};

}  // namespace

TEST_F(DripsTest, ADropHangsFromItsPlaceOutlinedInTheTopColourFilledInTheBottomOne)
{
    const CDADC picture = RowPicture(40, 40);
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SeedRandom(seed);
        const int x = RandomInt(0, 39);
        // The top can lie up to 20 rows above the picture.
        const int t = RandomInt(-20, 39);
        const int b = t + 16;
        // The outline takes the top row's colour clamped into the picture. A top of -5 takes row
        // 0.
        const COLORREF outline = RowColor(std::max(t, 0));
        // The fill takes the bottom row's colour clamped to the last row. A top of 30 gives a
        // bottom of 46, which takes row 39.
        const COLORREF fill = RowColor(std::min(b, 39));
        for (int scale : {1, 2}) {
            for (double line : {0.0, 0.01, 2.0}) {  // 0.01 % rounds to no pixel
                SCOPED_TRACE(testing::Message() << "seed " << seed << " scale " << scale << " line " << line);
                drips.m_LineWidthPcent = line;
                SeedRandom(seed);
                const AppliedEffect applied(drips, picture, scale);
                ASSERT_TRUE(applied.ok);
                // d is half the width of 8 pixels, scaled, so it is 4 at 1x and 8 at 2x.
                const int X = x * scale, B = b * scale, d = 8 * scale / 2;
                // Inside the diamond, a little above its lower tip.
                if (B - 2 * scale >= 0 && B - 2 * scale < 40 * scale) {
                    EXPECT_EQ(applied.At(X, B - 2 * scale), fill);
                }
                // The diamond's left corner lies on the outline, one pixel
                // wide at any scale, or on no outline at all.
                if (B - d >= 0 && B - d < 40 * scale && X - d >= 0) {
                    // Only the 2 percent line width draws an outline; 0 and 0.01 percent leave the
                    // corner some other colour.
                    if (line > 1.0) {
                        EXPECT_EQ(applied.At(X - d, B - d), outline);
                    } else {
                        EXPECT_NE(applied.At(X - d, B - d), outline);
                    }
                }
            }
        }
    }
}

TEST_F(DripsTest, DropsBelowThePictureTakeTheLastRowAndNoColourComesFromOutside)
{
    CDADC picture(40, 40, RGB(255, 0, 0));
    // Only the last row is blue, so blue anywhere else must come from a drop that copied that row.
    picture.m_pDC->FillSolidRect(0, 39, 40, 1, RGB(0, 0, 255));
    drips.m_iNumDrips = 300;
    drips.m_LineWidthPcent = 0.0;
    const AppliedEffect applied(drips, picture, 1);
    ASSERT_TRUE(applied.ok);
    int blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const COLORREF c = applied.At(x, y);
            // Red, blue and the green background are the only colours allowed.
            ASSERT_TRUE(c == RGB(255, 0, 0) || c == RGB(0, 0, 255) || c == RGB(0, 255, 0)) << x << "," << y;
            blue += c == RGB(0, 0, 255);
        }
    // More than the 40 blue pixels of the row itself shows that drops took the last row.
    EXPECT_GT(blue, 40);
}

TEST_F(DripsTest, SettingsLinesFollowTheBackground)
{
    CDrips fresh;
    const std::string text = SettingsText(fresh);
    // The settings text starts with the background lines and ends with the drip fields at their
    // defaults.
    EXPECT_EQ(text.find("BKG_Geom"), 0u);
    EXPECT_TRUE(text.ends_with("m_iNumDrips=1250\nm_LineWidthPcent=          1.000000000000\n"
                               "m_DripWidthPcent=          7.525000000000\nm_DripLengthPcent=         15.500000000000\n"))
        << text;
}
