#include <gtest/gtest.h>

#include "effects/Dice.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/MeanLevel.h"
#include "support/PhotoLike.h"
#include "support/PixelCounts.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CDice::kType, 0xc2b2ae13366cd74e, 0x1553e9f2611f214e);

constexpr COLORREF kDie = RGB(255, 255, 255);
constexpr COLORREF kDot = RGB(0, 0, 0);

}  // namespace

TEST(Dice, FacesShowTheirPipsAndOutOfRangeFacesAreClamped)
{
    CDice dice;
    struct Case {
        int face;
        bool centre;   // the middle pip
        bool corner;   // the lower left pip
        bool side;     // the pip straight below the centre (six only)
    };
    const Case cases[] = {{0, true, false, false}, {1, true, false, false}, {2, false, true, false},
                          {3, true, true, false},  {4, false, true, false}, {5, true, true, false},
                          {6, false, true, true},  {7, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        CDADC canvas(80, 80, RGB(255, 0, 0));
        CBrush die(kDie);
        CBrush dot(kDot);
        canvas.m_pDC->SelectStockObject(NULL_PEN);
        dice.DrawDie(canvas.m_pDC, RECT(10, 10, 70, 70), c.face, &die, &dot);
        // w = h = 61, centre 40: pips 0.31333 x 61 = 19 px from it.
        EXPECT_EQ(canvas.GetPixelClamped(40, 40) == kDot, c.centre);
        EXPECT_EQ(canvas.GetPixelClamped(21, 59) == kDot, c.corner);
        EXPECT_EQ(canvas.GetPixelClamped(40, 59) == kDot, c.side);
        EXPECT_EQ(canvas.GetPixelClamped(12, 12), kDie);
        EXPECT_EQ(canvas.GetPixelClamped(5, 5), RGB(255, 0, 0));
    }
}

TEST(Dice, TinyDiceAreSinglePixelsOfTheDieColour)
{
    CDice dice;
    CDADC canvas(10, 10, RGB(255, 0, 0));
    CBrush die(RGB(1, 2, 3));
    CBrush dot(kDot);
    dice.m_colDice = RGB(1, 2, 3);
    dice.DrawDie(canvas.m_pDC, RECT(4, 4, 5, 5), 6, &die, &dot);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(canvas.GetPixelClamped(x, y), x == 5 && y == 5 ? RGB(1, 2, 3) : RGB(255, 0, 0));
}

TEST(Dice, PipsOfRadiusOneAreDiscsAndOnlySmallerOnesSinglePixels)
{
    // Radius trunc(2 (side + 1) x 0.1467 / 2): 1 from a side of 6 on.
    const struct {
        int side;  // of the die's rectangle
        int least, most;  // pixels of the middle pip
    } cases[] = {{5, 1, 1}, {6, 5, 9}, {9, 5, 9}};
    CDice dice;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        CDADC canvas(20, 20, RGB(255, 0, 0));
        CBrush die(kDie);
        CBrush dot(kDot);
        canvas.m_pDC->SelectStockObject(NULL_PEN);
        dice.DrawDie(canvas.m_pDC, RECT(2, 2, 2 + c.side, 2 + c.side), 1, &die, &dot);
        EXPECT_GE(CountPixelsOf(canvas, kDot), c.least);
        EXPECT_LE(CountPixelsOf(canvas, kDot), c.most);
    }
}

TEST(Dice, TheDefaultsAreAsBrightAt2xAsAt1x)
{
    // Dice of about ten pixels at 1x: pips of radius one.
    CDADC picture(SIZE(600, 400));
    PaintPhotoLike(picture);
    CDice dice;
    EXPECT_NEAR(MeanLevelAtScale(dice, picture, 2) / MeanLevelAtScale(dice, picture, 1), 1.0, 0.04);
}

TEST(Dice, AtFullAreaEveryCellGetsADieBrighterCellsMorePips)
{
    MessageRecorder boxes;
    CDice dice;
    dice.m_iAreaPcent = 100;
    dice.m_iNumXDice = 5;
    dice.m_Bkg.m_Col1 = RGB(255, 0, 0);
    // Left half black, right half white: 20-pixel cells.
    CDADC picture(100, 60, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(50, 0, 50, 60, RGB(255, 255, 255));
    const AppliedEffect applied(dice, picture, 1);
    ASSERT_TRUE(applied.ok);
    // A die everywhere (no red cells left but the joints).
    EXPECT_EQ(applied.At(10, 10), kDot) << "the darkest cell shows one pip";
    EXPECT_EQ(applied.At(5, 5), kDie);
    EXPECT_EQ(applied.At(90, 10), kDie) << "six pips have none in the middle";
    EXPECT_EQ(applied.At(0, 0), RGB(255, 0, 0));
}
