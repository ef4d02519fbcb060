#include <gtest/gtest.h>

#include <string>

#include "effects/Engraved.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/EffectVectorOutput.h"
#include "support/ImageTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CEngraved::kType, 0xbb0f303b8f648164, 0x627d6306b7c1546e);

constexpr COLORREF kPaper = RGB(250, 240, 200);
constexpr COLORREF kInk = RGB(0, 0, 90);

// A picture of one grey with one white pixel, so the map keeps the grey.
CDADC Grey(int level)
{
    CDADC picture(100, 100, RGB(level, level, level));
    picture.m_pDC->SetPixel(99, 99, RGB(255, 255, 255));
    picture.m_pDC->SetPixel(99, 98, RGB(0, 0, 0));
    return picture;
}

// The rows of the canvas holding ink across the middle column.
std::string InkedRows(const CDADC& canvas)
{
    std::string rows;
    for (int y = 0; y < canvas.Height(); ++y)
        rows += canvas.GetPixelClamped(canvas.Width() / 2, y) == kInk ? '#' : '.';
    return rows;
}

class EngravedTest : public ::testing::Test {
protected:
    EngravedTest()
    {
        bAbort = 0;
        engraved.m_colPaper = kPaper;
        engraved.m_colPen = kInk;
        engraved.m_AmpPcent = 0.0;
        engraved.m_ExtraPcent = 0.0;
        engraved.m_SpacingPcent = 4.0;  // 5.66 pixels on a diagonal of 141
        engraved.m_WidthPcent = 1.0;    // 1.41 at black
    }
    MessageRecorder boxes;
    CEngraved engraved;
};

}  // namespace

TEST_F(EngravedTest, WithoutWaveAndInfluenceTheLinesAreStraightAndEvenlySpaced)
{
    const AppliedEffect applied(engraved, Grey(0), 1);
    ASSERT_TRUE(applied.ok);
    // Bases -11.3 + 5.66 k, truncated: rows 0, 5, 11, 16, 22 ...
    const std::string rows = InkedRows(applied.filter);
    EXPECT_EQ(rows.substr(0, 24), "#....#.....#....#.....#.");
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 98; ++x)
            ASSERT_EQ(applied.At(x, y), applied.At(50, y)) << x << "," << y;
}

TEST_F(EngravedTest, TheThresholdLeavesOutThinSegments)
{
    // White gives width 0: drawn (one pixel) only with a threshold of 100.
    const CDADC white = Grey(255);
    engraved.m_ThreshPcent = 100.0;
    EXPECT_NE(InkedRows(AppliedEffect(engraved, white, 1).filter).find('#'), std::string::npos);
    engraved.m_ThreshPcent = 99.0;
    EXPECT_EQ(InkedRows(AppliedEffect(engraved, white, 1).filter).find('#'), std::string::npos);

    // Threshold 5 keeps only segments of at least 95 percent of the width.
    engraved.m_ThreshPcent = 5.0;
    EXPECT_EQ(InkedRows(AppliedEffect(engraved, Grey(30), 1).filter).find('#'), std::string::npos);
    EXPECT_NE(InkedRows(AppliedEffect(engraved, Grey(5), 1).filter).find('#'), std::string::npos);
}

TEST_F(EngravedTest, SpacingOrWidthOfZeroStillEnds)
{
    const CDADC grey = Grey(60);
    engraved.m_SpacingPcent = 0.25;
    engraved.m_WidthPcent = 0.1;
    const AppliedEffect least(engraved, grey, 1);
    for (double bad : {0.0, -2.0}) {
        SCOPED_TRACE(bad);
        engraved.m_SpacingPcent = bad;
        engraved.m_WidthPcent = bad;
        const AppliedEffect applied(engraved, grey, 1);
        ASSERT_TRUE(applied.ok);
        EXPECT_TRUE(SamePixels(applied.filter, least.filter));
    }
}

TEST_F(EngravedTest, EverySegmentDrawnIsWrittenWithItsWidth)
{
    const std::string ps = VectorOutputOf(engraved, Grey(0), "engraved");
    // 99 segments a line across the 100 columns (steps of 0.707), 20 lines
    // inside the picture (bases 0 .. 96.2 and the ones above it cut away).
    EXPECT_GT(CountOf(ps, " lineto stroke\n"), 1000u);
    EXPECT_EQ(CountOf(ps, " lineto stroke\n"), CountOf(ps, " setlinewidth\n"));
    EXPECT_EQ(CountOf(ps, "setrgbcolor"), 0u) << "no colour is written";
}
