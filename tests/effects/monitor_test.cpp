/*
 * Tests CMonitor on 100 x 40 grey pictures. The line count is capped at half the canvas height.
 * Dark parts leave black background with almost no kLine pixels. A zero line height and count
 * render like the smallest values. AutoChooseFilterParams sets the smoothing and ties the line
 * height to the count for a 640 x 480 picture.
 */
#include <gtest/gtest.h>

#include "effects/Monitor.h"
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

const bool gPinned = PinReferencePicture(CMonitor::kType, 0xa817cf59bccbb683, 0x5531a270feb93743);

constexpr COLORREF kLine = RGB(255, 127, 65);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// One grey with a black and a white pixel, so the map keeps the grey.
CDADC Grey(int level)
{
    CDADC picture(100, 40, RGB(level, level, level));
    picture.m_pDC->SetPixel(0, 0, RGB(0, 0, 0));
    picture.m_pDC->SetPixel(1, 0, RGB(255, 255, 255));
    return picture;
}


class MonitorTest : public ::testing::Test {
protected:
    MonitorTest() { bAbort = 0; }
    MessageRecorder boxes;
    CMonitor monitor;
};

}  // namespace

TEST_F(MonitorTest, AtMostHalfTheCanvasHeightInLines)
{
    const CDADC grey = Grey(255);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Half the canvas height: 20 lines at 1x, 40 at 2x.
        const int half = 40 * scale / 2;
        monitor.m_iNumLines = half;
        const AppliedEffect capped(monitor, grey, scale);
        monitor.m_iNumLines = 600;
        // 600 lines renders exactly like the cap, and one line fewer does not, so the cap sits at
        // half the height.
        EXPECT_TRUE(SamePixels(AppliedEffect(monitor, grey, scale).filter, capped.filter));
        monitor.m_iNumLines = half - 1;
        EXPECT_FALSE(SamePixels(AppliedEffect(monitor, grey, scale).filter, capped.filter));
    }
}

TEST_F(MonitorTest, DarkPartsLeaveTheBackground)
{
    monitor.m_iNumLines = 10;
    const AppliedEffect dark(monitor, Grey(0), 1);
    const int dots = CountPixelsOf(dark.filter, kLine);
    EXPECT_LT(dots, 10) << "only around the one white pixel";
    // Every pixel is either a line pixel or black background: 4000 in all at 1x.
    EXPECT_EQ(CountPixelsOf(dark.filter, kBlack), 100 * 40 - dots);
    // A white picture gives well over a quarter of its 4000 pixels in kLine.
    EXPECT_GT(CountPixelsOf(AppliedEffect(monitor, Grey(255), 1).filter, kLine), 1000);
}

TEST_F(MonitorTest, ALineHeightOrCountOfZeroIsBroughtIntoRange)
{
    const CDADC grey = Grey(200);
    monitor.m_LineHeight = 0.01;
    monitor.m_iNumLines = 10;
    const AppliedEffect least(monitor, grey, 1);
    monitor.m_LineHeight = 0.0;
    monitor.m_iNumLines = 0;
    // A zero height and zero count must render exactly like a height of 0.01 with 10 lines.
    const AppliedEffect zero(monitor, grey, 1);
    ASSERT_TRUE(zero.ok);
    EXPECT_TRUE(SamePixels(zero.filter, least.filter));
}

TEST_F(MonitorTest, RandomSettingsSetTheBlockAndFitTheImage)
{
    for (unsigned seed = 1; seed < 40; ++seed) {
        SeedRandom(seed);
        CHsvColor hsv;
        const SIZE size(640, 480);
        monitor.AutoChooseFilterParams(&hsv, &size);
        EXPECT_GE(hsv.m_iSmooth, 0);
        EXPECT_LE(hsv.m_iSmooth, 1);
        // (10 + 161) / 2 truncates to 85, so the count lies in 85..161.
        EXPECT_GE(monitor.m_iNumLines, (10 + 161) / 2);
        EXPECT_LE(monitor.m_iNumLines, 161);
        // The line height is the height over six times the count: 100 lines on 480 rows give 0.8.
        EXPECT_DOUBLE_EQ(monitor.m_LineHeight, 480.0 / (6 * monitor.m_iNumLines));
    }
}
