#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "effects/TextPrint.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PixelCounts.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CTextPrint::kType, 0x5d24e040401b1243, 0xd9fb0b274f7ff883);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Whether rows top0.. and top1.. (height rows each) of the canvas are equal.
bool SameStrips(const CDADC& canvas, int top0, int top1, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.GetPixelClamped(x, top0 + y) != canvas.GetPixelClamped(x, top1 + y))
                return false;
    return true;
}


class TextPrintTest : public ::testing::Test {
protected:
    TextPrintTest()
    {
        bAbort = 0;
        // Black letters on white paper; a white picture gets one letter a tile.
        print.m_Bkg.m_Col1 = kWhite;
        print.m_colFore = kBlack;
        print.m_iNumXTiles = 11;
    }
    MessageRecorder boxes;
    CTextPrint print;
    const CDADC white = WhiteWithOneBlackPixel();

private:
    // A flat picture's map would be stretched: one black pixel keeps the
    // white at 255.
    static CDADC WhiteWithOneBlackPixel()
    {
        CDADC picture(110, 110, kWhite);
        picture.m_pDC->SetPixel(0, 0, kBlack);
        return picture;
    }
};

}  // namespace

TEST_F(TextPrintTest, ThePhraseRunsOnFromRowToRow)
{
    // Eleven tiles a row and a phrase of two: were the phrase started again
    // on every row, all rows would be alike.
    std::strcpy(print.m_szPhrase, "AB");
    const AppliedEffect applied(print, white, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_GT(CountPixelsOf(applied.filter, kBlack), 0);
    EXPECT_TRUE(SameStrips(applied.filter, 20, 40, 10));
    EXPECT_FALSE(SameStrips(applied.filter, 20, 30, 10));

    // A phrase of one letter repeats it everywhere.
    std::strcpy(print.m_szPhrase, "A");
    const AppliedEffect single(print, white, 1);
    EXPECT_TRUE(SameStrips(single.filter, 20, 30, 10));
}

TEST_F(TextPrintTest, DarkTilesAreOvertypedOnlyInTheSolidMode)
{
    // On black every tile gets eleven letters: with a phrase of one letter
    // the same one, with eleven different letters a darker blot.
    const CDADC black(110, 110, kBlack);
    std::strcpy(print.m_szPhrase, "I");
    const int one = CountPixelsOf(AppliedEffect(print, black, 1).filter, kBlack);
    std::strcpy(print.m_szPhrase, "IMWOQBDHKNR");
    const int eleven = CountPixelsOf(AppliedEffect(print, black, 1).filter, kBlack);
    EXPECT_GT(eleven, 2 * one);

    // Coloured from the image, one letter a tile whatever the darkness: the
    // first row's letters follow the phrase one by one.
    print.m_eColoringType = CTextPrint::kImageColors;
    std::strcpy(print.m_szPhrase, "IIIIIIIIIIIMMMMMMMMMMM");
    const AppliedEffect dark(print, black, 1);
    std::strcpy(print.m_szPhrase, "I");
    const AppliedEffect plain(print, black, 1);
    EXPECT_GT(CountPixelsOf(dark.filter, kBlack), 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 110; ++x)
            ASSERT_EQ(dark.filter.GetPixelClamped(x, y), plain.filter.GetPixelClamped(x, y)) << x << "," << y;
}

TEST_F(TextPrintTest, AnEmptyPhraseLeavesThePaper)
{
    print.m_szPhrase[0] = '\0';
    const AppliedEffect applied(print, white, 2);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(CountPixelsOf(applied.filter, kWhite), 220 * 220);
}

TEST_F(TextPrintTest, ALetterCountOutsideTheRangeIsBroughtIntoIt)
{
    print.m_iNumXTiles = 10;
    const AppliedEffect ten(print, white, 1);
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        print.m_iNumXTiles = count;
        const AppliedEffect applied(print, white, 1);
        ASSERT_TRUE(applied.ok);
        EXPECT_TRUE(SamePixels(applied.filter, ten.filter));
    }
    // And from a preset: the phrase cut to its field, the count into range.
    print.m_iNumXTiles = 10;
    std::string text = SettingsText(print);
    const size_t at = text.find("m_szPhrase=") + std::strlen("m_szPhrase=");
    text.replace(at, text.find('\n', at) - at, std::string(400, 'p'));
    const size_t count = text.find("m_iNumXTiles=10");
    text.replace(count, std::strlen("m_iNumXTiles=10"), "m_iNumXTiles=0");
    CTextPrint read;
    ReadSettings(read, text);
    EXPECT_EQ(std::strlen(read.m_szPhrase), static_cast<size_t>(CTextPrint::kPhraseSize - 1));
    EXPECT_EQ(read.m_iNumXTiles, 10);
    EXPECT_EQ(read.m_iCharSet, 0);
}

TEST_F(TextPrintTest, NarrowPicturesGetTenOrElevenLettersAcross)
{
    CHsvColor hsv;
    for (unsigned seed = 1; seed < 60; ++seed) {
        SeedRandom(seed);
        const SIZE narrow(449, 300);
        print.AutoChooseFilterParams(&hsv, &narrow);
        EXPECT_GE(print.m_iNumXTiles, 10);
        EXPECT_LE(print.m_iNumXTiles, 11);
        if (print.m_Bkg.m_eImageType == CBkg::kImage) {
            EXPECT_EQ(print.m_eColoringType, CTextPrint::kSolidOvertype);
        }
    }
}
