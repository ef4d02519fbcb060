// Helpers of single effects on a 1-megapixel picture: window averaging at
// 1x and 2x over small and large windows, the three hatchings with thin and
// wide pens, and a brick wall.
#include <benchmark/benchmark.h>

#include "engine/FilterArgs.h"
#include "engine/helpers/BoxBlur.h"
#include "engine/helpers/BrickWall.h"
#include "engine/helpers/Hatching.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "tests/support/PhotoLike.h"

namespace {

constexpr SIZE kPhotoSize(1000, 1000);

// Arguments: scale, window in percent of the diagonal.
void BM_BoxBlurImage1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const double percent = static_cast<double>(state.range(1));
    CDADC input(kPhotoSize);
    PaintPhotoLike(input);
    CDADC output(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    for (auto _ : state) {
        BoxBlurImage(&output, &input, percent);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BoxBlurImage1Mp)->Args({1, 1})->Args({1, 10})->Args({2, 1})->Args({2, 10})->Unit(benchmark::kMillisecond);

// Arguments: kind (0 vertical, 1 horizontal, 2 rising, 3 falling), pen width.
void BM_Hatch1Mp(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    CDADC canvas(kPhotoSize);
    CDC* dc = canvas.m_pDC;
    for (auto _ : state) {
        switch (kind) {
        case 0:
            DrawVerticalHatch(dc, &kPhotoSize, 6, width, RGB(20, 40, 200));
            break;
        case 1:
            DrawHorizontalHatch(dc, &kPhotoSize, 6, width, RGB(20, 40, 200));
            break;
        default:
            DrawDiagonalHatch(dc, &kPhotoSize, 6, width, RGB(20, 40, 200), kind == 2);
            break;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Hatch1Mp)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

void BM_BrickWall1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    CDADC input(kPhotoSize);
    CDADC filter(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = &filter;
    args.pdcDrw = &input;
    args.piPercent = nullptr;
    const CBrickWall wall;
    for (auto _ : state) {
        SeedRandom(1);
        wall.Draw(&args);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BrickWall1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
