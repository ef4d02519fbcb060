// StopLatency/<Name>/4MP/2x: every effect the factory builds, how long it
// takes to return once the stop (Esc) is raised from another thread,
// rendering a 2000 x 2000 photo-like picture at 2x at its defaults with
// seed 4242, as the worker does. The stop lands 40 ms in, and at a tenth,
// two tenths ... nine tenths of a whole render's time; the time reported
// is the slowest return of those (manual time), the counter mean_ms the
// mean, worst_at_ms when the slowest stop came and render_ms a whole
// render. Every effect should return within about 100 ms. A pass of every
// effect takes minutes: pick some with --benchmark_filter=StopLatency/Name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/BenchEffects.h"
#include "engine/FilSpec.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "tests/support/PhotoLike.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr SIZE kFourMegapixels(2000, 2000);
constexpr int kScale = 2;
constexpr auto kEarlyStop = std::chrono::milliseconds(40);
constexpr double kStopMoments[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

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
    // The first render may load files and fill the pools: the second is timed.
    Render(input, drawing, filter, type, nullptr);
    const Clock::duration whole = Render(input, drawing, filter, type, nullptr).time;
    std::vector<Clock::duration> stops{kEarlyStop};
    for (const double moment : kStopMoments)
        stops.push_back(std::chrono::duration_cast<Clock::duration>(whole * moment));
    for (auto _ : state) {
        double worst = 0, worstAt = 0, sum = 0;
        int stopped = 0;
        for (const Clock::duration& after : stops) {
            const StoppedRender render = Render(input, drawing, filter, type, &after);
            if (!render.stopped)
                continue;
            const double seconds = std::chrono::duration<double>(render.latency).count();
            if (seconds > worst) {
                worst = seconds;
                worstAt = std::chrono::duration<double, std::milli>(after).count();
            }
            sum += seconds;
            ++stopped;
        }
        state.SetIterationTime(worst);
        state.counters["mean_ms"] = stopped ? 1000 * sum / stopped : 0;
        state.counters["worst_at_ms"] = worstAt;
        state.counters["render_ms"] = std::chrono::duration<double, std::milli>(whole).count();
    }
    GetDadcPool().ReleaseDADC(filter);
}

void RegisterStopBenchmarks()
{
    ForEachBuiltEffect([](int type, const std::string& name) {
        benchmark::RegisterBenchmark(("StopLatency/" + name + "/4MP/2x").c_str(),
                                     [type](benchmark::State& state) { StopLatency(state, type); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    });
}

}  // namespace

// Called from the benchmark program's main once every effect has registered.
void RegisterStopLatencyBenchmarks() { RegisterStopBenchmarks(); }
