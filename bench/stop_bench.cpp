// StopLatency/<Name>/4MP/2x: how long an effect takes to return once the
// stop (Esc) is raised from another thread, rendering a 2310 x 1732
// photo-like picture at 2x at its defaults with seed 4242, as the worker
// does. The stop lands at a tenth, three tenths ... nine tenths of a whole
// render's time; the time reported is the slowest return of the five
// (manual time), and the counter mean_ms the mean. Every effect should
// return within about 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "effects/Braque.h"
#include "effects/CapPhoto.h"
#include "effects/StarFlash.h"
#include "engine/FilSpec.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "tests/support/PhotoLike.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr SIZE kFourMegapixels(2310, 1732);
constexpr int kScale = 2;
constexpr double kStopMoments[] = {0.1, 0.3, 0.5, 0.7, 0.9};

struct StoppedRender {
    bool stopped = false;       // the stop came before the render returned
    Clock::duration latency{};  // from the stop to the return
    Clock::duration time{};     // the whole call
};

// One render; with stopAfter given, another thread raises the stop that
// long after it starts, unless it has returned by then.
StoppedRender Render(CDADC& input, CDADC& drawing, CDADC* filter, int type, const Clock::duration* stopAfter)
{
    CFilSpec spec;
    spec.SetFilter(type, false);
    spec.SetSeed(4242);
    ProgressValue progress{0};
    spec.SetProgress(&progress);
    bAbort = 0;
    StoppedRender result;
    if (!spec.SetDCs(&drawing, filter, &input))
        return result;
    std::atomic<bool> returned{false};
    std::atomic<Clock::rep> raisedAt{0};
    const Clock::time_point start = Clock::now();
    std::thread stopper;
    if (stopAfter)
        stopper = std::thread([&] {
            while (!returned && Clock::now() - start < *stopAfter)
                std::this_thread::yield();
            if (!returned) {
                raisedAt = Clock::now().time_since_epoch().count();
                bAbort = 1;
            }
        });
    spec.Apply();
    const Clock::time_point end = Clock::now();
    returned = true;
    if (stopper.joinable())
        stopper.join();
    spec.m_FilterArgs.Reset();
    bAbort = 0;
    result.time = end - start;
    if (raisedAt != 0) {
        result.stopped = true;
        result.latency = end - Clock::time_point(Clock::duration(raisedAt.load()));
    }
    return result;
}

void StopLatency(benchmark::State& state, int type)
{
    CDADC input(kFourMegapixels);
    PaintPhotoLike(input);
    CDADC drawing(kFourMegapixels);
    CDADC* filter = GetDadcPool().GetDADC(SIZE(kFourMegapixels.cx * kScale, kFourMegapixels.cy * kScale));
    if (!filter) {
        state.SkipWithError("no filter canvas from the pool");
        return;
    }
    const Clock::duration whole = Render(input, drawing, filter, type, nullptr).time;
    for (auto _ : state) {
        double worst = 0, sum = 0;
        int stops = 0;
        for (const double moment : kStopMoments) {
            const auto after = std::chrono::duration_cast<Clock::duration>(whole * moment);
            const StoppedRender render = Render(input, drawing, filter, type, &after);
            if (!render.stopped)
                continue;
            const double seconds = std::chrono::duration<double>(render.latency).count();
            worst = std::max(worst, seconds);
            sum += seconds;
            ++stops;
        }
        state.SetIterationTime(worst);
        state.counters["mean_ms"] = stops ? 1000 * sum / stops : 0;
        state.counters["render_ms"] = std::chrono::duration<double, std::milli>(whole).count();
    }
    GetDadcPool().ReleaseDADC(filter);
}

}  // namespace

BENCHMARK_CAPTURE(StopLatency, CaptionedPhoto/4MP/2x, CCapPhoto::kType)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StopLatency, StarFlash/4MP/2x, CStarFlash::kType)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StopLatency, Braque/4MP/2x, CBraque::kType)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
