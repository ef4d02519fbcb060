// The slowest effects beyond their defaults: at the far ends of their
// settings' ranges, and Braque and Cubist on 4- and 12-megapixel pictures,
// where time that grows faster than the pixel count shows. Each applies the
// effect at 2x to a photo-like picture with seed 4242, the final mix left
// out, as the Effect/ rows do.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>

#include "effects/Braque.h"
#include "effects/Cubist.h"
#include "effects/MadPaint.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "tests/support/PhotoLike.h"

namespace {

constexpr int kSeed = 4242;
constexpr int kScale = 2;

const CDADC& PhotoOfSize(SIZE size)
{
    static std::map<std::pair<int, int>, CDADC> photos;
    auto [it, made] = photos.try_emplace({size.cx, size.cy}, size);
    if (made)
        PaintPhotoLike(it->second);
    return it->second;
}

void ApplyAt2x(benchmark::State& state, CFilter& effect, SIZE size)
{
    CDADC input(PhotoOfSize(size));
    CDADC drawing(size);
    CDADC* filter = GetDadcPool().GetDADC(SIZE(size.cx * kScale, size.cy * kScale));
    if (!filter) {
        state.SkipWithError("no filter canvas from the pool");
        return;
    }
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = filter;
    args.pdcDrw = &drawing;
    args.piPercent = nullptr;
    bAbort = 0;
    for (auto _ : state) {
        SeedRandom(kSeed);
        if (!effect.Apply(&args)) {
            state.SkipWithError("the effect failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    GetDadcPool().ReleaseDADC(filter);
}

constexpr SIZE kOneMegapixel(1000, 1000);
constexpr SIZE kFourMegapixels(2310, 1732);
constexpr SIZE kTwelveMegapixels(4000, 3000);

void BM_BraqueAtRangeEnds(benchmark::State& state)
{
    CBraque braque;
    braque.m_QuadSizePcent = CBraque::kMaxQuadSize;
    braque.m_ShadePcent = CBraque::kMaxShade;
    braque.m_QuadWobblePcent = CBraque::kMaxQuadWobble;
    braque.m_LineWidthPcent = CBraque::kMaxLineWidth;
    ApplyAt2x(state, braque, kOneMegapixel);
}

void BM_MadPainterMostStrokes(benchmark::State& state)
{
    CMadPaint madPaint;
    madPaint.m_iNumStrokes = 20000;
    ApplyAt2x(state, madPaint, kOneMegapixel);
}

void BM_BraqueLarge(benchmark::State& state)
{
    CBraque braque;
    ApplyAt2x(state, braque, state.range(0) == 4 ? kFourMegapixels : kTwelveMegapixels);
}

void BM_CubistLarge(benchmark::State& state)
{
    CCubist cubist;
    ApplyAt2x(state, cubist, state.range(0) == 4 ? kFourMegapixels : kTwelveMegapixels);
}

}  // namespace

BENCHMARK(BM_BraqueAtRangeEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MadPainterMostStrokes)->Unit(benchmark::kMillisecond);
// The argument is the picture's size in megapixels.
BENCHMARK(BM_BraqueLarge)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CubistLarge)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);
