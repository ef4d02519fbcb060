/*
 * Tests the striations effect in two ways. DrawStriations alone draws white scratches on a mask,
 * and a full render shows the picture only along the scratches, with the background design colour
 * everywhere else. Reseeding the shared random source before each draw makes the scratch positions
 * repeatable.
 */
#include <gtest/gtest.h>

#include "effects/Striations.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CStriations::kType, 0x68d176e7e3145175, 0xd4e4da21c28c3d53);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class StriationsTest : public ::testing::Test {
protected:
    StriationsTest() { bAbort = 0; }
    MessageRecorder boxes;
    CStriations stria;
};

}  // namespace

TEST_F(StriationsTest, WithoutVariationEveryScratchIsTwiceTheHalfLengthAlongTheAngle)
{
    stria.m_iNumLines = 1;
    stria.m_AngleVar = 0.0;
    stria.m_LengthVar = 0.0;
    for (double degs : {0.0, 90.0}) {
        SCOPED_TRACE(degs);
        stria.m_DegsAngle = degs;
        CDADC mask(100, 100, RGB(9, 9, 9));
        SeedRandom(21);
        stria.DrawStriations(mask.m_pDC, mask.GetSize(), 20.0, 1);
        // Reseeding with the same value replays the draws, so the first two values, y then x, give
        // the centre that the single scratch was drawn about.
        SeedRandom(21);
        const int y = TruncToInt(RandomReal(0.0, 99.0));
        const int x = TruncToInt(RandomReal(0.0, 99.0));
        EXPECT_EQ(mask.GetPixelClamped(x, y), kWhite);
        if (degs == 0.0) {
            // With no variation, a scratch of half-length 20 at 0 degrees still reaches 15 pixels
            // either way along x. Three pixels across it the mask is black, so the (9, 9, 9) fill
            // does not remain there.
            EXPECT_EQ(mask.GetPixelClamped(x + 15, y), kWhite);
            EXPECT_EQ(mask.GetPixelClamped(x - 15, y), kWhite);
            EXPECT_EQ(mask.GetPixelClamped(x, y + 3), kBlack);
        } else {
            EXPECT_EQ(mask.GetPixelClamped(x, y + 15), kWhite);
            EXPECT_EQ(mask.GetPixelClamped(x, y - 15), kWhite);
            EXPECT_EQ(mask.GetPixelClamped(x + 3, y), kBlack);
        }
    }
}

TEST_F(StriationsTest, ThePictureShowsOnlyAlongTheScratches)
{
    constexpr COLORREF kPicture = RGB(200, 30, 30);
    constexpr COLORREF kDesign = RGB(20, 40, 180);
    stria.m_Bkg.m_Col1 = kDesign;
    stria.m_iNumLines = 100;
    stria.m_LengthPcent = 5.0;
    const CDADC picture(120, 80, kPicture);
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        SeedRandom(5);
        const AppliedEffect applied(stria, picture, s);
        ASSERT_TRUE(applied.ok);
        int shown = 0, covered = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = 0; x < applied.filter.Width(); ++x) {
                const COLORREF c = applied.At(x, y);
                ASSERT_TRUE(c == kPicture || c == kDesign) << x << "," << y;
                (c == kPicture ? shown : covered)++;
            }
        // Worked: at scale 1 the 100 scratches must show more than 500 pixels, five each on
        // average, scaled by s squared; the design must still cover more than the picture shows.
        EXPECT_GT(shown, 100 * 10 * s * s / 2);
        EXPECT_GT(covered, shown);
    }
    EXPECT_TRUE(boxes.messages.empty());
}
