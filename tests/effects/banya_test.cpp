/*
 * Checks the Banya effect by comparing the raw bytes it renders. The Picture helper applies the
 * effect to a photo-like 80 x 60 input at a chosen scale and copies out the filter's bits. Each
 * test then changes one setting and compares those byte copies.
 */
#include <gtest/gtest.h>

#include "effects/Banya.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CBanya::kType, 0x540743269f466051, 0x38dc63b5ff687cf5);

std::vector<BYTE> Picture(CBanya& banya, const CDADC& input, int scale = 1)
{
    const AppliedEffect applied(banya, input, scale);
    EXPECT_TRUE(applied.ok);
    // Copies m_iImageSize bytes into a vector, so the picture stays usable after applied goes out
    // of scope.
    return std::vector<BYTE>(applied.filter.pBits, applied.filter.pBits + applied.filter.m_iImageSize);
}

}  // namespace

TEST(Banya, AnyShapeButTheCircleDrawsSquares)
{
    MessageRecorder boxes;
    CDADC input(SIZE(80, 60));
    PaintPhotoLike(input);
    CBanya banya;
    banya.m_eShape = 1;
    // Shape 1 sets the baseline: shape 3 must render the same bytes, and only shape 2, the circle,
    // differs.
    const auto squares = Picture(banya, input);
    banya.m_eShape = 3;
    EXPECT_EQ(Picture(banya, input), squares);
    banya.m_eShape = 2;
    EXPECT_NE(Picture(banya, input), squares);
}

TEST(Banya, GridCountsSetInCodeOutsideTheRangeDrawAsItsNearestEnd)
{
    MessageRecorder boxes;
    CDADC input(SIZE(80, 60));
    PaintPhotoLike(input);
    CBanya banya;
    // The test takes 10 as the lower end of the grid range. At scale 2, counts of 0 and -5 must
    // render the same bytes as 10.
    banya.m_ixGrids = 10;
    const auto fewest = Picture(banya, input, 2);
    for (int count : {0, -5}) {
        banya.m_ixGrids = count;
        EXPECT_EQ(Picture(banya, input, 2), fewest) << count;
    }
    // The out-of-range counts are clamped quietly, so no message box is recorded.
    EXPECT_TRUE(boxes.messages.empty());
}
