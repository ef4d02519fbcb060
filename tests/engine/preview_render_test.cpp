// Previews and the worker's stop: a preview renders on the user-interface
// thread while the worker may be stopping, and must never lower or see the
// worker's stop.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/FilterFactory.h"
#include "engine/MixSpec.h"
#include "engine/PreviewRender.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

int StopSeenByAnotherThread()
{
    int seen = -1;
    std::thread([&] { seen = bAbort.load(); }).join();
    return seen;
}

class PreviewStopTest : public ::testing::Test {
protected:
    PreviewStopTest() { bAbort = 0; }
    ~PreviewStopTest() override { bAbort = 0; }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(PreviewStopTest, APreviewRunWhileTheWorkersStopIsRaisedLeavesItRaised)
{
    CDADC input(40, 30, RGB(0, 0, 0));
    PaintPhotoLike(input);
    const std::unique_ptr<CFilter> effect(CreateFallbackFilter());
    ASSERT_TRUE(effect);

    bAbort = 1;  // Esc for the worker
    for (int scale : {1, 2}) {
        // The preview is not cut short by the worker's stop ...
        EXPECT_TRUE(RenderSmallPicture(effect.get(), CHsvColor(), CMixSpec(), 7, &input, scale)) << scale;
        // ... and leaves it raised, here and for the worker's thread.
        EXPECT_EQ(bAbort.load(), 1);
        EXPECT_EQ(StopSeenByAnotherThread(), 1);
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(PreviewStopTest, APreviewsOwnStopStaysOnItsThreadAndInItsScope)
{
    {
        const CPreviewStop preview;
        EXPECT_EQ(bAbort.load(), 0);
        bAbort = 1;  // an effect giving up inside the preview
        EXPECT_EQ(bAbort.load(), 1);
        EXPECT_EQ(StopSeenByAnotherThread(), 0);  // the worker does not see it
        std::thread([] { bAbort = 1; }).join();   // the worker's Esc meanwhile
        {
            const CPreviewStop nested;
            EXPECT_EQ(bAbort.load(), 0);
        }
        EXPECT_EQ(bAbort.load(), 1);
    }
    EXPECT_EQ(bAbort.load(), 1);  // the worker's Esc, kept
    bAbort = 0;
    {
        const CPreviewStop preview;
        bAbort = 1;
    }
    EXPECT_EQ(bAbort.load(), 0);  // the preview's stop ended with it
}
