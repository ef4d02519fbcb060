#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "effects/CapPhoto.h"
#include "engine/FilSpec.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/PixelCounts.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CCapPhoto::kType, 0x1680dc29f3e58efa, 0x88f23b84f4dea27c);

constexpr COLORREF kTable = RGB(200, 0, 0);
constexpr COLORREF kBorder = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);


class CapPhotoTest : public ::testing::Test {
protected:
    CapPhotoTest()
    {
        bAbort = 0;
        // A flat photo, unturned, half the picture's size, on a red table.
        photo.m_colBkg = kTable;
        photo.m_colBorder = kBorder;
        photo.m_colText = kBlack;
        photo.m_DegsRot = 0.0;
        photo.m_SizePcent = 50.0;
        photo.m_NibbleSizePcent = 0.25;
        photo.m_BorderSizePcent = 0.0;
    }
    MessageRecorder boxes;
    CCapPhoto photo;
    const CDADC white{100, 80, kWhite};
};

}  // namespace

TEST_F(CapPhotoTest, ThePhotoSitsInTheMiddleOfTheTableWithItsBorder)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        photo.m_BorderSizePcent = 0.0;
        const AppliedEffect plain(photo, white, scale);
        ASSERT_TRUE(plain.ok);
        // 50 x 40 photo at (25, 20).
        EXPECT_EQ(plain.At(24 * scale, 40 * scale), kTable);
        EXPECT_EQ(plain.At(25 * scale, 40 * scale), kWhite);
        EXPECT_EQ(plain.At(75 * scale - 1, 60 * scale - 1), kWhite);
        EXPECT_EQ(plain.At(75 * scale, 60 * scale), kTable);
        EXPECT_EQ(CountPixelsOf(plain.filter, kBorder), 0);

        // 10 percent of the photo's diagonal (64 x scale) is a border of 6 x scale.
        photo.m_BorderSizePcent = 10.0;
        const AppliedEffect bordered(photo, white, scale);
        const int border = 6 * scale;
        EXPECT_EQ(bordered.At(25 * scale + border - 1, 40 * scale), kBorder);
        EXPECT_EQ(bordered.At(25 * scale + border, 40 * scale), kWhite);
        EXPECT_EQ(bordered.At(50 * scale, 60 * scale - 1), kBorder);
        EXPECT_EQ(bordered.At(50 * scale, 40 * scale), kWhite);
    }
}

TEST_F(CapPhotoTest, AnEmptyCaptionWritesNothing)
{
    photo.m_Posx = 0.0;
    photo.m_Posy = -0.85;
    photo.m_TextHeightPcent = 12.0;
    const AppliedEffect captioned(photo, white, 1);
    ASSERT_TRUE(captioned.ok);
    EXPECT_GT(CountPixelsOf(captioned.filter, kBlack, 62), 20);

    photo.m_szCaption[0] = '\0';
    const AppliedEffect bare(photo, white, 1);
    ASSERT_TRUE(bare.ok);
    EXPECT_EQ(CountPixelsOf(bare.filter, kBlack), 0);
}

TEST_F(CapPhotoTest, OverTheImageTheTurnedCornersAndNibblesKeepTheTableColour)
{
    CDADC green(100, 80, RGB(0, 255, 0));
    photo.m_bBkgIsImage = true;
    photo.m_DegsRot = 30.0;
    const AppliedEffect turned(photo, green, 1);
    ASSERT_TRUE(turned.ok);
    EXPECT_EQ(turned.At(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(turned.At(50, 40), RGB(0, 255, 0));
    // The turned canvas's corners beside the photo.
    const int corners = CountPixelsOf(turned.filter, kTable);
    EXPECT_GT(corners, 100);

    photo.m_NibbleSizePcent = 3.0;
    const AppliedEffect nibbled(photo, green, 1);
    EXPECT_GT(CountPixelsOf(nibbled.filter, kTable), corners);
}

TEST_F(CapPhotoTest, AnEdgeShorterThanTwoNibblesGetsOneDiscAtItsStart)
{
    // A 2 x 2 photo with nibbles of radius 5: each edge has one disc, at its
    // corner by the middle, none at the canvas's corner.
    photo.m_bBkgIsImage = true;
    photo.m_SizePcent = 5.0;
    photo.m_NibbleSizePcent = 10.0;
    const CDADC picture(40, 40, kWhite);
    const AppliedEffect applied(photo, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(20, 20), kTable);
    EXPECT_EQ(applied.At(16, 20), kTable);
    EXPECT_EQ(applied.At(0, 0), kWhite);
    EXPECT_EQ(applied.At(3, 3), kWhite);
}

TEST_F(CapPhotoTest, AnOverlongCaptionFromAPresetIsCutToItsField)
{
    std::string text = SettingsText(photo);
    const std::string longCaption(400, 'x');
    const size_t at = text.find("m_szCaption=") + std::strlen("m_szCaption=");
    text.replace(at, text.find('\n', at) - at, longCaption);
    const size_t charset = text.find("m_iCharSet=0");
    ASSERT_NE(charset, std::string::npos);
    text.replace(charset, std::strlen("m_iCharSet=0"), "m_iCharSet=2");

    CCapPhoto read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_EQ(std::strlen(read.m_szCaption), static_cast<size_t>(CCapPhoto::kTextSize - 1));
    EXPECT_EQ(read.m_iCharSet, 2) << "the line after it is still read";
}

// Esc while a 4-megapixel photo is made at 2x: a stop raised from another
// thread as the render reaches each phase (making the photo, its border,
// the table, the turn) ends Apply with false, gives back every pooled
// canvas and shows no message. Each phase polls the stop row by row, so
// the stop lands inside it.
TEST(CapPhotoStop, AStopInEachPhaseOfALargeRenderEndsItWithFalse)
{
    MessageRecorder boxes;
    CDADC input(SIZE(2310, 1732));
    PaintPhotoLike(input);
    CDADC drawing(input.GetSize());
    CDADC filter(SIZE(2 * input.Width(), 2 * input.Height()));
    const int canvasesBefore = GetDadcPool().CountInUse();
    // Progress on entering each phase; the last is set before the turn.
    for (const int phase : {5, 15, 25, 35}) {
        SCOPED_TRACE("stopped at progress " + std::to_string(phase));
        CFilSpec spec;
        spec.SetFilter(CCapPhoto::kType, false);
        spec.SetSeed(4242);
        ProgressValue progress{-1};
        spec.SetProgress(&progress);
        ASSERT_TRUE(spec.SetDCs(&drawing, &filter, &input));
        bAbort = 0;
        std::atomic<bool> ended{false};
        std::thread stopper([&] {
            while (!ended && progress.load() < phase)
                std::this_thread::yield();
            bAbort = 1;
        });
        EXPECT_FALSE(spec.Apply());
        ended = true;
        stopper.join();
        EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore);
    }
    bAbort = 0;
    EXPECT_TRUE(boxes.messages.empty());
}
