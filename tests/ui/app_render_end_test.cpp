// The end of a render as the user sees it: handled as soon as the worker
// ends (not at the next tick of the progress timer), once, and how soon the
// finished picture is on show.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

#include "ui/SequenceTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits on this thread, handling no event (so no timer either), until the
// worker has set its done flag.
bool WaitForWorkerDone()
{
    for (int i = 0; i < 20000 && !bThreadDone; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bThreadDone;
}

// Runs the calls queued to the application object, and nothing else: no
// timer ticks.
void DeliverQueuedCalls()
{
    QCoreApplication::sendPostedEvents(TheApp(), QEvent::MetaCall);
}

// Runs the worker's own call to its end once it is posted, still without a
// timer tick: the worker raises its done flag just before it posts the
// call, so the call may come a moment after the flag. True once no worker
// is held.
bool DeliverTheWorkersCalls()
{
    for (int i = 0; i < 20000 && TheApp()->IsFilterThreadRunning(); ++i) {
        DeliverQueuedCalls();
        if (TheApp()->IsFilterThreadRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !TheApp()->IsFilterThreadRunning();
}

// A document that counts its renders' ends and may act in them.
class CEndCountingDoc : public CVaristDoc {
public:
    void DoGenerationEndedAction(bool bAbort) override
    {
        ++ends;
        lastAbort = bAbort;
        if (onEnd)
            onEnd();
    }
    int ends = 0;
    bool lastAbort = false;
    std::function<void()> onEnd;
};

// Notes when the watched widget is first asked to paint while no worker is
// held.
class PaintAfterEnd : public QObject {
public:
    PaintAfterEnd(QWidget* widget, const COndavoApp& app) : m_App(app) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_App.IsFilterThreadRunning() && !painted) {
            painted = true;
            when = Clock::now();
            if (atPaint)
                atPaint();
        }
        return false;
    }
    bool painted = false;
    Clock::time_point when{};
    std::function<void()> atPaint;

private:
    const COndavoApp& m_App;
};

class RenderEndTest : public SequenceFixture {
protected:
    struct Times {
        double painted;  // the view starts painting the new picture
        double free;     // the event loop is back, the end's work done
    };

    // Milliseconds from the worker's end (its done flag, seen by a watcher
    // thread that spins on it; the flag lasts only until the end is handled,
    // so the worker no longer held counts too) to the new picture's paint
    // and to the event loop's return, for one new entry of the document's
    // current effect.
    Times EndToShownMs(CVaristFilterDoc* doc)
    {
        std::atomic<bool> watching{true};
        std::atomic<bool> started{false};
        Clock::time_point end{};
        std::thread watcher([&] {
            while (watching && !bThreadDone && (!started || app.IsFilterThreadRunning()))
                std::this_thread::yield();
            end = Clock::now();
        });
        PaintAfterEnd paint(doc->GetView()->viewport(), app);
        doc->GenerateNew(true);
        started = true;
        QElapsedTimer limit;
        limit.start();
        while ((app.IsFilterThreadRunning() || !paint.painted) && limit.elapsed() < 60000)
            QApplication::processEvents();
        const Clock::time_point free = Clock::now();
        watching = false;
        watcher.join();
        EXPECT_FALSE(app.IsFilterThreadRunning());
        EXPECT_TRUE(paint.painted);
        return {std::chrono::duration<double, std::milli>(paint.when - end).count(),
                std::chrono::duration<double, std::milli>(free - end).count()};
    }
};

}  // namespace

TEST_F(RenderEndTest, TheFinishedPictureIsTakenOverAndStopGreyedWithoutWaitingForATick)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("End.bmp", 64, 48);
    ASSERT_NE(doc, nullptr);
    doc->m_FilSpec.m_pFilter.reset(new CGatedEffect);
    doc->GenerateNew(true);
    ASSERT_TRUE(app.IsFilterThreadRunning());
    EXPECT_TRUE(Enabled(ID_STOP));

    // The picture is on show before its cache file is written.
    PaintAfterEnd paint(doc->GetView()->viewport(), app);
    bool cachedBeforeShown = true;
    paint.atPaint = [&] { cachedBeforeShown = std::filesystem::exists(CacheFile(doc, 1)); };
    CGatedEffect::gRelease = true;
    ASSERT_TRUE(WaitForWorkerDone());
    EXPECT_TRUE(DeliverTheWorkersCalls());
    EXPECT_FALSE(bThreadDone.load());
    EXPECT_EQ(doc->GetEntryCount(), 2);
    EXPECT_EQ(doc->m_iCurrImage, 1);
    EXPECT_TRUE(paint.painted);
    EXPECT_FALSE(cachedBeforeShown);
    EXPECT_TRUE(std::filesystem::exists(CacheFile(doc, 1)));
    EXPECT_TRUE(frame->GetProgressBar()->isHidden());
    EXPECT_FALSE(Enabled(ID_STOP));

    // Esc now finds nothing to stop: the picture stays.
    EXPECT_FALSE(frame->ExecuteCommand(ID_STOP));
    EXPECT_EQ(bAbort.load(), 0);
    EXPECT_EQ(doc->GetEntryCount(), 2);
}

TEST_F(RenderEndTest, TheBarMovesAtEveryTickWhileTheStatusTextScrollsAtItsOwnPace)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Ticks.bmp", 64, 48);
    ASSERT_NE(doc, nullptr);
    app.SetStatusText("Growing...");
    std::atomic<bool> release{false};
    ASSERT_TRUE(app.BeginWorkerThread(doc->GetView(), [&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }));
    const struct {
        int percent;
        const char* text;
    } ticks[] = {{5, "Growing..."}, {12, "Growing..."}, {20, "Growing..."}, {33, "Growing..."},
                 {41, "rowing...G"}, {47, "rowing...G"}, {58, "rowing...G"}, {60, "rowing...G"},
                 {64, "rowing...G"}, {75, "owing...Gr"}};
    for (const auto& tick : ticks) {
        *AppServices().GetPercentDonePtr() = tick.percent;
        app.OnProgressTick();
        EXPECT_EQ(frame->GetProgressBar()->value(), tick.percent);
        EXPECT_EQ(frame->GetStatusPane()->text().toStdString(), tick.text) << tick.percent;
    }
    release = true;
    ASSERT_TRUE(WaitForWorkerDone());
    // A tick that finds the worker done handles its end; its own call then
    // finds nothing to do.
    app.OnProgressTick();
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_TRUE(frame->GetProgressBar()->isHidden());
    DeliverQueuedCalls();
    EXPECT_FALSE(app.IsFilterThreadRunning());
}

// The worker's call comes late to a worker already joined, or to one whose
// end action started the next render: every render ends exactly once.
TEST_F(RenderEndTest, EveryRenderEndsOnceWhenCallsAndJoinsCross)
{
    Start();
    auto owned = std::make_unique<CEndCountingDoc>();
    CEndCountingDoc* doc = owned.get();
    CVarChildWnd* child = app.GetMainFrame()->CreateSequenceWindow(std::move(owned));
    CVaristView* view = child->GetView();
    std::atomic<bool> release{false};
    auto gated = [&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    };

    // Joined directly (as at a stop), then a new render: the old call does
    // not end the new one, whose own call does.
    release = true;
    ASSERT_TRUE(app.BeginWorkerThread(view, gated));
    ASSERT_TRUE(WaitForWorkerDone());
    EXPECT_TRUE(app.JoinWorker());
    release = false;
    ASSERT_TRUE(app.BeginWorkerThread(view, gated));
    DeliverQueuedCalls();
    EXPECT_TRUE(app.IsFilterThreadRunning());
    EXPECT_EQ(doc->ends, 0);
    release = true;
    ASSERT_TRUE(WaitForWorkerDone());
    EXPECT_TRUE(DeliverTheWorkersCalls());
    EXPECT_EQ(doc->ends, 1);
    EXPECT_FALSE(doc->lastAbort);

    // An end action that starts the next render, which is done before the
    // action returns: that render's end is not lost.
    bool startedNext = false;
    doc->onEnd = [&] {
        if (startedNext)
            return;
        startedNext = true;
        ASSERT_TRUE(app.BeginWorkerThread(view, [] { return false; }));
        ASSERT_TRUE(WaitForWorkerDone());
    };
    ASSERT_TRUE(app.BeginWorkerThread(view, gated));
    ASSERT_TRUE(WaitForWorkerDone());
    EXPECT_TRUE(DeliverTheWorkersCalls());
    EXPECT_EQ(doc->ends, 3);
    EXPECT_TRUE(doc->lastAbort);
}

// A measurement, not a check of speed: the figures go to the test's log.
TEST_F(RenderEndTest, TimeFromTheWorkersEndToThePictureOnShow)
{
    Start();
    const struct {
        const char* name;
        int w;
        int h;
    } sizes[] = {{"1 MP", 1000, 1000}, {"5 MP", 2592, 1944}};
    for (const auto& size : sizes) {
        CVaristFilterDoc* doc = Open(std::string("timing") + std::to_string(size.w) + ".bmp", size.w, size.h);
        ASSERT_NE(doc, nullptr) << size.name;
        doc->m_FilSpec.SetFilter(kSepiaType, false);
        // The first three images bring the beginner's hints: not timed.
        for (int i = 0; i < 3; ++i)
            Generate(doc);
        for (int i = 0; i < 3; ++i) {
            const Times times = EndToShownMs(doc);
            qInfo("worker end -> picture on show, %s: %.1f ms (interface free after %.1f ms)", size.name,
                  times.painted, times.free);
        }
        EXPECT_EQ(doc->m_iCurrImage, 6) << size.name;
        EXPECT_TRUE(std::filesystem::exists(CacheFile(doc, 6))) << size.name;
    }
}
