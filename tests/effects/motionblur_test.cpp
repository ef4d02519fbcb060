// Motion Blur.
#include <gtest/gtest.h>

#include "effects/MotionBlur.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// The result is held in a namespace-scope constant, so the call runs during static initialisation,
// before any test in this file.
const bool gPinned = PinReferencePicture(CMotionBlur::kType, 0x4a77b9bc2500bb2c, 0x883b74559a17aeef);

class MotionBlurTest : public ::testing::Test {
protected:
    // bAbort is a global rather than a member, so each fixture clears it before the effect runs; a
    // value left over from another test would otherwise carry into this one.
    MotionBlurTest() { bAbort = 0; }
    MessageRecorder boxes;
    CMotionBlur blur;
};

// The trail read point by point: k = 0, 4, 8 ... below L (the pixel itself
// at least), points outside skipped.
COLORREF TrailMean(const CDADC& picture, int x, int y, int L, POINT d)
{
    unsigned r = 0, g = 0, b = 0, count = 0;
    // The loop steps by 4 along the direction while k < L, so L = 9 reads k = 0, 4, 8 and L = 8
    // reads k = 0, 4; with L = 0 the k == 0 test still gives one pass.
    for (int k = 0; k < L || k == 0; k += 4) {
        const int px = x + k * d.x;
        const int py = y + k * d.y;
        // Only later points can leave the picture, because k = 0 lands on (x, y), which the
        // callers keep inside; count is therefore at least 1 before the division below.
        if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height())
            continue;
        const COLORREF c = picture.GetPixelClamped(px, py);
        r += GetRValue(c);
        g += GetGValue(c);
        b += GetBValue(c);
        ++count;
    }
    // Integer division truncates each channel, so red values 10 and 13 give 11, and the effect
    // must round the same way for the test to pass.
    return RGB(r / count, g / count, b / count);
}

}  // namespace

TEST_F(MotionBlurTest, EveryPixelIsTheMeanOfItsTrail)
{
    CDADC picture(SIZE(37, 29));  // diagonal 47
    PaintPhotoLike(picture);
    for (int dir = 0; dir <= 9; ++dir)
        for (double speed : {0.5, 10.0, 30.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << "direction " << dir << " speed " << speed);
            blur.m_eDir = dir;
            blur.m_Speed = speed;
            // Speed is a percentage of the diagonal, so 100 spans the whole 47 pixels and 0.5
            // gives well under one pixel.
            const int L = PercentOfDiagonalInt(speed, picture.GetSize());
            const AppliedEffect applied(blur, picture);
            ASSERT_TRUE(applied.ok);
            int wrong = 0;
            for (int y = 0; y < 29; ++y)
                for (int x = 0; x < 37; ++x)
                    wrong += applied.At(x, y) != TrailMean(picture, x, y, L, CMotionBlur::GetDirection(dir));
            EXPECT_EQ(wrong, 0);
        }
}

TEST_F(MotionBlurTest, ATrailShorterThanAPixelLeavesThePicture)
{
    // Diagonal 5: L = 0 reads no point at all; the pixel itself is kept
    // instead of black.
    CDADC picture(SIZE(4, 3));
    PaintPhotoLike(picture);
    blur.m_Speed = 10.0;
    for (int dir : {1, 4, 0}) {
        blur.m_eDir = dir;
        // The last argument doubles the output, so each source pixel covers a 2 x 2 block: output
        // (5, 3) must equal source (2, 1).
        const AppliedEffect applied(blur, picture, 2);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(applied.At(x, y), picture.GetPixelClamped(x / 2, y / 2));
    }
}
