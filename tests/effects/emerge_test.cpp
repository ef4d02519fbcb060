// Emergence: which pixels emerge from the design, and the threshold's
// lower bound.
#include <gtest/gtest.h>

#include "effects/Emerge.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CEmerge::kType, 0x75f5745f1781049c, 0x1cc92a8d521a6977);

class EmergeTest : public ::testing::Test {
protected:
    EmergeTest() { bAbort = 0; }
    ~EmergeTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kDesign = RGB(20, 40, 60);

}  // namespace

TEST_F(EmergeTest, TheBrightToneEmergesWhateverThePercentage)
{
    // Two tones, each over 5 % of the pixels: the threshold lies between.
    CDADC picture(30, 20, RGB(30, 30, 30));
    picture.m_pDC->FillSolidRect(RECT{0, 0, 30, 8}, RGB(200, 180, 220));
    for (double percent : {0.5, 50.0, 99.5}) {
        CEmerge emerge;
        emerge.m_Pcent = percent;
        emerge.m_Bkg.m_Col1 = kDesign;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << percent << " at " << scale);
            const AppliedEffect applied(emerge, picture, scale);
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 20 * scale; ++y)
                for (int x = 0; x < 30 * scale; ++x)
                    ASSERT_EQ(applied.At(x, y), y < 8 * scale ? RGB(200, 180, 220) : kDesign) << x << "," << y;
        }
    }
}

TEST_F(EmergeTest, AFlatPictureLeavesTheWholeDesign)
{
    // Its intensity is 0 everywhere; a threshold of 0 would let all of it
    // through.
    CEmerge emerge;
    emerge.m_Bkg.m_Col1 = kDesign;
    const AppliedEffect applied(emerge, CDADC(12, 9, RGB(250, 250, 250)), 1);
    ASSERT_TRUE(applied.ok);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(applied.At(x, y), kDesign);
}
