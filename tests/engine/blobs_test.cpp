/*
 * Tests CBlobList, which scans a byte field against a threshold and collects the runs it finds
 * into blobs. Runs join only where they share columns in adjacent rows, so corner contact does not
 * join them. Blobs that meet lower down merge, as the two arms of a U do at the bar. Each blob
 * keeps its bounds, its finished runs and closed state, gives its colour as the mean under its
 * runs, and draws its runs at a scale. Field turns text rows into values of 200 and 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/helpers/Blobs.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "platform/gdi/GdiObjects.h"
#include "support/TestSupport.h"

namespace {

// A field drawn as text: '#' is 200, anything else 0.
struct Field {
    // The width comes from the first row, so rows must be non-empty and of equal length.
    explicit Field(std::vector<std::string> rows) : size(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()))
    {
        for (const auto& row : rows)
            for (char c : row)
                values.push_back(c == '#' ? 200 : 0);
    }
    SIZE size;
    std::vector<BYTE> values;
};

}  // namespace

TEST(Blobs, ConnectivityFollowsSharedColumnsOnly)
{
    MessageRecorder boxes;
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int blobs;
    } cases[] = {
        {"corner contact", {"##...", "##...", "..##.", "..##."}, 2},
        {"U shape", {"#...#", "#...#", "#####"}, 1},
        {"separate rows", {"###..", ".....", "..###"}, 2},
        {"empty", {".....", "....."}, 0},
    };
    for (const auto& c : cases) {
        Field field(c.rows);
        // Threshold 100 separates the 0 and 200 values.
        CBlobList list(field.values.data(), field.size, 100);
        EXPECT_EQ(list.GetNumBlobs(), c.blobs) << c.name;
    }
}

TEST(Blobs, MergedUKeepsItsBoundsAndRuns)
{
    MessageRecorder boxes;
    Field field({"#...#", "#...#", "#####", "....."});
    CBlobList list(field.values.data(), field.size, 100);
    ASSERT_EQ(list.GetNumBlobs(), 1);
    const CBlob* u = list.GetBlobAt(0);
    EXPECT_TRUE(u->IsClosed());
    EXPECT_EQ(u->m_iMinX, 0);
    EXPECT_EQ(u->m_iMaxX, 4);
    EXPECT_EQ(u->m_iMinY, 0);
    // Bounds are inclusive: columns 0..4 and rows 0..2 of the 5 x 4 field.
    EXPECT_EQ(u->m_iMaxY, 2);
    // Four arm runs, and the bottom bar held once by each merged arm.
    EXPECT_EQ(u->FinishedRuns().size(), 6u);
}

TEST(Blobs, ThresholdsAtTheEndsGiveNothingAndAFullFieldIsOneBlob)
{
    MessageRecorder boxes;
    std::vector<BYTE> full(6 * 4, 255);
    // Thresholds 0 and 255 give no blob even on a field all 255, and a null field gives none
    // either.
    EXPECT_EQ(CBlobList(full.data(), SIZE(6, 4), 0).GetNumBlobs(), 0);
    EXPECT_EQ(CBlobList(full.data(), SIZE(6, 4), 255).GetNumBlobs(), 0);
    EXPECT_EQ(CBlobList(nullptr, SIZE(6, 4), 100).GetNumBlobs(), 0);
    CBlobList list(full.data(), SIZE(6, 4), 254);
    ASSERT_EQ(list.GetNumBlobs(), 1);
    // One run per row of the full 6 x 4 field.
    EXPECT_EQ(list.GetBlobAt(0)->FinishedRuns().size(), 4u);
    EXPECT_EQ(list.GetBlobAt(7), list.GetBlobAt(0));
    // An out-of-range index returns the first blob and leaves an error pending in the logger.
    EXPECT_EQ(gLogger.GetPendingError(), "GetBlobAt out of range");
}

TEST(Blobs, ColourIsTheMeanUnderTheRuns)
{
    MessageRecorder boxes;
    Field field({"##.", "..."});
    CBlobList list(field.values.data(), field.size, 100);
    CDADC image(SIZE(3, 2));
    image.m_pDC->SetPixel(0, 0, RGB(10, 20, 31));
    image.m_pDC->SetPixel(1, 0, RGB(20, 40, 60));
    // Each channel is the truncated mean of the two pixels: (10 + 20) / 2 = 15, (20 + 40) / 2 =
    // 30, (31 + 60) / 2 = 45.
    EXPECT_EQ(list.GetBlobAt(0)->FindColor(image.m_pDC, 0), RGB(15, 30, 45));
}

TEST(Blobs, RunsAreDrawnAtTheirScale)
{
    MessageRecorder boxes;
    Field field({"...", ".##", "..."});
    CBlobList list(field.values.data(), field.size, 100);
    CDADC canvas(SIZE(6, 6));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    canvas.m_pDC->SelectObject(&white);
    list.GetBlobAt(0)->DrawRuns(canvas.m_pDC, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(canvas.GetPixelClamped(x, y) != 0, y >= 2 && y < 4 && x >= 2) << x << "," << y;
}

TEST(Blobs, AStopStillClosesWhatWasFound)
{
    MessageRecorder boxes;
    Field field({"#.#", "#.#", "###"});
    // The flag is raised before construction so the scan stops early, and cleared at once so later
    // tests are unaffected.
    bAbort = 1;
    CBlobList list(field.values.data(), field.size, 100);
    bAbort = 0;
    ASSERT_EQ(list.GetNumBlobs(), 2);  // stopped before the bar joined them
    EXPECT_TRUE(list.GetBlobAt(0)->IsClosed());
    EXPECT_TRUE(list.GetBlobAt(1)->IsClosed());
}
