#include <gtest/gtest.h>

#include "effects/Embroid.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CEmbroid::kType, 0x02556a412dc07588, 0xd9fb0b274f7ff883);

}  // namespace

TEST(Embroidery, TheBorderRingAlternatesWhateverThePicture)
{
    MessageRecorder boxes;
    CEmbroid embroid;
    embroid.m_bBordered = true;
    embroid.m_iAge = 0;         // no jitter, no missing threads
    embroid.m_iNumXTiles = 50;  // 10-pixel tiles; grid points at 5, 15, 25 ...
    // Black with one white pixel: no stitch inside the border.
    CDADC picture(500, 250, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(0, 0, RGB(255, 255, 255));
    const AppliedEffect applied(embroid, picture, 1);
    ASSERT_TRUE(applied.ok);
    const COLORREF stitch = ScaleColor(embroid.m_colFore, 0.86);
    const COLORREF cloth = embroid.m_Bkg.m_Col1;
    // Top row: cells 0, 2, 4 ... stitched.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(applied.At(10 * c + 8, 8), c % 2 == 0 ? stitch : cloth) << c;
    // Left column: rows 0, 2 ... stitched, 1, 3 ... empty.
    EXPECT_EQ(applied.At(8, 28), stitch);
    EXPECT_EQ(applied.At(8, 18), cloth);
    // Inside: empty cells, crossed only by the threads of their edges.
    EXPECT_EQ(applied.At(108, 108), cloth);
    EXPECT_EQ(applied.At(108, 105), embroid.m_colFore);
}

TEST(Embroidery, ThreadsGoMissingOnlyAboveHalfAge)
{
    MessageRecorder boxes;
    CEmbroid embroid;
    embroid.m_iNumXTiles = 50;
    CDADC picture(500, 250, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(0, 0, RGB(255, 255, 255));
    auto threadPixels = [&](int age) {
        embroid.m_iAge = age;
        const AppliedEffect applied(embroid, picture, 1);
        int n = 0;
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 500; ++x)
                n += applied.At(x, y) == embroid.m_colFore;
        return n;
    };
    const int young = threadPixels(0);
    EXPECT_NEAR(threadPixels(50), young, young / 100) << "jitter moves threads but drops none";
    EXPECT_LT(threadPixels(100), young * 97 / 100);
}
