// Duzevirad.
#include <gtest/gtest.h>

#include "effects/Rorsch.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Runs once at program start, before any test.
const bool gPinned = PinReferencePicture(CRorsch::kType, 0x95f8a1fb17a7d522, 0xf4b794bcab179b3f);

class RorschTest : public ::testing::Test {
protected:
    RorschTest()
    {
        bAbort = 0;
        PaintPhotoLike(picture);
    }
    // The destructor checks only the force-field pool, and does not clear bAbort.
    ~RorschTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CDADC picture{SIZE(40, 24)};
    CRorsch blot;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

TEST_F(RorschTest, TheBlotIsSymmetricAndInkOnPaper)
{
    for (int side : {CRorsch::kLeft, CRorsch::kRight}) {
        blot.m_iSide = side;
        const AppliedEffect applied(blot, picture, 1);
        ASSERT_TRUE(applied.ok);
        int asymmetric = 0;
        int inked = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 18; ++x) {
                // Column x is compared with its mirror 39 - x over the left 18 columns, so the
                // four middle columns 18 to 21 are never compared.
                asymmetric += applied.At(x, y) != applied.At(39 - x, y);
                EXPECT_TRUE(applied.At(x, y) == kWhite || applied.At(x, y) == RGB(0, 0, 0));
                inked += applied.At(x, y) == RGB(0, 0, 0);
            }
        // The mirror copy is stretched by the overlap: nearly symmetric.
        EXPECT_LT(asymmetric, 18 * 24 / 10) << side;
        // Some ink but not all: the threshold splits the picture rather than inking or clearing it
        // entirely.
        EXPECT_GT(inked, 0);
        EXPECT_LT(inked, 18 * 24);
    }
}

TEST_F(RorschTest, TheRightSideNeverInksItsOuterColumn)
{
    // A bright picture with one dark corner: nearly all of it above the level.
    CDADC bright(12, 6, RGB(250, 250, 250));
    // At 2x the 12 x 6 picture becomes 24 x 12, with the black corner covering 6 x 6 output
    // pixels.
    bright.m_pDC->FillSolidRect(0, 0, 3, 3, RGB(0, 0, 0));
    blot.m_iSide = CRorsch::kRight;
    const AppliedEffect applied(blot, bright, 2);
    ASSERT_TRUE(applied.ok);
    for (int y = 0; y < 12; ++y) {
        // Both outer columns, 0 and 23, stay white on every row, while the black at (18, 10) shows
        // that ink appears on the right side.
        EXPECT_EQ(applied.At(23, y), kWhite);
        EXPECT_EQ(applied.At(0, y), kWhite);
    }
    EXPECT_EQ(applied.At(18, 10), RGB(0, 0, 0));
}

TEST_F(RorschTest, APictureOnePixelWideHasNoHalfToInk)
{
    // At 2x the picture is 2 x 18; the bottom-right pixel (1, 17) stays white for both sides.
    CDADC thin(SIZE(1, 9));
    PaintPhotoLike(thin);
    for (int side : {CRorsch::kLeft, CRorsch::kRight}) {
        blot.m_iSide = side;
        const AppliedEffect applied(blot, thin, 2);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(1, 17), kWhite);
    }
}
