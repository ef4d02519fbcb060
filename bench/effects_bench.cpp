// One benchmark per effect the factory builds, at 1x and 2x, named
// Effect/<display name>/<scale>x: registered at start-up from the catalogue,
// so an effect joins as soon as its class registers. Each applies the
// effect, as CFilSpec::Apply does on the worker, to a 1000 x 1000
// photo-like picture, drawing on a filter canvas from the canvas pool.
//
// Settings: every effect's defaults (a fresh effect from the factory, the
// HSV block as the factory leaves it) and seed 4242. The defaults are each
// effect's designed look and stay put when its random ranges change; one
// fixed random draw would time an arbitrary point of those ranges instead.
// The final mix is not included (engine_bench times it).
//
// This file holds the benchmark program's main: the effects register
// themselves during static initialisation in an order the language leaves
// open, so the effect benchmarks are registered only once main runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "SourceDirs.h"
#include "bench/BenchEffects.h"
#include "engine/EffectTable.h"
#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "imaging/AppServices.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "tests/support/PhotoLike.h"

namespace {

constexpr SIZE kPhotoSize(1000, 1000);
constexpr int kSeed = 4242;

const CDADC& Photo()
{
    static const CDADC photo = [] {
        CDADC picture(kPhotoSize);
        PaintPhotoLike(picture);
        return picture;
    }();
    return photo;
}

void ApplyEffect(benchmark::State& state, int type, int scale)
{
    CDADC input(Photo());
    CDADC drawing(kPhotoSize);
    CDADC* filter = GetDadcPool().GetDADC(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    if (!filter) {
        state.SkipWithError("no filter canvas from the pool");
        return;
    }
    CFilSpec spec;
    spec.SetFilter(type, false);
    spec.SetSeed(kSeed);
    ProgressValue progress{0};
    spec.SetProgress(&progress);
    spec.SetDCs(&drawing, filter, &input);
    bAbort = 0;
    for (auto _ : state) {
        if (!spec.Apply()) {
            state.SkipWithError("the effect failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    spec.m_FilterArgs.Reset();
    GetDadcPool().ReleaseDADC(filter);
}

void RegisterEffectBenchmarks()
{
    ForEachBuiltEffect([](int type, const std::string& name) {
        for (int scale : {1, 2})
            benchmark::RegisterBenchmark(("Effect/" + name + "/" + std::to_string(scale) + "x").c_str(),
                                         [type, scale](benchmark::State& state) { ApplyEffect(state, type, scale); })
                ->Unit(benchmark::kMillisecond);
    });
}

}  // namespace

// effects_spread_bench.cpp: every effect's slowest of 20 random settings,
// and 12-megapixel photos.
void RegisterEffectSpreadBenchmarks();
// stop_bench.cpp: every effect's slowest return from a stop.
void RegisterStopLatencyBenchmarks();

int main(int argc, char** argv)
{
    // The texture and shape effects draw with the files the program ships.
    if (AppServices().m_csTextureDir.empty())
        AppServices().m_csTextureDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/Textures");
    if (AppServices().m_csDxfDir.empty())
        AppServices().m_csDxfDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/DxfFiles");
    // VARIST_BAND_THREADS=1 times the effects on one thread, to see what
    // the band pool gives them (unset or 0: one thread per core).
    if (const char* threads = std::getenv("VARIST_BAND_THREADS"))
        SetBandThreadCount(std::atoi(threads));
    RegisterEffectBenchmarks();
    RegisterEffectSpreadBenchmarks();
    RegisterStopLatencyBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
