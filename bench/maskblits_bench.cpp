// The mask routines effects run once or a few times per render, on a
// 1-megapixel picture at quality 1 and 2 (the argument).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/helpers/ForceField.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "platform/gdi/DC.h"
#include "tests/support/PhotoLike.h"

namespace {

// Quality 1 gives 1000 x 1000 pixels, one megapixel; quality 2 gives 2000 x 2000, four times as
// many.
SIZE Scaled(int quality) { return SIZE(1000 * quality, 1000 * quality); }

// The force field of a photo-like picture, given back at the end.
struct PhotoField {
    // Paints the photo before building its force field from it, and the destructor hands the field
    // back to the force-field pool rather than freeing it.
    explicit PhotoField(SIZE size) : photo(size)
    {
        PaintPhotoLike(photo);
        field = CreateForceField(&photo, nullptr);
    }
    ~PhotoField() { GetForceFieldPool().ReleaseForceFieldRam(&field); }
    CDADC photo;
    BYTE* field = nullptr;
};

void BM_DoAlphaTransparentBlit(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    CDADC dest(size), source(size), trans(size);
    PaintPhotoLike(dest);
    PaintPhotoLike(source);
    // The transparency mask is a soft white ellipse on black, built once before the loop so only
    // the blit is timed.
    DrawSoftEllipse(&trans, &size, RGB(255, 255, 255), RGB(0, 0, 0), 60.0);
    for (auto _ : state) {
        DoAlphaTransparentBlitAtOrigin(&dest, &source, &trans, nullptr, 0, 100);
        // Keeps the writes to the destination from being optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoAlphaTransparentBlit)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawSoftEllipse(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    // The ellipse spans six tenths of each side: 600 x 600 inside a 1000 x 1000 mask at quality 1.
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
    // The field always comes from a one-megapixel picture while the mask and canvases follow the
    // quality, so SetMaskForRange is given the input's size and the quality as separate arguments.
    const SIZE input = Scaled(1);
    const SIZE size = Scaled(quality);
    const PhotoField photo(input);
    CDADC dest(size), pattern(size);
    PaintPhotoLike(dest);
    CBitmap* previous = nullptr;
    // Create1bppDC stores the bitmap it displaced in previous, and Delete1bppDC needs it back at
    // the end.
    CDC* mask = Create1bppDC(&previous, &size);
    for (auto _ : state) {
        SetMaskForRange(mask, 64, 160, photo.field, &input, quality);
        TransparentBlit(&dest, &pattern, mask);
        benchmark::ClobberMemory();
    }
    Delete1bppDC(mask, previous);
}
BENCHMARK(BM_SetMaskForRangeAndTransparentBlit)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TraceOutlineForRange(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    const PhotoField photo(size);
    for (auto _ : state) {
        // Each traced outline goes back to the pool inside the loop, so the release is timed too
        // and iterations do not pile up buffers.
        BYTE* outline = TraceOutlineForRange(64, 160, photo.field, &size);
        GetForceFieldPool().ReleaseForceFieldRam(&outline);
    }
}
BENCHMARK(BM_TraceOutlineForRange)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawRegionBorders(benchmark::State& state)
{
    const SIZE size = Scaled(static_cast<int>(state.range(0)));
    const PhotoField photo(size);
    CBitmap* previousLevels = nullptr;
    CBitmap* previousBorders = nullptr;
    CDC* levels = Create1bppDC(&previousLevels, &size);
    CDC* borders = Create1bppDC(&previousBorders, &size);
    // The levels mask is made once before the loop, so only the border drawing is timed.
    SetMaskForRange(levels, 64, 160, photo.field, &size, 1);
    for (auto _ : state) {
        DrawRegionBorders(borders, &size, levels, 0, 100, nullptr);
        benchmark::ClobberMemory();
    }
    // The DCs are deleted in the reverse order of their creation, each with the bitmap it
    // displaced.
    Delete1bppDC(borders, previousBorders);
    Delete1bppDC(levels, previousLevels);
}
BENCHMARK(BM_DrawRegionBorders)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
