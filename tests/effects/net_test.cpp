/*
 * Tests an effect that draws a mesh of thread lines over a background colour and pushes the
 * threads aside where the input is bright. The fixture fixes the thread count, both colours and a
 * plain line with no glow, and each test then varies the geometry, the scale, the picture size,
 * the saved settings or the random chooser. AppliedEffect runs the effect on a picture and exposes
 * the result through ok and At, and most checks compare single pixels with the exact thread or
 * ground colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Net.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CNet::kType, 0x07efa4a857065643, 0xd9fb0b274f7ff883);

constexpr COLORREF kThread = RGB(250, 20, 20);
constexpr COLORREF kGround = RGB(10, 30, 90);

class NetTest : public ::testing::Test {
protected:
    NetTest()
    {
        bAbort = 0;
        // 200 x 100: threads every 10 pixels across, 10 rows at j * 100 / 9,
        // greatest displacement 200 / 21 = 9.
        net.m_iNumVLines = 21;
        net.m_colThread = kThread;
        net.m_Bkg.m_Col1 = kGround;
        // With the glow off, thread pixels are exactly kThread and everything else exactly
        // kGround, which the equality checks rely on; the glow test turns it back on.
        net.m_bEnergyBlur = false;
    }
    MessageRecorder boxes;
    CNet net;
};

// Black on the left half, white on the right.
CDADC HalfWhite()
{
    CDADC picture(200, 100, RGB(0, 0, 0));
    // Fills x 100 to 199 over the full height, so the right half is white and the left half stays
    // black.
    picture.m_pDC->FillSolidRect(100, 0, 100, 100, RGB(255, 255, 255));
    return picture;
}

}  // namespace

TEST_F(NetTest, ADarkPictureGivesAStraightMeshAndBrightPartsBendIt)
{
    const AppliedEffect applied(net, HalfWhite());
    ASSERT_TRUE(applied.ok);
    for (int y : {3, 50, 93}) {
        EXPECT_EQ(applied.At(50, y), kThread) << "a straight vertical thread in the dark, y " << y;
        // The thread that would stand at x 150 in the light is moved right by the greatest
        // displacement of 9, so it is found at 159 and 150 itself shows the ground.
        EXPECT_EQ(applied.At(159, y), kThread) << "pushed right by 9 in the light, y " << y;
        EXPECT_EQ(applied.At(150, y), kGround) << y;
    }
    // Row 4 at y = 44, pulled down to 53 in the light.
    EXPECT_EQ(applied.At(45, 44), kThread);
    EXPECT_EQ(applied.At(125, 53), kThread);
    EXPECT_EQ(applied.At(125, 44), kGround);
}

TEST_F(NetTest, TheGeometryChoosesTheThreads)
{
    const CDADC dark(200, 100, RGB(0, 0, 0));
    // Each case names which of the two probe points below must land on a thread: (50, 50) lies on
    // a vertical thread, and (45, 44) lies on horizontal row 4 between the vertical threads at 40
    // and 50.
    const struct {
        int geom;
        bool vertical;
        bool horizontal;
        bool ok;
    } cases[] = {
        {NET_HORIZONTAL, false, true, true},
        {NET_VERTICAL, true, false, true},
        {NET_GRID, true, true, true},
        {7, false, false, true},  // set in code: only the background
    };
    // The ok column is true for every case, including the geometry value 7 that matches none of
    // the named ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geom);
        net.m_eNetGeom = c.geom;
        const AppliedEffect applied(net, dark);
        EXPECT_EQ(applied.ok, c.ok);
        EXPECT_EQ(applied.At(50, 50) == kThread, c.vertical);
        EXPECT_EQ(applied.At(45, 44) == kThread, c.horizontal);
    }
}

TEST_F(NetTest, TheGlowIsFiveTimesAsWideInTheMeanOfThreadAndGround)
{
    net.m_bEnergyBlur = true;
    net.m_eNetGeom = NET_VERTICAL;
    const CDADC dark(200, 100, RGB(0, 0, 0));
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        const AppliedEffect applied(net, dark, s);
        ASSERT_TRUE(applied.ok);
        // Each channel is the mean of thread (250, 20, 20) and ground (10, 30, 90): 260 / 2 = 130,
        // 50 / 2 = 25, 110 / 2 = 55.
        const COLORREF glow = RGB(130, 25, 55);
        EXPECT_EQ(applied.At(50 * s, 50), kThread);
        // At scale s the thread at x 50 moves to 50 s and the glow widens with it: 2 s away on
        // either side is glow and 3 s away is ground again.
        EXPECT_EQ(applied.At(50 * s + 2 * s, 50), glow);
        EXPECT_EQ(applied.At(50 * s - 2 * s, 50), glow);
        EXPECT_EQ(applied.At(50 * s + 3 * s, 50), kGround);
    }
}

TEST_F(NetTest, AWideLowPictureStillHasFourRowsAndATooSmallCountIsHeldAtTwenty)
{
    net.m_eNetGeom = NET_HORIZONTAL;
    const CDADC wide(400, 30, RGB(0, 0, 0));
    const AppliedEffect applied(net, wide);  // 21 * 30 / 400 = 1 row: raised to 4, at y 0, 10, 20, 30
    ASSERT_TRUE(applied.ok);
    for (int y : {0, 10, 20})
        EXPECT_EQ(applied.At(200, y), kThread) << y;
    EXPECT_EQ(applied.At(200, 5), kGround);

    net.m_iNumVLines = 1;  // set in code; a preset keeps it at 20 or more
    net.m_eNetGeom = NET_VERTICAL;
    const AppliedEffect few(net, CDADC(190, 40, RGB(0, 0, 0)));
    ASSERT_TRUE(few.ok);
    EXPECT_EQ(few.At(10, 20), kThread) << "columns i * 190 / 19";
    EXPECT_EQ(few.At(5, 20), kGround);
}

TEST_F(NetTest, APresetKeepsTheThreadColourAndAnOlderOneGivesWhite)
{
    const std::string text = SettingsText(net);
    // The colour is written as three zero-padded numbers, so 20 appears as 020, and the lines are
    // matched in this order.
    EXPECT_NE(text.find("m_bEnergyBlur=0\nm_eNetGeom=2\nm_iNumVLines=21\nm_colThread=250 020 020\n"),
              std::string::npos)
        << text;
    CNet read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_TRUE(read.IsEqual(&net));

    // Cutting the text just before the thread colour line imitates a preset saved without it: the
    // thread falls back to white while the count written earlier is still read.
    const std::string older = text.substr(0, text.find("m_colThread="));
    CNet fromOlder;
    EXPECT_EQ(ReadSettings(fromOlder, older), 0u);
    EXPECT_EQ(fromOlder.m_colThread, RGB(255, 255, 255));
    EXPECT_EQ(fromOlder.m_iNumVLines, 21);
}

TEST_F(NetTest, TheChooserKeepsTheThreadsApartOnSmallPictures)
{
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        CNet chosen;
        const SIZE size(300, 200);
        chosen.AutoChooseFilterParams(nullptr, &size);
        // At most 50 threads on a width of 300 keeps them at least 6 pixels apart for each of the
        // 30 seeds.
        EXPECT_LE(chosen.m_iNumVLines * 10, 500) << seed;
        EXPECT_GE(chosen.m_iNumVLines, CNet::kMinVLines);
    }
}
