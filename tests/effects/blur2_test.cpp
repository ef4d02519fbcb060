// Transparent Split.
#include <gtest/gtest.h>

#include "effects/Blur2.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CBlur2::kType, 0x6faa0b27e3645dde, 0x4bd8f2393f56662f);

// A colour per row only, so a copy's sideways drift does not show.
COLORREF RowColour(int y) { return RGB(y * 6, 200 - y * 4, 17 + y); }

// Paints one 1-pixel-high strip per row. Because the colour depends only on y, any pixel in row r
// reads RowColour(r) whatever its column.
CDADC HorizontalStripes(SIZE size)
{
    CDADC picture(size);
    for (int y = 0; y < size.cy; ++y)
        picture.m_pDC->FillSolidRect(0, y, size.cx, 1, RowColour(y));
    return picture;
}

// Takes the per-channel average and truncates the integer division. For example, red channels of 5
// and 8 give 6.
COLORREF Mean(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

class SplitTest : public ::testing::Test {
protected:
    // Clears the global abort flag before each test so no render stops early.
    SplitTest() { bAbort = 0; }
    MessageRecorder boxes;
    CBlur2 split;
};

}  // namespace

TEST_F(SplitTest, NearTheBordersOnlyTheCopiesInsideCount)
{
    // Diagonal 50: two copies 5 rows down and 5 rows up.
    const CDADC picture = HorizontalStripes(SIZE(30, 40));
    split.m_RadiusPcent = 10.0;
    split.m_iNumSplits = 2;
    const AppliedEffect applied(split, picture);
    ASSERT_TRUE(applied.ok);
    // Row 20 averages its copies from rows 25 and 15, since both lie inside the 40 rows.
    EXPECT_EQ(applied.At(15, 20), Mean(RowColour(25), RowColour(15)));
    // From row 2, the copy 5 rows up would come from row -3, outside the picture. Only row 7
    // counts, with no averaging.
    EXPECT_EQ(applied.At(15, 2), RowColour(7));
    // Row 37 is the mirror case: row 42 is past the bottom row 39, so only row 32 counts.
    EXPECT_EQ(applied.At(15, 37), RowColour(32));
    // The corner pixel has only its row-5 copy inside the picture.
    EXPECT_EQ(applied.At(0, 0), RowColour(5));
}

TEST_F(SplitTest, WithNoCopyInsideThePictureThePixelIsBlack)
{
    // Copies 10 rows up and down from a picture 3 rows high.
    const CDADC picture = HorizontalStripes(SIZE(40, 3));
    // The 40 x 3 picture has a diagonal of about 40, so 25 percent shifts the copies about 10
    // rows, far outside 3 rows.
    split.m_RadiusPcent = 25.0;
    split.m_iNumSplits = 2;
    const AppliedEffect applied(split, picture);
    ASSERT_TRUE(applied.ok);
    for (int x : {0, 20, 39})
        EXPECT_EQ(applied.At(x, 1), RGB(0, 0, 0));
}

TEST_F(SplitTest, AShiftOfNothingLeavesThePicture)
{
    CDADC picture(SIZE(20, 15));
    PaintPhotoLike(picture);
    // The picture is 20 x 15 with a diagonal of 25. The test expects seven copies shifted by under
    // a pixel to reproduce every pixel exactly.
    split.m_RadiusPcent = 0.5;  // 0.125 pixels
    split.m_iNumSplits = 7;
    const AppliedEffect applied(split, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_TRUE(SamePixels(applied.filter, picture));
}
