// Shared drawing helpers on a 1-megapixel picture: the image background
// stretched onto a filter canvas of 1x and 2x, and force-field bands at
// blocks of 1 and 2.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/FieldBands.h"
#include "imaging/DADC.h"
#include "tests/support/PhotoLike.h"

namespace {

// One megapixel; the output canvases are this size times the scale argument, so 2 gives 2000 x
// 2000.
constexpr SIZE kPhotoSize(1000, 1000);

void BM_DrawImageBackground1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    CDADC input(kPhotoSize);
    PaintPhotoLike(input);
    // With argument 2 the benchmark times stretching the 1000 x 1000 input onto a 2000 x 2000
    // output.
    CDADC output(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    for (auto _ : state) {
        DrawImageBackground(&output, &input);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawImageBackground1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawLevelsFromForceField1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    // A synthetic field rather than the photo: i * 7 % 251 cycles through every value 0..250, and
    // since 1000 is no multiple of 251 the pattern shifts from row to row.
    std::vector<BYTE> field(static_cast<size_t>(kPhotoSize.cx) * kPhotoSize.cy);
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<BYTE>(i * 7 % 251);
    CDADC output(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    for (auto _ : state) {
        // The field size is passed unscaled alongside the scale while the DC is the scaled canvas.
        DrawLevelsFromForceField(output.m_pDC, scale, 16, RGB(200, 100, 0), RGB(0, 40, 200), field.data(),
                                 &kPhotoSize, nullptr, 0, 100, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawLevelsFromForceField1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
