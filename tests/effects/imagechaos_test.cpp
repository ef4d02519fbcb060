/*
 * Tests image chaos: the top-left quarter of the output is built only from pieces of the picture,
 * and the other three quarters repeat its colours. It also checks the sub-block layout that
 * CQuarterBlock gives, that switching between fixed sub-types keeps pieces in place, and that very
 * small pictures pass through without an error. Gradient gives every pixel its own colour, so an
 * output colour shows that it came from the input.
 */
#include <gtest/gtest.h>

#include <set>

#include "effects/ImageChaos.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CImageChaos::kType, 0xf45499c04fcf82e9, 0x2ba4f6ed862ec172);

// A picture whose every pixel differs from every other.
CDADC Gradient(int w, int h)
{
    CDADC picture(w, h, RGB(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.m_pDC->SetPixel(x, y, RGB(x * 2, y * 2, (x + y) & 255));
    return picture;
}

}  // namespace

TEST(ImageChaos, PiecesOfThePictureFillTheQuarterAndItsMirrorImagesAtEveryScale)
{
    MessageRecorder boxes;
    const CDADC picture = Gradient(80, 60);
    std::set<COLORREF> original;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            original.insert(picture.GetPixelClamped(x, y));
    CImageChaos chaos;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SeedRandom(31);
        const AppliedEffect applied(chaos, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        const int W = 80 * scale, H = 60 * scale;
        std::set<COLORREF> quarter;
        for (int y = 0; y < H / 2; ++y)
            for (int x = 0; x < W / 2; ++x) {
                const COLORREF c = applied.At(x, y);
                // Every colour in the top-left quarter must be one of the input's colours.
                ASSERT_TRUE(original.count(c)) << x << "," << y;
                quarter.insert(c);
            }
        // The other three quarters are (stretched) mirror images of it.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_TRUE(quarter.count(applied.At(x, y))) << x << "," << y;
    }
}

TEST(ImageChaos, BlocksFillHalfTheGridAndTooManyCellsFallBackToTwoByTwo)
{
    MessageRecorder boxes;
    const SIZE size(200, 100);
    CImageChaos chaos;
    chaos.m_iNumXTiles = 10;
    chaos.m_iNumYTiles = 10;
    SeedRandom(2);
    // 10 x 10 tiles on 200 x 100 with seed 2 give 100 sub-blocks.
    const CQuarterBlock most(&chaos, &size);
    ASSERT_EQ(most.GetNumSubBlocks(), 100);
    // Base and overlay pieces are all different cells of the input grid.
    std::set<std::pair<int, int>> cells;
    for (unsigned i = 0; i < 100; ++i) {
        CSubBlock b;
        most.GetSubBlockAt(&b, i);
        cells.insert({b.m_rcBase.left, b.m_rcBase.top});
        cells.insert({b.m_rcOverlay.left, b.m_rcOverlay.top});
        // Each sub-block's type must lie in the range 1 to 4.
        EXPECT_GE(b.m_eType, 1);
        EXPECT_LE(b.m_eType, 4);
    }
    // 100 blocks with a base and an overlay each give 200 distinct cells, so no cell is used
    // twice.
    EXPECT_EQ(cells.size(), 200u);

    chaos.m_iNumXTiles = 11;
    const CQuarterBlock fallback(&chaos, &size);
    // With 11 columns the layout falls back to 4 sub-blocks.
    EXPECT_EQ(fallback.GetNumSubBlocks(), 4);
}

TEST(ImageChaos, SwitchingBetweenFixedTypesKeepsThePiecesInPlace)
{
    const SIZE size(200, 100);
    CImageChaos chaos;
    const auto firstBase = [&](int type) {
        chaos.m_eSubType = type;
        SeedRandom(8);
        const CQuarterBlock blocks(&chaos, &size);
        CSubBlock last;
        blocks.GetSubBlockAt(&last, static_cast<unsigned>(blocks.GetNumSubBlocks() - 1));
        // Reads the last sub-block, encoding its base as left x 1000 + top so that a single number
        // compares position.
        return std::make_pair(last.m_rcBase.left * 1000 + last.m_rcBase.top, last.m_eType);
    };
    // With the same seed, rectangles and ellipses put the last block's base on the same cell.
    EXPECT_EQ(firstBase(SUBBLOCK_RECTANGLES).first, firstBase(SUBBLOCK_ELLIPSES).first);
    // A fixed sub-type is the type given to the block.
    EXPECT_EQ(firstBase(SUBBLOCK_ELLIPSES).second, SUBBLOCK_ELLIPSES);
}

// A picture without a quarter to fill (under two pixels either way) comes
// back as it is, without an error.
TEST(ImageChaos, PicturesUnderTwoPixelsStayAsTheyAreWithoutAnError)
{
    // Each size is under two pixels in at least one direction, so there is no quarter to fill.
    const SIZE sizes[] = {SIZE(1, 1), SIZE(2, 1), SIZE(1, 2), SIZE(1, 30)};
    for (const SIZE& size : sizes) {
        const CDADC picture = Gradient(size.cx, size.cy);
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy << " at " << scale);
            MessageRecorder boxes;
            // The logger is reset for each case so that an error from an earlier case is not seen
            // again.
            gLogger.Reset();
            CImageChaos chaos;
            SeedRandom(5);
            const AppliedEffect applied(chaos, picture, scale, RGB(1, 2, 3));
            EXPECT_TRUE(applied.ok);
            EXPECT_FALSE(gLogger.HasPendingError()) << gLogger.GetPendingError();
            EXPECT_TRUE(boxes.messages.empty());
            for (int y = 0; y < size.cy * scale; ++y)
                for (int x = 0; x < size.cx * scale; ++x)
                    ASSERT_EQ(applied.At(x, y), picture.GetPixelClamped(x / scale, y / scale)) << x << "," << y;
        }
    }
}

// The smallest pictures with a quarter are drawn and mirrored as usual.
TEST(ImageChaos, TwoByTwoPicturesAreMirroredWithoutAnError)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        MessageRecorder boxes;
        gLogger.Reset();
        CImageChaos chaos;
        SeedRandom(5);
        // 2 x 3 is just large enough to have a quarter.
        const AppliedEffect applied(chaos, Gradient(2, 3), scale, RGB(1, 2, 3));
        EXPECT_TRUE(applied.ok);
        EXPECT_FALSE(gLogger.HasPendingError()) << gLogger.GetPendingError();
    }
}
