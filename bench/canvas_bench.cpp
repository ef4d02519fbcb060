// Canvas making, scaling, pooling and BMP writing on a 1-megapixel picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "imaging/DADC.h"
#include "imaging/DadcPool.h"

namespace {

// 1250 x 800 = 1,000,000 pixels.
constexpr SIZE kPhotoSize(1250, 800);

// Fills each pixel's three bytes from x and y, so scaling and writing see varied data rather than
// a flat colour; each row is reached through Row(y), and p steps three bytes per pixel within it.
void PaintPhotoLike(CDADC& canvas)
{
    for (int y = 0; y < canvas.Height(); ++y) {
        BYTE* p = canvas.Row(y);
        for (int x = 0; x < canvas.Width(); ++x, p += 3) {
            p[0] = static_cast<BYTE>((x * 3 + y) & 0xFF);
            p[1] = static_cast<BYTE>((x ^ y) & 0xFF);
            p[2] = static_cast<BYTE>((y * 5 - x) & 0xFF);
        }
    }
}

void BM_MakeCanvas(benchmark::State& state)
{
    for (auto _ : state) {
        CDADC canvas(kPhotoSize);
        // Keeps the construction and its pixel allocation from being optimised away.
        benchmark::DoNotOptimize(canvas.pBits);
    }
}
BENCHMARK(BM_MakeCanvas);

void BM_ScaleCanvas(benchmark::State& state)
{
    CDADC photo(kPhotoSize);
    PaintPhotoLike(photo);
    // Arguments 50 and 200 give factors 0.5 and 2.0, timing a shrink and an enlargement of the
    // same picture.
    const double factor = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        std::unique_ptr<CDADC> scaled(CreateScaledDADC(factor, &photo));
        benchmark::DoNotOptimize(scaled->pBits);
    }
}
BENCHMARK(BM_ScaleCanvas)->Arg(50)->Arg(200);

void BM_PoolReuse(benchmark::State& state)
{
    // Each round gets and releases the same size on one pool, so after the first round a request
    // can be met by the canvas just released.
    CDadcPool pool;
    for (auto _ : state) {
        CDADC* canvas = pool.GetDADC(kPhotoSize);
        pool.ReleaseDADC(canvas);
    }
}
BENCHMARK(BM_PoolReuse);

void BM_WriteBmp(benchmark::State& state)
{
    CDADC photo(kPhotoSize);
    PaintPhotoLike(photo);
    const std::string path = (std::filesystem::temp_directory_path() / "varist-bench.bmp").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(photo.WriteBmpFile(path.c_str()));
    // The temporary file is removed once timing ends.
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteBmp);

}  // namespace
