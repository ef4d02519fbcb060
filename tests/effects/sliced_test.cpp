// Sliced.
#include <gtest/gtest.h>

#include "effects/Sliced.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up; the bool is kept only so that the call runs before any test does.
const bool gPinned = PinReferencePicture(CSliced::kType, 0xd48755f43385b759, 0x59ddbdcef115d113);

class SlicedTest : public ::testing::Test {
protected:
    // Each test starts with the stop flag clear, on a photo-like 40 x 20 picture. Both background
    // colours are set to RGB(1, 2, 3), so any uncovered pixel can be recognised by that colour.
    SlicedTest()
    {
        bAbort = 0;
        PaintPhotoLike(picture);
        sliced.m_Bkg.m_Col1 = sliced.m_Bkg.m_Col2 = RGB(1, 2, 3);
    }
    MessageRecorder boxes;
    CDADC picture{SIZE(40, 20)};
    CSliced sliced;
};

}  // namespace

TEST_F(SlicedTest, NoShiftLeavesThePicture)
{
    sliced.m_Amplitude = 0.0;
    // With zero amplitude every wave type must return the picture unchanged; the wave is streamed
    // so a failure names its type.
    for (int wave : {SLICE_RANDOM, SLICE_LINEAR, SLICE_CURVED}) {
        sliced.m_eWaveType = wave;
        const AppliedEffect applied(sliced, picture);
        ASSERT_TRUE(applied.ok);
        EXPECT_TRUE(SamePixels(applied.filter, picture)) << wave;
    }
}

TEST_F(SlicedTest, StripsMoveByTheirShiftOverTheBackground)
{
    // Four strips 10 wide (11 with the overlap); a linear slope of 0.5.
    sliced.m_iNumSlices = 4;
    sliced.m_eWaveType = SLICE_LINEAR;
    sliced.m_Amplitude = 0.5;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sliced.GetShift(i, 4, 20), TruncToInt(20 * (i + 0.5) / 4 * 0.5));
    // At scale 2 the output is twice the size, so output coordinates are doubled while source
    // pixels are still read at scale 1.
    for (int scale : {1, 2}) {
        const AppliedEffect applied(sliced, picture, scale);
        ASSERT_TRUE(applied.ok);
        // Strip 2 (x 20..29) moves down 6: the background above it.
        EXPECT_EQ(applied.At(25 * scale, 5 * scale), RGB(1, 2, 3));
        EXPECT_EQ(applied.At(25 * scale, 10 * scale), picture.GetPixelClamped(25, 4));
        // Strip 0 moves down by 1, so output row 10 shows source row 9.
        EXPECT_EQ(applied.At(5 * scale, 10 * scale), picture.GetPixelClamped(5, 9));
    }
    // A negative size moves the strips up.
    sliced.m_Amplitude = -0.5;
    const AppliedEffect up(sliced, picture, 1);
    EXPECT_EQ(up.At(25, 2), picture.GetPixelClamped(25, 8));
    EXPECT_EQ(up.At(25, 17), RGB(1, 2, 3));
}

TEST_F(SlicedTest, TheRandomWaveDrawsOneNumberPerStrip)
{
    sliced.m_iNumSlices = 5;
    sliced.m_eWaveType = SLICE_RANDOM;
    SeedRandom(31);
    int shifts[5];
    for (int& shift : shifts)
        shift = TruncToInt(RandomReal(-20 * 0.25 / 2, 20 * 0.25 / 2));
    // This records where the generator stands after five draws. After reseeding, five GetShift
    // calls must leave it at the same point, so each strip draws exactly one number.
    const int next = NextRandom();
    SeedRandom(31);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sliced.GetShift(i, 5, 20), shifts[i]);
    EXPECT_EQ(NextRandom(), next);
}

TEST_F(SlicedTest, StripCountsOutsideTheRangeAreHeldToIt)
{
    // This edits the written text so the strip-count line reads 0. The search string is the
    // written default line, and 16 is its length. Reading holds the count to its lower bound of 2.
    ReadSettings(sliced, SettingsText(sliced).replace(SettingsText(sliced).find("m_iNumSlices=201"),
                                                      16, "m_iNumSlices=0"));
    EXPECT_EQ(sliced.m_iNumSlices, 2);
    // Set in code: no division by zero, and as many strips as columns or
    // more give strips one pixel wide.
    for (int n : {0, -3, 400}) {
        sliced.m_iNumSlices = n;
        EXPECT_TRUE(AppliedEffect(sliced, picture).ok) << n;
    }
}
