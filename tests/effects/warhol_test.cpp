/*
 * Tests the Warhol effect: each pixel's match value is averaged over a square of radius m_iSplodge
 * clipped to the picture, split into m_iNumColors equal bands between the picture's lowest and
 * highest value, and painted in the ink of its tile for that band, with every tile of the grid
 * showing the whole picture. ReferenceLevels rebuilds those levels the long way, and SteadyHand
 * builds an effect with unvaried inks unique to each tile and level, so IsInk can tell both from a
 * single pixel. Further tests cover hand strength, palette construction, equality and the settings
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/Warhol.h"
#include "engine/FilterArgs.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CWarhol::kType, 0x55ff49256af91d57, 0xd27c8eb57b90b689);

class WarholTest : public ::testing::Test {
protected:
    WarholTest() { bAbort = 0; }
    MessageRecorder boxes;
};

// The smoothed level of every pixel, the long way: the mean over the
// clipped square, then the first part of the range that holds it.
std::vector<int> ReferenceLevels(const CDADC& picture, int r, int inks)
{
    const int w = picture.Width(), h = picture.Height();
    const CHsvColor plain;
    std::vector<int> match(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            match[y * w + x] = plain.MatchValue(picture.GetPixelClamped(x, y));
    // The band range is taken over the whole picture, before smoothing.
    const int low = *std::min_element(match.begin(), match.end());
    const int high = *std::max_element(match.begin(), match.end());
    std::vector<int> levels(match.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0, count = 0;
            for (int j = std::max(0, y - r); j <= std::min(h - 1, y + r); ++j)
                for (int i = std::max(0, x - r); i <= std::min(w - 1, x + r); ++i, ++count)
                    sum += match[j * w + i];
            // count is the clipped square's size: a corner with r = 2 averages 3 x 3 = 9 values;
            // the mean truncates.
            const int mean = sum / count;
            int k = 0;
            // With low 10, high 100 and 3 inks the edges are 40, 70 and 100, so a mean of 55 takes
            // level 1; the last edge equals high, so k stops at inks - 1, and when high equals low
            // every mean takes level 0.
            while (mean > low + (k + 1) * (high - low) / inks)
                ++k;
            levels[y * w + x] = k;
        }
    return levels;
}

// Every tile's inks distinct from every other's, so a pixel tells its tile.
void DistinctInks(CWarhol& warhol)
{
    // At most 40 x 5 + 4 = 204 and 7 x 4 = 28, so every channel fits a byte and no two
    // tile-and-level pairs share a colour.
    for (int x = 0; x < CWarhol::kMaxTiles; ++x)
        for (int y = 0; y < CWarhol::kMaxTiles; ++y)
            for (int k = 0; k < CWarhol::kMaxInks; ++k)
                warhol.m_PaletteArr[x][y][k] = RGB(40 * x + k, 40 * y + k, 7 * k);
}

// The HSV round trip of an unvaried ink may move a channel by one.
::testing::AssertionResult IsInk(COLORREF pixel, COLORREF ink)
{
    // Compares the three low bytes of the COLORREF one at a time, allowing a difference of one in
    // each.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((ink >> shift) & 0xFF)) > 1)
            return ::testing::AssertionFailure() << std::hex << pixel << " is not ink " << ink;
    return ::testing::AssertionSuccess();
}

CWarhol SteadyHand(int across, int down, int inks)
{
    CWarhol warhol;
    warhol.m_ixTiles = across;
    warhol.m_iyTiles = down;
    warhol.m_iNumColors = inks;
    warhol.m_iHandStr = CWarhol::kMaxHandStr;  // the inks exactly as set
    warhol.m_iSplodge = 2;
    DistinctInks(warhol);
    return warhol;
}

}  // namespace

TEST_F(WarholTest, TheSmoothingIsTheMeanOverTheSquareInsideThePicture)
{
    const SIZE size(13, 9);
    std::vector<BYTE> field(13 * 9), out(13 * 9);
    SeedRandom(3);
    for (BYTE& v : field)
        v = static_cast<BYTE>(RandomInt(0, 255));
    for (int r : {0, 1, 2, 5, 20}) {
        SCOPED_TRACE(r);
        // r = 20 is wider than the picture, so every output is the mean of the whole field.
        ASSERT_TRUE(SmoothWarholLevels(field.data(), out.data(), size, r, nullptr));
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x) {
                int sum = 0, count = 0;
                for (int j = std::max(0, y - r); j <= std::min(8, y + r); ++j)
                    for (int i = std::max(0, x - r); i <= std::min(12, x + r); ++i, ++count)
                        sum += field[j * 13 + i];
                ASSERT_EQ(out[y * 13 + x], sum / count) << x << "," << y;
            }
    }
}

TEST_F(WarholTest, OneTileShowsThePosterisedPictureInTheInksAtEitherScale)
{
    CDADC picture(SIZE(24, 18));
    PaintPhotoLike(picture);
    for (int inks : {2, 3, 5}) {
        const std::vector<int> levels = ReferenceLevels(picture, 2, inks);
        CWarhol warhol = SteadyHand(1, 1, inks);
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::to_string(inks) + " inks at " + std::to_string(scale));
            const AppliedEffect applied(warhol, picture, scale);
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 18 * scale; ++y)
                for (int x = 0; x < 24 * scale; ++x)
                    ASSERT_TRUE(IsInk(applied.At(x, y), warhol.m_PaletteArr[0][0][levels[(y / scale) * 24 + x / scale]]))
                        << x << "," << y;
        }
    }
}

TEST_F(WarholTest, TileEdgesAreIntegerQuotientsAndEachTileShowsTheWholePicture)
{
    CDADC picture(SIZE(100, 20));
    PaintPhotoLike(picture);
    const std::vector<int> levels = ReferenceLevels(picture, 2, 3);
    CWarhol warhol = SteadyHand(3, 2, 3);
    const AppliedEffect applied(warhol, picture, 1);
    ASSERT_TRUE(applied.ok);
    // 100 / 3 truncates to 33, so the tiles start at 0, 33 and 66 and the last one is 34 wide.
    const int lefts[] = {0, 33, 66, 100};
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 3; ++tx)
            for (int y = ty * 10; y < ty * 10 + 10; ++y)
                for (int x = lefts[tx]; x < lefts[tx + 1]; ++x) {
                    // Each tile samples every third column and every second row, so its 33 or 34
                    // columns and 10 rows span the whole 100 x 20 picture.
                    const int level = levels[((y - ty * 10) * 2 % 20) * 100 + (x - lefts[tx]) * 3 % 100];
                    ASSERT_TRUE(IsInk(applied.At(x, y), warhol.m_PaletteArr[tx][ty][level])) << x << "," << y;
                }
}

TEST_F(WarholTest, AnUnsteadyHandVariesTheInksOfEveryRow)
{
    EXPECT_DOUBLE_EQ(SteadyHand(1, 1, 2).HandStrength(), 0.0);
    CWarhol shaky = SteadyHand(2, 2, 3);
    // A strength of 1 gives about 0.0958, while kMaxHandStr gives 0.
    shaky.m_iHandStr = 1;
    EXPECT_NEAR(shaky.HandStrength(), 0.0958, 0.0001);

    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    SeedRandom(11);
    const AppliedEffect applied(shaky, picture, 1);
    ASSERT_TRUE(applied.ok);
    // Pixels of one row and one level share a colour; rows differ.
    int rowsDiffering = 0;
    for (int y = 1; y < 15; ++y)
        rowsDiffering += applied.At(0, y) != applied.At(0, y - 1) ? 1 : 0;
    EXPECT_GT(rowsDiffering, 5);
}

TEST_F(WarholTest, APlainPictureRendersEveryTileInItsFirstInk)
{
    // A plain picture has high equal to low, so every pixel takes level 0, black and white
    // included.
    for (const COLORREF colour : {RGB(90, 120, 150), RGB(0, 0, 0), RGB(255, 255, 255)}) {
        SCOPED_TRACE(colour);
        const CDADC picture(16, 12, colour);
        CWarhol warhol = SteadyHand(2, 3, 4);
        const AppliedEffect applied(warhol, picture, 2);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_TRUE(IsInk(applied.At(x, y), warhol.m_PaletteArr[x / 16][y / 8][0])) << x << "," << y;
    }
    // Not even a zero range raises a message box.
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(WarholTest, EveryConstructionDrawsAllInksAndEqualityLooksOnlyAtThoseInUse)
{
    SeedRandom(5);
    const CWarhol first;
    const int next = NextRandom();
    SeedRandom(5);
    // Construction draws 540 numbers, three for each of the 6 x 6 x 5 = 180 inks.
    for (int i = 0; i < 3 * 180; ++i)
        NextRandom();
    EXPECT_EQ(NextRandom(), next);
    SeedRandom(5);
    EXPECT_EQ(first.m_PaletteArr[0][0][0], RandomColor());
    EXPECT_EQ(first.m_PaletteArr[0][0][1], RandomColor()) << "the level is the innermost index";

    // IsEqual compares only the first m_ixTiles columns, m_iyTiles rows and m_iNumColors levels,
    // here 2, 3 and 2.
    CWarhol a = SteadyHand(2, 3, 2);
    CWarhol b = a;
    b.m_PaletteArr[2][0][0] = RGB(1, 1, 1);  // column 2 is not in use
    b.m_PaletteArr[0][3][0] = RGB(1, 1, 1);  // nor row 3
    b.m_PaletteArr[1][2][2] = RGB(1, 1, 1);  // nor level 2
    EXPECT_TRUE(a.IsEqual(&b));
    b.m_PaletteArr[1][2][1] = RGB(1, 1, 1);
    EXPECT_FALSE(a.IsEqual(&b));
}

TEST_F(WarholTest, SettingsLinesHoldAllThirtySixTiles)
{
    CWarhol warhol = SteadyHand(2, 2, 3);
    const std::string text = SettingsText(warhol);
    // rfind from position 0 tests for a prefix.
    EXPECT_EQ(text.rfind("m_iHandStr=24\nm_iNumColors=3\nm_iSplodge=2\nm_ixTiles=2\nm_iyTiles=2\n"
                         "m_PaletteArr0-0=000 000 000,001 001 007,002 002 014,003 003 021,004 004 028,\n"
                         "m_PaletteArr0-1=000 040 000,",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\nm_PaletteArr5-5=200 200 000,"), std::string::npos);
    // Five setting lines plus one palette line for each of the 36 tiles.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + 36);

    CWarhol read;
    // Reading the text back must restore every ink of every tile, in use or not.
    ReadSettings(read, text.c_str());
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            for (int k = 0; k < 5; ++k)
                ASSERT_EQ(read.m_PaletteArr[x][y][k], warhol.m_PaletteArr[x][y][k]);
}
