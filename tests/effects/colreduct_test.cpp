#include <gtest/gtest.h>

#include <set>

#include "effects/ColReduct.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CColReduct::kType, 0xdfc36aee703ea966, 0xb4f24d98bf1fc13c);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Left half red, right half blue.
CDADC TwoHalves(int width, int height)
{
    CDADC picture(width, height, RGB(250, 10, 10));
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            picture.m_pDC->SetPixelV(x, y, RGB(10, 10, 250));
    return picture;
}

}  // namespace

// With two colours of the default palette a photograph becomes white and
// black only; without contours nothing else is drawn.
TEST(ColReductTest, TwoColoursGiveBlackAndWhite)
{
    CColReduct effect;
    effect.m_iNumColors = 2;
    effect.m_EdgeWidthPcent = 0.0;
    CDADC picture(SIZE(60, 40));
    PaintPhotoLike(picture);
    const AppliedEffect applied(effect, picture, 2, RGB(1, 2, 3));
    ASSERT_TRUE(applied.ok);
    std::set<COLORREF> seen;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            seen.insert(applied.At(x, y) & 0xFFFFFF);
    EXPECT_EQ(seen, (std::set<COLORREF>{kBlack, kWhite}));
}

// A contour narrower than 2 filter pixels marks the one pixel at the scaled
// position of each border pixel; the rest of its block keeps its colour.
TEST(ColReductTest, NarrowContoursAreSinglePixelsAtTheScaledPositions)
{
    CColReduct effect;
    effect.m_EdgeWidthPcent = 0.01;
    effect.m_colEdge = RGB(0, 200, 0);
    const AppliedEffect applied(effect, TwoHalves(20, 10), 2);
    ASSERT_TRUE(applied.ok);
    // The border lies at input column 10: its block starts at filter column 20.
    EXPECT_EQ(applied.At(20, 4) & 0xFFFFFF, RGB(0, 200, 0));
    EXPECT_EQ(applied.At(21, 4) & 0xFFFFFF, RGB(0, 0, 255));
    EXPECT_EQ(applied.At(20, 5) & 0xFFFFFF, RGB(0, 0, 255));
    EXPECT_EQ(applied.At(19, 4) & 0xFFFFFF, RGB(255, 0, 0));
    EXPECT_EQ(applied.At(2, 4) & 0xFFFFFF, RGB(255, 0, 0));
}

// A count set in code outside 2..36 is kept within the palette.
TEST(ColReductTest, ACountOutsideThePaletteIsKeptWithinIt)
{
    for (const int count : {0, 1000}) {
        CColReduct effect;
        effect.m_iNumColors = count;
        effect.m_EdgeWidthPcent = 0.0;
        const AppliedEffect applied(effect, TwoHalves(8, 4), 1);
        ASSERT_TRUE(applied.ok);
        // Two colours at the least (white and black: red is nearer black);
        // the whole palette has red.
        const COLORREF expected = count == 0 ? kBlack : RGB(255, 0, 0);
        EXPECT_EQ(applied.At(1, 1) & 0xFFFFFF, expected) << count;
    }
}
