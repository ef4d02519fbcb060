/*
 * Checks the sepia effect through AppliedEffect. Intensities must map onto the five m_Colors at
 * scales 1, 2 and 4. Frames of each type must paint the picture's outside in m_colFrame and leave
 * the middle untouched. Smoothing must soften a zero-width frame's edge, and a stop must make the
 * run fail. AutoChooseFilterParams must use exactly 21 random numbers, keep the settings near
 * their defaults and reset two CHsvColor fields. ParamIO must write the default settings text
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "effects/Sepia.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CSepia::kType, 0x023cf9f2082c75c0, 0x4208c2f409e8503f);

// Equal to the default m_colFrame that ParamIO writes, 253 240 210.
constexpr COLORREF kFrame = RGB(253, 240, 210);

// Mid-grey everywhere but one black and one white pixel, so the intensity
// map is not stretched.
CDADC GreyPicture(int width, int height)
{
    CDADC picture(width, height, RGB(128, 128, 128));
    picture.m_pDC->SetPixel(0, 0, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(1, 0, RGB(255, 255, 255));
    return picture;
}

class SepiaTest : public ::testing::Test {
protected:
    SepiaTest() { bAbort = 0; }
    ~SepiaTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CSepia sepia;
};

}  // namespace

TEST_F(SepiaTest, IntensitiesWalkTheRampAtEveryScale)
{
    // A black pixel, a 64 grey and a white one.
    CDADC picture(3, 1, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(1, 0, RGB(64, 64, 64));
    picture.m_pDC->SetPixel(2, 0, RGB(255, 255, 255));
    for (int scale : {1, 2, 4}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(sepia, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i) {
                // Each source pixel becomes a scale x scale block. Black maps to the first ramp
                // colour (30, 12, 0), white to the last (250, 235, 205), and 64 grey to the second
                // (123, 91, 43), all as written by DefaultSettingsLines.
                EXPECT_EQ(applied.At(i, j), RGB(30, 12, 0));
                EXPECT_EQ(applied.At(scale + i, j), RGB(123, 91, 43));
                EXPECT_EQ(applied.At(2 * scale + i, j), RGB(250, 235, 205));
            }
    }
}

TEST_F(SepiaTest, WithoutAFrameTheEdgesAreTheRampsAlone)
{
    const AppliedEffect plain(sepia, GreyPicture(40, 30), 1);
    ASSERT_TRUE(plain.ok);
    const COLORREF grey = plain.At(20, 15);
    // The far corner and the bottom-left corner come out the same as the middle.
    EXPECT_EQ(plain.At(39, 29), grey);
    EXPECT_EQ(plain.At(0, 29), grey);
}

TEST_F(SepiaTest, FramesCoverTheOutsideAndLeaveTheMiddle)
{
    const CDADC picture = GreyPicture(100, 50);
    // The middle colour of a run with default settings, used as the reference for pixels the frame
    // leaves alone.
    const COLORREF grey = AppliedEffect(sepia, picture, 1).At(50, 25);
    sepia.m_FrameWidthPcent = 10.0;
    // No smoothing, so frame edges are hard and single pixels can be checked exactly.
    sepia.m_SmoothingPcent = 0.0;
    for (int type : {FRAME_RECTANGLE, FRAME_OCTAGON, FRAME_OVAL}) {
        SCOPED_TRACE(GetFrameTypeDesc(type));
        sepia.m_eFrameType = type;
        const AppliedEffect framed(sepia, picture, 1);
        ASSERT_TRUE(framed.ok);
        EXPECT_EQ(framed.At(50, 25), grey);
        // For every frame type the bottom-right corner and a pixel near the top of the right edge
        // are frame coloured, while the middle is not.
        EXPECT_EQ(framed.At(99, 49), kFrame);
        EXPECT_EQ(framed.At(99, 2), kFrame);
    }
    // The rectangle's inner part is 90 x 45 at (5, 2), edges hard.
    sepia.m_eFrameType = FRAME_RECTANGLE;
    // At scale 2 the inner part spans x 10 to 189. That puts columns 9 and 190 on the frame and 10
    // and 189 inside.
    const AppliedEffect rectangle(sepia, picture, 2);
    EXPECT_EQ(rectangle.At(9, 50), kFrame);
    EXPECT_EQ(rectangle.At(10, 50), grey);
    EXPECT_EQ(rectangle.At(189, 50), grey);
    EXPECT_EQ(rectangle.At(190, 50), kFrame);
}

TEST_F(SepiaTest, AFrameOfNoWidthShowsOnlyItsSoftenedEdge)
{
    const CDADC picture = GreyPicture(100, 50);
    const COLORREF grey = AppliedEffect(sepia, picture, 1).At(50, 25);
    sepia.m_eFrameType = FRAME_RECTANGLE;
    sepia.m_FrameWidthPcent = 0.0;
    sepia.m_SmoothingPcent = 0.0;
    // With no width and no smoothing, the edge pixel keeps the picture's colour.
    EXPECT_EQ(AppliedEffect(sepia, picture, 1).At(0, 25), grey);

    sepia.m_SmoothingPcent = 10.0;
    const AppliedEffect soft(sepia, picture, 1);
    // Smoothing of 10 blends the edge pixel, so it matches neither the picture grey nor the frame
    // colour, while the middle stays unchanged.
    const COLORREF edge = soft.At(0, 25);
    EXPECT_NE(edge, grey);
    EXPECT_NE(edge, kFrame);
    EXPECT_EQ(soft.At(50, 25), grey);
}

TEST_F(SepiaTest, AStopEndsWithFalseAndGivesTheMapBack)
{
    sepia.m_eFrameType = FRAME_OVAL;
    bAbort = 1;
    // An oval frame at scale 2 with the stop set must report failure; the fixture's destructor
    // then checks the pool was emptied.
    EXPECT_FALSE(AppliedEffect(sepia, GreyPicture(20, 20), 2).ok);
    bAbort = 0;
}

TEST_F(SepiaTest, RandomSettingsStayNearTheDefaultsAndClearTheBlock)
{
    CHsvColor hsv(30.0, 0.5, 0.5, -1);
    // The CHsvColor starts inverted so the test can see AutoChooseFilterParams reset the field.
    hsv.m_bInvert = 1;
    const SIZE size(640, 480);
    SeedRandom(9);
    sepia.AutoChooseFilterParams(&hsv, &size);
    const int next = NextRandom();
    SeedRandom(9);
    for (int i = 0; i < 21; ++i)
        NextRandom();
    // Reseeding and skipping 21 numbers must land on the same next number, which pins down how
    // many numbers the random choice uses.
    EXPECT_EQ(NextRandom(), next) << "five reals and colours take 21 numbers";
    // The random choice resets m_bInvert and m_iSmooth to 0.
    EXPECT_EQ(hsv.m_bInvert, 0);
    EXPECT_EQ(hsv.m_iSmooth, 0);
    EXPECT_GE(sepia.m_FrameWidthPcent, 0.0);
    EXPECT_LE(sepia.m_FrameWidthPcent, 10.0);
    EXPECT_LE(sepia.m_SmoothingPcent, 10.0);
    EXPECT_GE(sepia.m_eFrameType, 0);
    EXPECT_LE(sepia.m_eFrameType, 3);
    // The last ramp colour's red stays within 12 of its default 250, and the frame's red within 40
    // of 253.
    EXPECT_NEAR(GetRValue(sepia.m_Colors[4]), 250, 12);
    EXPECT_NEAR(GetRValue(sepia.m_colFrame), 253, 40);
}

TEST_F(SepiaTest, DefaultSettingsLines)
{
    FILE* file = std::tmpfile();
    // The settings are written to a temporary file and read back after a rewind. The 512-byte
    // buffer is cut down to the bytes actually read.
    sepia.ParamIO(file, 1);
    std::string text(512, '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    // Frame colour, then the five ramp colours each followed by a comma, then frame type, width
    // and smoothing. The numbers use the same padded formats as preset files.
    EXPECT_EQ(text,
              "m_colFrame=253 240 210\n"
              "m_Colors=030 012 000,123 091 043,146 123 075,190 175 142,250 235 205,\n"
              "m_eFrameType=3\n"
              "m_FrameWidthPcent=         10.000000000000\n"
              "m_SmoothingPcent=         10.000000000000\n");
}
