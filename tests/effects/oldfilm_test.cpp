/*
 * Tests an effect that prints the picture as an old tinted film with optional sprocket bands,
 * dirt, scratches and a brightness shift. CleanFilm switches off every random part, so the tint
 * and the brightness can be checked pixel for pixel against values computed here. The later tests
 * seed the random generator and check where dirt and scratches may fall, replay the chooser's
 * draws in its exact order, and read and write the settings text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "effects/OldFilm.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(COldFilm::kType, 0xfa2c990ad06b96ff, 0x18bbd608b10b719b);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTint = RGB(250, 230, 200);

class OldFilmTest : public ::testing::Test {
protected:
    OldFilmTest() { bAbort = 0; }
    MessageRecorder boxes;
};

// Only the print: no dirt, no scratches, no brightness change.
COldFilm CleanFilm()
{
    COldFilm film;
    film.m_bProcErrs = false;
    film.m_bSprockets = false;
    film.m_iDirt = 0;
    film.m_iVertScratches = 0;
    film.m_DarkBright = 0.0;
    film.m_colTint = kTint;
    return film;
}

}  // namespace

TEST_F(OldFilmTest, ThePrintIsTheTintScaledByTheIntensityInBlocks)
{
    CDADC picture(SIZE(30, 20));
    PaintPhotoLike(picture);
    const CHsvColor plain;
    // The field holds one byte per input pixel, read row by row as y * 30 + x, and is handed back
    // to the pool at the end of the test.
    BYTE* field = CreateForceField(&picture, &plain);
    ASSERT_TRUE(field);
    COldFilm film = CleanFilm();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(film, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                // Each expected colour belongs to one input pixel; at scale 2 the index j = 0 to 3
                // walks its block through (0, 0), (1, 0), (0, 1) and (1, 1).
                const COLORREF expected = ScaleRgbByLevel(250, 230, 200, field[y * 30 + x]);
                for (int j = 0; j < scale * scale; ++j)
                    ASSERT_EQ(applied.At(x * scale + j % scale, y * scale + j / scale), expected) << x << "," << y;
            }
    }
    GetForceFieldPool().ReleaseForceFieldRam(&field);
}

TEST_F(OldFilmTest, DarkenBrightenShiftsEveryChannelAndTinyValuesDoNothing)
{
    CDADC picture(SIZE(24, 16));
    PaintPhotoLike(picture);
    COldFilm film = CleanFilm();
    // The run without a shift is the baseline that every shifted run is compared with.
    const AppliedEffect plain(film, picture, 1);
    const struct {
        double darkBright;
        int shift;
    } cases[] = {{-1.0, -100}, {1.0, 100}, {0.3, 30}, {-0.259, -25}, {0.009, 0}, {-0.009, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.darkBright);
        film.m_DarkBright = c.darkBright;
        const AppliedEffect shifted(film, picture, 1);
        ASSERT_TRUE(shifted.ok);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) {
                const COLORREF p = plain.At(x, y);
                // Each channel is held to 0 to 255, so 200 shifted by 100 gives 255.
                auto channel = [&](int v) { return std::clamp(v + c.shift, 0, 255); };
                ASSERT_EQ(shifted.At(x, y), RGB(channel(GetRValue(p)), channel(GetGValue(p)), channel(GetBValue(p))));
            }
    }
}

TEST_F(OldFilmTest, SprocketBandsStayFreeOfDirtAndCarryRoundedHoles)
{
    CDADC picture(SIZE(400, 90));
    PaintPhotoLike(picture);
    COldFilm film = CleanFilm();
    film.m_bSprockets = true;
    film.m_iDirt = 150;
    film.m_iVertScratches = 40;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const AppliedEffect applied(film, picture, 1);
        ASSERT_TRUE(applied.ok);
        // Band 40 wide, holes at x 8..31, 13 rows high every 19 rows from row 3.
        const COLORREF band = applied.At(20, 1);
        const COLORREF hole = applied.At(20, 10);
        // The band and the holes may take either colour, but one must be the tint and the other
        // black.
        ASSERT_TRUE((band == kTint && hole == kBlack) || (band == kBlack && hole == kTint));
        // Holes span 13 rows every 19 from row 3, so the fifth one runs from 79 to 91 and row 86
        // is inside it.
        EXPECT_EQ(applied.At(20, 10 + 19 * 4), hole);
        // x 379 lies 19 pixels into the right band at 360, within the hole span of 8 to 31.
        EXPECT_EQ(applied.At(379, 10), hole);
        EXPECT_EQ(applied.At(8, 3), band) << "the hole's corner is rounded";
        for (int y = 0; y < 90; ++y)
            for (int x : {0, 5, 15, 22, 377, 385, 399}) {
                const COLORREF c = applied.At(x, y);
                ASSERT_TRUE(c == band || c == hole) << "dirt at " << x << "," << y;
            }
    }
}

TEST_F(OldFilmTest, VerticalScratchesAndTheirDustKeepNearTheirColumns)
{
    CDADC canvas(200, 60, kWhite);
    SeedRandom(7);
    // The scratches lie in columns 80 to 119, and a dust spread of 1 lets the checks below accept
    // 79 to 120.
    DrawVertScratches(canvas.m_pDC, canvas.GetSize(), 25, 80, 119, 1);  // dust spread 1
    int black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (canvas.GetPixelClamped(x, y) != kWhite) {
                ++black;
                ASSERT_EQ(canvas.GetPixelClamped(x, y), kBlack);
                ASSERT_GE(x, 79);
                ASSERT_LE(x, 120);
            }
    // More than 200 black pixels shows the scratches were drawn at all and not just kept in range.
    EXPECT_GT(black, 200);
}

TEST_F(OldFilmTest, TheChooserDrawsInItsOrderAndLeavesScratchesOutOnlyWithoutSprockets)
{
    for (int seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        const int dirt = RandomInt(75, 150);
        const bool sprockets = RandomBool();
        const bool procErrs = RandomBool();
        const double darkBright = RandomReal(0.45, 0.55);
        int scratches = 0;
        // When sprockets is true the short circuit skips the extra draw, so the chooser must draw
        // it only without sprockets: no sprockets and a draw of 96 leaves 0 scratches.
        if (sprockets || RandomInt(0, 100) < 95)
            scratches = RandomInt(20, 40);
        const int red = RandomInt(0, 35);
        const int green = RandomInt(0, 35);
        const int blue = RandomInt(0, 35);
        // The draw after all the expected ones is compared after the chooser runs, so a draw too
        // many or too few shifts it and fails.
        const int next = NextRandom();

        COldFilm film;
        SeedRandom(seed);
        film.AutoChooseFilterParams(nullptr, nullptr);
        ASSERT_EQ(film.m_iDirt, dirt);
        ASSERT_EQ(film.m_bSprockets, sprockets);
        ASSERT_EQ(film.m_bProcErrs, procErrs);
        ASSERT_EQ(film.m_DarkBright, darkBright);
        ASSERT_EQ(film.m_iVertScratches, scratches);
        // Each channel is 220 plus a draw of up to 35, so the tint stays within 220 to 255.
        ASSERT_EQ(film.m_colTint, RGB(220 + red, 220 + green, 220 + blue));
        ASSERT_EQ(NextRandom(), next) << "a draw too many or too few";
    }
}

TEST_F(OldFilmTest, SettingsLinesKeepTheirOrderAndFlagsReadAnyPositiveAsSet)
{
    COldFilm film;
    EXPECT_EQ(SettingsText(film),
              "m_bProcErrs=1\nm_bSprockets=0\nm_colTint=255 255 255\nm_iDirt=75\n"
              "m_DarkBright=          0.500000000000\nm_iVertScratches=20\n");
    // Sprockets written as 7 must read as set, and the tint's padded 001 002 003 must read as 1,
    // 2, 3.
    ReadSettings(film,
                 "m_bProcErrs=0\nm_bSprockets=7\nm_colTint=001 002 003\nm_iDirt=10\n"
                 "m_DarkBright=  -0.25\nm_iVertScratches=3\n");
    EXPECT_FALSE(film.m_bProcErrs);
    EXPECT_TRUE(film.m_bSprockets);
    EXPECT_EQ(film.m_colTint, RGB(1, 2, 3));
    EXPECT_EQ(film.m_iDirt, 10);
    EXPECT_EQ(film.m_DarkBright, -0.25);
    EXPECT_EQ(film.m_iVertScratches, 3);
    // Reading the whole text must raise no message box.
    EXPECT_TRUE(boxes.messages.empty());
}
