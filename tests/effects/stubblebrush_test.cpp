#include <gtest/gtest.h>

#include "effects/StubbleBrush.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CStubbleBrush::kType, 0xc6f74dcaba975fbf, 0x8a6b3c2b5249d17b);

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Painted pixels of a dab at (10, 10) on a white 21 x 21 canvas.
int PaintedPixels(int brushType, int D, int solidity)
{
    CStubbleBrush brush;
    brush.m_eBrushType = brushType;
    brush.m_iSolidity = solidity;
    CDADC canvas(21, 21, kWhite);
    SeedRandom(5);
    brush.Dab(canvas, 1, 10, 10, D, RGB(0, 0, 0));
    int painted = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            painted += (canvas.GetPixelClamped(x, y) & 0xFFFFFF) != kWhite;
    return painted;
}

}  // namespace

// Below 2 pixels the radius is 0: a round tip paints at most its centre and
// a square tip nothing; a solidity of 90 still leaves some pixels unpainted.
TEST(StubbleBrushTest, TipsPaintTheirShareOfTheirArea)
{
    EXPECT_LE(PaintedPixels(CStubbleBrush::kRoundTip, 1, 90), 1);
    EXPECT_EQ(PaintedPixels(CStubbleBrush::kSquareTip, 1, 90), 0);
    // A 12-pixel square tip covers 144 pixels; with solidity 90 about 90 %.
    const int square = PaintedPixels(CStubbleBrush::kSquareTip, 12, 90);
    EXPECT_GT(square, 110);
    EXPECT_LT(square, 144);
    const int round = PaintedPixels(CStubbleBrush::kRoundTip, 12, 90);
    EXPECT_GT(round, 80);
    EXPECT_LT(round, 13 * 13);
}

// Dabs near the border are clipped to the canvas, at any scale.
TEST(StubbleBrushTest, DabsAtTheBorderAreClipped)
{
    for (const int scale : {1, 2}) {
        CStubbleBrush brush;
        brush.m_iSolidity = 90;
        CDADC canvas(8 * scale, 8 * scale, kWhite);
        SeedRandom(9);
        for (const POINT p : {POINT(0, 0), POINT(7, 7), POINT(0, 7), POINT(7, 0)})
            brush.Dab(canvas, scale, p.x, p.y, 10, RGB(0, 0, 0));
        EXPECT_NE(canvas.GetPixelClamped(0, 0) & 0xFFFFFF, kWhite);
    }
}

// "Random" is never the colour source chosen at random.
TEST(StubbleBrushTest, RandomSettingsNeverTakeRandomColours)
{
    for (int seed = 1; seed < 200; ++seed) {
        CStubbleBrush brush;
        SeedRandom(seed);
        brush.AutoChooseFilterParams(nullptr, nullptr);
        EXPECT_NE(brush.m_eColSrc, CStubbleBrush::kRandom) << seed;
    }
}

// Dabs of both tips at both scales, whole and cut by each border, keep the
// pixels they had when each tip was painted cell by cell in draw order.
TEST(StubbleBrushTest, DabsKeepTheirPixelsAtEveryScaleAndBorder)
{
    struct Case {
        int brushType;
        int scale;
        std::uint64_t checksum;
    };
    const Case cases[] = {
        {CStubbleBrush::kRoundTip, 1, 0x5160ac45bd61e20d},
        {CStubbleBrush::kRoundTip, 2, 0xc6ecfd135df8bf0b},
        {CStubbleBrush::kSquareTip, 1, 0x1fcf86b29a9e3484},
        {CStubbleBrush::kSquareTip, 2, 0x6857dc957d339fc7},
    };
    for (const Case& c : cases) {
        CStubbleBrush brush;
        brush.m_eBrushType = c.brushType;
        CDADC canvas(30 * c.scale, 24 * c.scale, kWhite);
        SeedRandom(11);
        const POINT centres[] = {{15, 12}, {1, 2}, {28, 22}, {-3, 12}, {15, 25}};
        for (const POINT& p : centres)
            brush.Dab(canvas, c.scale, p.x, p.y, 9, RGB(200, 40, 90));
        EXPECT_EQ(PictureChecksum(canvas), c.checksum) << "tip " << c.brushType << " scale " << c.scale;
    }
}
