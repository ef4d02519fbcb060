// The mask routines effects run once or a few times per render, on a
// 1-megapixel picture at quality 1 and 2 (the argument).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ForceField.h"
#include "engine/MaskBlits.h"
#include "imaging/DADC.h"
#include "platform/gdi/DC.h"
#include "tests/support/PhotoLike.h"

namespace {

SIZE Scaled(int quality) { return SIZE(1000 * quality, 1000 * quality); }

void BM_DoAlphaTransparentBlit(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    CDADC dest(size), source(size), trans(size);
    PaintPhotoLike(dest);
    PaintPhotoLike(source);
    DrawSoftEllipse(&trans, &size, RGB(255, 255, 255), RGB(0, 0, 0), 60.0);
    for (auto _ : state) {
        DoAlphaTransparentBlitAtOrigin(&dest, &source, &trans, nullptr, 0, 100);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoAlphaTransparentBlit)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawSoftEllipse(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    const SIZE shape(size.cx * 6 / 10, size.cy * 6 / 10);
    CDADC mask(size);
    for (auto _ : state) {
        DrawSoftEllipse(&mask, &shape, RGB(255, 255, 255), RGB(0, 0, 0), 50.0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawSoftEllipse)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A posterising pass: the mask of one band of the input's field at the
// quality's scale, then the pattern copied through it.
void BM_SetMaskForRangeAndTransparentBlit(benchmark::State& state)
{
    const int quality = static_cast<int>(state.range(0));
    const SIZE input = Scaled(1);
    const SIZE size = Scaled(quality);
    CDADC photo(input), dest(size), pattern(size);
    PaintPhotoLike(photo);
    PaintPhotoLike(dest);
    BYTE* field = CreateForceField(&photo, nullptr);
    CBitmap* previous = nullptr;
    CDC* mask = Create1bppDC(&previous, &size);
    for (auto _ : state) {
        SetMaskForRange(mask, 64, 160, field, &input, quality);
        TransparentBlit(&dest, &pattern, mask);
        benchmark::ClobberMemory();
    }
    Delete1bppDC(mask, previous);
    GetForceFieldPool().ReleaseForceFieldRam(&field);
}
BENCHMARK(BM_SetMaskForRangeAndTransparentBlit)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TraceOutlineForRange(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    CDADC photo(size);
    PaintPhotoLike(photo);
    BYTE* field = CreateForceField(&photo, nullptr);
    for (auto _ : state) {
        BYTE* outline = TraceOutlineForRange(64, 160, field, &size);
        GetForceFieldPool().ReleaseForceFieldRam(&outline);
    }
    GetForceFieldPool().ReleaseForceFieldRam(&field);
}
BENCHMARK(BM_TraceOutlineForRange)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawRegionBorders(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    CDADC photo(size);
    PaintPhotoLike(photo);
    BYTE* field = CreateForceField(&photo, nullptr);
    CBitmap* previousLevels = nullptr;
    CBitmap* previousBorders = nullptr;
    CDC* levels = Create1bppDC(&previousLevels, &size);
    CDC* borders = Create1bppDC(&previousBorders, &size);
    SetMaskForRange(levels, 64, 160, field, &size, 1);
    for (auto _ : state) {
        DrawRegionBorders(borders, &size, levels, 0, 100, nullptr);
        benchmark::ClobberMemory();
    }
    Delete1bppDC(borders, previousBorders);
    Delete1bppDC(levels, previousLevels);
    GetForceFieldPool().ReleaseForceFieldRam(&field);
}
BENCHMARK(BM_DrawRegionBorders)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
