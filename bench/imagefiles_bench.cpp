// Reading and writing 12-megapixel JPEG and PNG files through our loader and
// writers, beside libjpeg-turbo and libpng used directly on the same files
// (our overhead is the difference); rotation and resampling of a
// 12-megapixel canvas.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/ImageFiles.h"
#include "imaging/VicImage.h"

namespace {

// A 12-megapixel picture, 4000 x 3000.
constexpr SIZE kBigSize(4000, 3000);

// Smooth gradients, waves and a little noise: compresses like a photo.
void PaintPhoto(CDADC& canvas)
{
    // A linear congruential generator with a fixed seed, so every run paints the same picture and
    // writes the same files.
    std::uint32_t noise = 12345;
    for (int y = 0; y < canvas.Height(); ++y) {
        BYTE* p = canvas.Row(y);
        for (int x = 0; x < canvas.Width(); ++x, p += 3) {
            noise = noise * 1103515245u + 12345u;
            // Bits 16..18 of the state give 0..7, shifted to noise between -4 and 3.
            const int n = static_cast<int>((noise >> 16) & 7) - 4;
            const double wave = 40.0 * std::sin(x * 0.01) * std::cos(y * 0.013);
            // Each channel is a gradient across the picture plus the wave and noise, clamped into
            // a byte; at x = 3999 the gradient part is 3999 * 200 / 4000 = 199.
            p[0] = static_cast<BYTE>(std::clamp(static_cast<int>(x * 200 / 4000 + wave) + n, 0, 255));
            p[1] = static_cast<BYTE>(std::clamp(static_cast<int>(y * 200 / 3000 - wave) + n, 0, 255));
            p[2] = static_cast<BYTE>(std::clamp(static_cast<int>((x + y) * 255 / 7000 + wave / 2) + n, 0, 255));
        }
    }
}

// The picture and its files, made once.
struct Fixture {
    std::unique_ptr<CDADC> photo;
    std::string folder;
    std::string jpeg;
    std::string png;

    // The picture is painted and both files written once, when the fixture is first built.
    Fixture()
    {
        photo = std::make_unique<CDADC>(kBigSize);
        PaintPhoto(*photo);
        folder = (std::filesystem::temp_directory_path() / "varist-bench-files").string();
        std::filesystem::create_directories(folder);
        jpeg = folder + "/photo.jpg";
        png = folder + "/photo.png";
        photo->WriteImageFile(jpeg.c_str());
        photo->WriteImageFile(png.c_str());
    }
    // Removes the folder and everything in it, including the files the save benchmarks write.
    ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& Files()
{
    // Built on the first call; later calls return the same fixture.
    static Fixture fixture;
    return fixture;
}

DibSurface SurfaceOf(const CDADC& canvas)
{
    // The surface is handed the canvas's pixel pointer, width, height and stride.
    return DibSurface{canvas.pBits, canvas.Width(), canvas.Height(), canvas.GetStride()};
}

// libjpeg-turbo directly: the file into a blue-green-red buffer.
std::vector<BYTE> DirectJpegLoad(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Asking for blue-green-red output gives the same byte order as the canvas.
    cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    // Rows are padded to a multiple of 4 bytes: 4000 pixels make 12000 bytes, already aligned;
    // 1001 would make 3003, rounded to 3004.
    const size_t stride = (cinfo.output_width * 3 + 3) / 4 * 4;
    std::vector<BYTE> pixels(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        // The first decoded scanline goes to the last buffer row, so the buffer ends up bottom-up.
        JSAMPROW row = pixels.data() + (cinfo.output_height - 1 - cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return pixels;
}

void DirectJpegSave(const char* path, const CDADC& canvas)
{
    FILE* file = std::fopen(path, "wb");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(canvas.Width());
    cinfo.image_height = static_cast<JDIMENSION>(canvas.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    // Uses the same quality as the program's own writer, so the two saves compress alike.
    jpeg_set_quality(&cinfo, GetJpegQuality(), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are read through Row(), which takes the canvas's own row order into account.
        JSAMPROW row = canvas.Row(static_cast<int>(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

std::vector<BYTE> DirectPngLoad(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    // The BGR swap must be requested before png_read_update_info for the row layout to reflect it.
    png_set_bgr(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const size_t stride = (w * 3 + 3) / 4 * 4;
    std::vector<BYTE> pixels(stride * h);
    for (png_uint_32 y = 0; y < h; ++y)
        png_read_row(png, pixels.data() + (h - 1 - y) * stride, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return pixels;
}

void DirectPngSave(const char* path, const CDADC& canvas)
{
    FILE* file = std::fopen(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    // Eight bits per channel, RGB, not interlaced.
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()), static_cast<png_uint_32>(canvas.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Set after the header, so the rows passed below are read as blue-green-red.
    png_set_bgr(png);
    for (int y = 0; y < canvas.Height(); ++y)
        png_write_row(png, canvas.Row(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void BM_JpegLoadDirect(benchmark::State& state)
{
    // Called before the loop so building the fixture, painting and writing both files, stays out
    // of the timing.
    Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectJpegLoad(Files().jpeg.c_str()).data());
}
BENCHMARK(BM_JpegLoadDirect)->Unit(benchmark::kMillisecond);

void BM_JpegLoadOurs(benchmark::State& state)
{
    Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadImageFile(Files().jpeg.c_str()));
}
BENCHMARK(BM_JpegLoadOurs)->Unit(benchmark::kMillisecond);

void BM_JpegLoadIntoCanvas(benchmark::State& state)
{
    Files();
    for (auto _ : state) {
        // Each iteration loads the file into a new canvas and frees it when the iteration ends.
        CDADC canvas(Files().jpeg.c_str());
        benchmark::DoNotOptimize(canvas.pBits);
    }
}
BENCHMARK(BM_JpegLoadIntoCanvas)->Unit(benchmark::kMillisecond);

void BM_JpegSaveDirect(benchmark::State& state)
{
    // This call already builds the fixture before timing; the call on the next line changes
    // nothing.
    const std::string path = Files().folder + "/direct.jpg";
    Files();
    for (auto _ : state)
        DirectJpegSave(path.c_str(), *Files().photo);
}
BENCHMARK(BM_JpegSaveDirect)->Unit(benchmark::kMillisecond);

void BM_JpegSaveOurs(benchmark::State& state)
{
    const std::string path = Files().folder + "/ours.jpg";
    Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(Files().photo->WriteImageFile(path.c_str()));
}
BENCHMARK(BM_JpegSaveOurs)->Unit(benchmark::kMillisecond);

void BM_PngLoadDirect(benchmark::State& state)
{
    Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectPngLoad(Files().png.c_str()).data());
}
BENCHMARK(BM_PngLoadDirect)->Unit(benchmark::kMillisecond);

void BM_PngLoadOurs(benchmark::State& state)
{
    Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadImageFile(Files().png.c_str()));
}
BENCHMARK(BM_PngLoadOurs)->Unit(benchmark::kMillisecond);

void BM_PngLoadIntoCanvas(benchmark::State& state)
{
    Files();
    for (auto _ : state) {
        CDADC canvas(Files().png.c_str());
        benchmark::DoNotOptimize(canvas.pBits);
    }
}
BENCHMARK(BM_PngLoadIntoCanvas)->Unit(benchmark::kMillisecond);

void BM_PngSaveDirect(benchmark::State& state)
{
    const std::string path = Files().folder + "/direct.png";
    Files();
    for (auto _ : state)
        DirectPngSave(path.c_str(), *Files().photo);
}
BENCHMARK(BM_PngSaveDirect)->Unit(benchmark::kMillisecond);

void BM_PngSaveOurs(benchmark::State& state)
{
    const std::string path = Files().folder + "/ours.png";
    Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(Files().photo->WriteImageFile(path.c_str()));
}
BENCHMARK(BM_PngSaveOurs)->Unit(benchmark::kMillisecond);

// Rotation by a quarter turn (exact) and by 30 degrees (sampled, with fill).
void BM_Rotate12MP(benchmark::State& state)
{
    const double degrees = static_cast<double>(state.range(0));
    Files();
    for (auto _ : state) {
        // The rotated canvas is owned here and freed each iteration; the grey fill colours the
        // corners a 30-degree turn leaves uncovered.
        std::unique_ptr<CDADC> turned(RotateDADC(Files().photo.get(), degrees, RGB(100, 100, 100)));
        benchmark::DoNotOptimize(turned->pBits);
    }
}
BENCHMARK(BM_Rotate12MP)->Arg(90)->Arg(30)->Unit(benchmark::kMillisecond);

// Resampling to 50 % and to 150 % of each side.
void BM_Resample12MP(benchmark::State& state)
{
    // The argument is a percentage: 50 gives 2000 x 1500 and 150 gives 6000 x 4500.
    const double factor = static_cast<double>(state.range(0)) / 100.0;
    const int w = static_cast<int>(kBigSize.cx * factor), h = static_cast<int>(kBigSize.cy * factor);
    Files();
    for (auto _ : state) {
        // The target is allocated inside the timed loop, so its allocation is part of each
        // measurement.
        CDADC target(SIZE(w, h));
        ResampleImage(SurfaceOf(*Files().photo), SurfaceOf(target));
        benchmark::DoNotOptimize(target.pBits);
    }
}
BENCHMARK(BM_Resample12MP)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
