// Segmented Image: every region filled with its own mean colour, the dark
// regions over the light ones.
#include <gtest/gtest.h>

#include "effects/Segmented.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Runs during static initialisation, like the other effect tests, with this effect's type and two
// 64-bit values.
const bool gPinned = PinReferencePicture(CSegmented::kType, 0x43e6f80145c3992b, 0xfc547e8e705bf38c);

class SegmentedTest : public ::testing::Test {
protected:
    // bAbort is cleared both on construction and on destruction, so a stop a test sets never
    // reaches the next one.
    SegmentedTest() { bAbort = 0; }
    ~SegmentedTest() override
    {
        bAbort = 0;
        // Every force field from the pool must have been returned when each test ends.
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(SegmentedTest, ARegionTakesTheMeanOfItsColoursAndTheDarkCoversTheRest)
{
    // One light region of two greys on black.
    CDADC picture(40, 20, RGB(0, 0, 0));
    // Two 10 x 10 squares side by side, white (255) and light grey (235). They form one light
    // region covering x 5 to 24.
    picture.m_pDC->FillSolidRect(RECT{5, 5, 15, 15}, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(RECT{15, 5, 25, 15}, RGB(235, 235, 235));
    CSegmented segmented;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(segmented, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 20 * scale; ++y)
            for (int x = 0; x < 40 * scale; ++x) {
                const bool inside = x >= 5 * scale && x < 25 * scale && y >= 5 * scale && y < 15 * scale;
                // Each side covers 100 of the region's 200 pixels, so the mean per channel is (255
                // + 235) / 2 = 245. Everything else forms one black region whose mean is black,
                // and the test requires it exactly.
                ASSERT_EQ(applied.At(x, y), inside ? RGB(245, 245, 245) : RGB(0, 0, 0)) << x << "," << y;
            }
    }
}

TEST_F(SegmentedTest, CornersDoNotJoinRegionsAndUncoveredPixelsKeepTheDesign)
{
    // Two squares meeting at a corner, on mid-grey that neither pass takes.
    CDADC picture(30, 30, RGB(128, 128, 128));
    // The black square covers 0 to 4, the white one 5 to 9, and the cream one 10 to 14, so
    // neighbouring squares touch only diagonally.
    picture.m_pDC->FillSolidRect(RECT{0, 0, 5, 5}, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{5, 5, 10, 10}, RGB(255, 255, 255));
    picture.m_pDC->FillSolidRect(RECT{10, 10, 15, 15}, RGB(250, 250, 225));
    CSegmented segmented;
    // A flat background in an odd colour, so pixels that no region covers can be told apart from
    // region fills.
    segmented.m_Bkg.m_Geom = CBkg::kFlat;
    segmented.m_Bkg.m_Col1 = RGB(1, 2, 3);
    const AppliedEffect applied(segmented, picture, 1);
    ASSERT_TRUE(applied.ok);
    // The white and cream squares keep their own colours instead of a shared mean, so diagonal
    // contact did not merge them into one region.
    EXPECT_EQ(applied.At(7, 7), RGB(255, 255, 255));
    EXPECT_EQ(applied.At(12, 12), RGB(250, 250, 225));
    EXPECT_EQ(applied.At(2, 2), RGB(0, 0, 0));
    // The mid-grey surround belongs to neither pass and shows the background colour.
    EXPECT_EQ(applied.At(25, 25), RGB(1, 2, 3));
}
