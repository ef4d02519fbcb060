// Effects beyond their defaults and beyond a megapixel.
//
// EffectWorst/<Name>/2x: every effect the factory builds on the 1000 x 1000
// photo-like picture at 2x, with 20 random settings (seeds 1 .. 20, as the
// program's own choice of settings draws them); the time reported is the
// slowest of the 20 (manual time), and the counter worst_seed names its
// seed. One pass of the 20 per run: --benchmark_filter=EffectWorst/ takes
// long.
//
// Photo12MP/<Name>/2x/threads:N: a 4000 x 3000 photo at 2x at the effect's
// defaults, apply plus the final mix, with the band pool holding N threads
// (0: one per core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/BenchEffects.h"
#include "effects/Blur.h"
#include "effects/Braque.h"
#include "effects/CapPhoto.h"
#include "effects/Cubist.h"
#include "effects/Emboss.h"
#include "effects/MotionBlur.h"
#include "effects/Negative.h"
#include "effects/Sepia.h"
#include "engine/EffectTable.h"
#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "tests/support/PhotoLike.h"

namespace {

constexpr int kSpreadSeeds = 20;
constexpr int kScale = 2;

const CDADC& PhotoOfSize(SIZE size)
{
    static CDADC megapixel(SIZE(1000, 1000));
    static CDADC twelve(SIZE(4000, 3000));
    static bool painted = false;
    if (!painted) {
        PaintPhotoLike(megapixel);
        PaintPhotoLike(twelve);
        painted = true;
    }
    return size.cx == 1000 ? megapixel : twelve;
}

// Renders the filter spec on a copy of the photo of that size at 2x, with the
// final mix when asked; false when the effect fails.
class CRenderBench {
public:
    explicit CRenderBench(SIZE size) : m_Input(PhotoOfSize(size)), m_Drawing(size)
    {
        m_pFilter = GetDadcPool().GetDADC(SIZE(size.cx * kScale, size.cy * kScale));
    }
    ~CRenderBench()
    {
        if (m_pFilter)
            GetDadcPool().ReleaseDADC(m_pFilter);
    }
    CRenderBench(const CRenderBench&) = delete;
    CRenderBench& operator=(const CRenderBench&) = delete;

    bool Usable() const { return m_pFilter != nullptr; }

    bool Render(CFilSpec& spec, bool mix)
    {
        ProgressValue progress{0};
        spec.SetProgress(&progress);
        bAbort = 0;
        const bool ok = spec.SetDCs(&m_Drawing, m_pFilter, &m_Input) && spec.Apply() && (!mix || spec.DoFinalMix());
        spec.m_FilterArgs.Reset();
        return ok;
    }

private:
    CDADC m_Input;
    CDADC m_Drawing;
    CDADC* m_pFilter = nullptr;
};

void WorstOfRandomSettings(benchmark::State& state, int type)
{
    const SIZE size(1000, 1000);
    CRenderBench bench(size);
    if (!bench.Usable()) {
        state.SkipWithError("no filter canvas from the pool");
        return;
    }
    for (auto _ : state) {
        double worst = 0;
        int worstSeed = 0;
        for (int seed = 1; seed <= kSpreadSeeds; ++seed) {
            CFilSpec spec;
            spec.SetFilter(type, true);
            spec.SetSeed(seed);
            SeedRandom(seed);
            SIZE chosenFor = size;
            spec.AutoChooseFilterParams(&chosenFor);
            const auto start = std::chrono::steady_clock::now();
            if (!bench.Render(spec, false)) {
                state.SkipWithError(("the effect failed at seed " + std::to_string(seed)).c_str());
                return;
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (seconds > worst) {
                worst = seconds;
                worstSeed = seed;
            }
        }
        state.SetIterationTime(worst);
        state.counters["worst_seed"] = worstSeed;
    }
}

void TwelveMegapixels(benchmark::State& state, int type)
{
    SetBandThreadCount(static_cast<int>(state.range(0)));
    CRenderBench bench(SIZE(4000, 3000));
    if (!bench.Usable()) {
        state.SkipWithError("no filter canvas from the pool");
        return;
    }
    for (auto _ : state) {
        CFilSpec spec;
        spec.SetFilter(type, false);
        spec.SetSeed(4242);
        if (!bench.Render(spec, true)) {
            state.SkipWithError("the effect failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    SetBandThreadCount(0);
}

void RegisterSpreadBenchmarks()
{
    ForEachBuiltEffect([](int type, const std::string& name) {
        benchmark::RegisterBenchmark(("EffectWorst/" + name + "/2x").c_str(),
                                     [type](benchmark::State& state) { WorstOfRandomSettings(state, type); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    });
    for (int type : {CBlur::kType, CSepia::kType, CMotionBlur::kType, CNegative::kType, CEmboss::kType, CBraque::kType,
                     CCubist::kType, CCapPhoto::kType}) {
        benchmark::RegisterBenchmark(("Photo12MP/" + Alnum(GetFilterNameFromType(type)) + "/2x").c_str(),
                                     [type](benchmark::State& state) { TwelveMegapixels(state, type); })
            ->ArgName("threads")
            ->Arg(1)
            ->Arg(8)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

// Called from the benchmark program's main once every effect has registered.
void RegisterEffectSpreadBenchmarks() { RegisterSpreadBenchmarks(); }
