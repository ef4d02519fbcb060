// The final mix of a 12-megapixel picture drawn at twice its size, beside a
// plain copy of the same filter canvas; and the Sepia effect on a
// 1-megapixel picture.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "effects/Sepia.h"
#include "engine/AAMixBlit.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "tests/support/PhotoLike.h"

namespace {

// The mixed picture is 4000 x 3000, about 12 megapixels; the filter canvas below doubles each side
// to 8000 x 6000.
constexpr SIZE kMixSize(4000, 3000);
constexpr SIZE kPhotoSize(1000, 1000);

// Holds the three canvases the final mix reads and writes. Only the original and the filter canvas
// are painted; the drawing starts as constructed and is overwritten by each mix.
struct MixCanvases {
    MixCanvases() : original(kMixSize), filter(SIZE(kMixSize.cx * 2, kMixSize.cy * 2)), drawing(kMixSize)
    {
        PaintPhotoLike(original);
        PaintPhotoLike(filter);
    }
    CDADC original;
    CDADC filter;
    CDADC drawing;
};

MixCanvases& Canvases()
{
    // Built on the first call and shared by both benchmarks, so the large filter canvas is
    // allocated and painted only once per run.
    static MixCanvases canvases;
    return canvases;
}

void BM_MemcpyFilterCanvas(benchmark::State& state)
{
    const CDADC& filter = Canvases().filter;
    std::vector<BYTE> copy(filter.m_iImageSize);
    for (auto _ : state) {
        // A plain copy of the filter canvas is the floor for the mix, which must read at least as
        // many bytes.
        std::memcpy(copy.data(), filter.pBits, filter.m_iImageSize);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * filter.m_iImageSize);
}
BENCHMARK(BM_MemcpyFilterCanvas)->Unit(benchmark::kMillisecond);

void BM_AAMixBlit12MpAt2x(benchmark::State& state)
{
    MixCanvases& c = Canvases();
    CMixSpec mix;
    // The argument selects the mix geometry: off, even or the elliptical vignette.
    mix.m_eMixGeom = static_cast<int>(state.range(0));
    mix.m_iSharp = 60;
    mix.m_iMargin = 60;
    for (auto _ : state) {
        AAMixBlit(&c.drawing, &c.filter, &c.original, &mix, nullptr);
        benchmark::ClobberMemory();
    }
    // Bytes are counted on the filter canvas, as in the copy above, so the two throughputs compare
    // directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * c.filter.m_iImageSize);
}
BENCHMARK(BM_AAMixBlit12MpAt2x)->Arg(MIX_OFF)->Arg(MIX_EVEN)->Arg(MIX_ELLIPTICAL_VIGNETTE)->Unit(benchmark::kMillisecond);

void BM_Sepia1Mp(benchmark::State& state)
{
    // The first argument is the filter canvas scale (1 or 2); the second, when non-zero, adds the
    // oval frame.
    const int scale = static_cast<int>(state.range(0));
    const bool framed = state.range(1) != 0;
    CDADC input(kPhotoSize);
    PaintPhotoLike(input);
    CDADC filter(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    CDADC drawing(kPhotoSize);
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = &filter;
    args.pdcDrw = &drawing;
    args.piPercent = nullptr;
    CSepia sepia;
    sepia.m_eFrameType = framed ? FRAME_OVAL : FRAME_NONE;
    // The canvases are made once outside the loop, so each iteration only runs Sepia again over
    // the same filter canvas.
    for (auto _ : state)
        benchmark::DoNotOptimize(sepia.Apply(&args));
}
BENCHMARK(BM_Sepia1Mp)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1})->Unit(benchmark::kMillisecond);

}  // namespace
