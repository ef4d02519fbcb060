#include <gtest/gtest.h>

#include <string>

#include "effects/Tobey.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CTobey::kType, 0xf9951f7a8cfa0513, 0xccc76feada154e68);

constexpr COLORREF kBlack = RGB(0, 0, 0);

class TobeyTest : public ::testing::Test {
protected:
    TobeyTest() { bAbort = 0; }
    ~TobeyTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CTobey tobey;
};

// The number the generator gives after skipping count from seed (which
// seeds the generator again).
int NumberAfter(unsigned seed, int count)
{
    SeedRandom(seed);
    for (int i = 0; i < count; ++i)
        NextRandom();
    return NextRandom();
}

}  // namespace

TEST_F(TobeyTest, PatchesThreePerGridCellThenMarksOnlyOnBrightParts)
{
    // 60 x 40 at 1x: tiles of 1, 40 rows of 60 cells, three patches each,
    // every patch a place and eight corner offsets.
    CDADC picture(60, 40, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(30, 0, 30, 40, RGB(255, 255, 255));
    tobey.m_iNumMarks = 0;
    SeedRandom(6);
    const AppliedEffect patches(tobey, picture, 1);
    ASSERT_TRUE(patches.ok);
    const int after = NextRandom();
    EXPECT_EQ(after, NumberAfter(6, 40 * 60 * 3 * 10));
    // Dark places take background 2, bright ones background 1 (the first
    // fill too).
    int white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const COLORREF c = patches.At(x, y);
            if (x >= 32)
                ASSERT_EQ(c, RGB(200, 200, 200)) << x << "," << y;
            else if (x < 28)
                white += c == RGB(255, 255, 255);
        }
    EXPECT_GT(white, 28 * 40 / 2);

    tobey.m_iNumMarks = 200;
    const AppliedEffect marked(tobey, picture, 2);
    ASSERT_TRUE(marked.ok);
    int leftBlack = 0, rightBlack = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            leftBlack += marked.At(x, y) == kBlack && x < 50;
            rightBlack += marked.At(x, y) == kBlack && x >= 70;
        }
    EXPECT_EQ(leftBlack, 0);
    EXPECT_GT(rightBlack, 200);
}

TEST_F(TobeyTest, AFlatPictureStopsAtTenTriesPerMark)
{
    // A uniform map: nothing lies above the mid-tone level, so every mark
    // is tried ten times (a place each) and none is drawn.
    tobey.m_iNumMarks = 100;
    SeedRandom(2);
    const AppliedEffect applied(tobey, CDADC(60, 30, RGB(80, 80, 80)), 1);
    ASSERT_TRUE(applied.ok);
    const int after = NextRandom();
    EXPECT_EQ(after, NumberAfter(2, 30 * 60 * 3 * 10 + 100 * 10 * 2));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_NE(applied.At(x, y), kBlack);
}

TEST_F(TobeyTest, PiecesDrawTheirNumbersInOrder)
{
    CDADC canvas(100, 100, RGB(255, 255, 255));
    canvas.m_pDC->SelectStockObject(BLACK_BRUSH);
    // A patch: eight offsets from c/2..c.
    SeedRandom(1);
    DrawBkgPatch(canvas.m_pDC, 50, 50, 20);
    const int after = NextRandom();
    EXPECT_EQ(after, NumberAfter(1, 8));
    EXPECT_EQ(canvas.GetPixelClamped(50, 50), kBlack);
    EXPECT_EQ(canvas.GetPixelClamped(50, 25), RGB(255, 255, 255));
    // A mark of size 0 draws on its centre at most.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        DrawMark(canvas.m_pDC, 10, 90, 0);
    }
    EXPECT_EQ(canvas.GetPixelClamped(12, 90), RGB(255, 255, 255));
}

TEST_F(TobeyTest, RandomSettingsSetTheBlockAndGreysMostly)
{
    const SIZE size(640, 480);
    int greys = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        CHsvColor hsv;
        SeedRandom(seed);
        tobey.AutoChooseFilterParams(&hsv, &size);
        EXPECT_LE(tobey.m_iNumMarks, 1200);
        EXPECT_LE(tobey.m_iAreaPcent, 50);
        EXPECT_LE(hsv.m_iSmooth, 8);
        greys += tobey.m_colMarks == kBlack && GetRValue(tobey.m_colBkg1) == GetBValue(tobey.m_colBkg1);
    }
    EXPECT_GT(greys, 25);
}

TEST_F(TobeyTest, SettingsLines)
{
    EXPECT_EQ(SettingsText(tobey), "m_colBkg1=200 200 200\nm_colBkg2=255 255 255\nm_colMarks=000 000 000\n"
                                   "m_iAreaPcent=50\nm_iNumMarks=1000\n");
}
