// PNG files through libpng: any depth, palette, grey and alpha read into 24
// bits (alpha is dropped, 16-bit samples are cut to 8), interlaced or not;
// written as 8-bit RGB. Errors come back through setjmp: the functions that
// call setjmp hold no object with a destructor.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "imaging/ImageCodecs.h"

namespace {

// Text chunks, ICC profiles and the like: no honest file needs more.
constexpr png_alloc_size_t kMaxChunkBytes = 16u << 20;

struct PngContext {
    const BYTE* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    bool truncated = false;
    int writeErrno = 0;
    char message[128] = {};
};

void OnError(png_structp png, png_const_charp message)
{
    auto* context = static_cast<PngContext*>(png_get_error_ptr(png));
    if (context->writeErrno == 0)
        context->writeErrno = errno;
    std::snprintf(context->message, sizeof context->message, "%s", message ? message : "");
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, size_t n)
{
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    if (n > context->size - context->pos) {
        context->truncated = true;
        png_error(png, "the file is cut short");
    }
    std::memcpy(out, context->data + context->pos, n);
    context->pos += n;
}

int ReadFailure(const PngContext& context)
{
    return CodecFail(context.truncated ? kVicErrTruncated : kVicErrBadData,
                     context.message[0] ? context.message : "the PNG data is corrupt");
}

png_structp MakeReader(PngContext* context)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, context, OnError, OnWarning);
    if (!png)
        return nullptr;
    png_set_read_fn(png, context, ReadFromMemory);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    return png;
}

// Reads the header into info; false after an error of libpng.
bool ReadHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

void SetTransforms(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16)
        png_set_strip_16(png);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, transparency to alpha
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Every pass of every row, straight into the picture's rows; false after
// an error of libpng.
bool ReadRows(png_structp png, png_infop info, const DibSurface& target)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    SetTransforms(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(target.width) * 3)
        png_error(png, "unexpected row size after conversion");
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < target.height; ++y)
            png_read_row(png, target.Row(y), nullptr);
    png_read_end(png, nullptr);
    return true;
}

// The bytes of picture data (IDAT chunks) the file holds, as far as they
// are there.
std::uint64_t PictureDataBytes(const BYTE* data, size_t size)
{
    std::uint64_t total = 0;
    size_t pos = 8;
    while (size - pos >= 8) {
        const std::uint32_t length = (std::uint32_t{data[pos]} << 24) | (std::uint32_t{data[pos + 1]} << 16) |
                                     (std::uint32_t{data[pos + 2]} << 8) | data[pos + 3];
        const BYTE* type = data + pos + 4;
        const size_t present = std::min<size_t>(length, size - pos - 8);
        if (std::memcmp(type, "IDAT", 4) == 0)
            total += present;
        if (std::memcmp(type, "IEND", 4) == 0 || present < length || size - pos - 8 - present < 4)
            break;
        pos += 8 + present + 4;
    }
    return total;
}

// Deflate never packs more than 1032 bytes into one (a 258-byte match in
// two bits), so a file whose picture data is shorter than its rows divided
// by that cannot hold them: refused before the picture's memory is taken.
bool HoldsEnoughData(const PngContext& context, png_structp png, png_infop info)
{
    constexpr std::uint64_t kDeflateMostPerByte = 1032;
    const std::uint64_t bits = static_cast<std::uint64_t>(png_get_channels(png, info)) * png_get_bit_depth(png, info);
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(png_get_image_width(png, info)) * bits) / 8;
    const std::uint64_t least = rowBytes * png_get_image_height(png, info) / kDeflateMostPerByte;
    return PictureDataBytes(context.data, context.size) + 64 >= least;
}

// Opens the reader and reads the header; a code.
int OpenPng(PngContext* context, png_structp* png, png_infop* info)
{
    if (context->size < 8 || png_sig_cmp(context->data, 0, 8) != 0)
        return CodecFail(kVicErrBadData, "the file does not begin with the PNG signature");
    // The size first, in words of our own: libpng would only call it invalid.
    if (context->size >= 24 && std::memcmp(context->data + 12, "IHDR", 4) == 0) {
        const BYTE* d = context->data + 16;
        const std::int64_t width = (std::int64_t{d[0]} << 24) | (d[1] << 16) | (d[2] << 8) | d[3];
        const std::int64_t height = (std::int64_t{d[4]} << 24) | (d[5] << 16) | (d[6] << 8) | d[7];
        if (width > 0 && height > 0 && !IsImageSizeAllowed(width, height))
            return CodecFail(kVicErrTooLarge, "the picture is larger than 20000 x 20000 or 400 megapixels");
    }
    *png = MakeReader(context);
    *info = *png ? png_create_info_struct(*png) : nullptr;
    if (!*info)
        return CodecFail(kVicErrNoMemory, "no memory for the PNG reader");
    if (!ReadHeader(*png, *info))
        return ReadFailure(*context);
    const std::int64_t width = png_get_image_width(*png, *info);
    const std::int64_t height = png_get_image_height(*png, *info);
    if (!IsImageSizeAllowed(width, height))
        return CodecFail(kVicErrTooLarge, "the picture is larger than 20000 x 20000 or 400 megapixels");
    if (!HoldsEnoughData(*context, *png, *info))
        return CodecFail(kVicErrTruncated, "the file holds far too little picture data for the size it claims");
    return kVicOk;
}

struct PngReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadGuard()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

struct PngWriteGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteGuard()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

bool WriteAll(png_structp png, png_infop info, FILE* file, const DibSurface& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.Row(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

int PngInfo(const BYTE* data, size_t size, VicInfo* info)
{
    PngContext context{data, size};
    PngReadGuard guard;
    if (const int code = OpenPng(&context, &guard.png, &guard.info); code != kVicOk)
        return code;
    const int channels = png_get_channels(guard.png, guard.info);
    *info = VicInfo{static_cast<int>(png_get_image_width(guard.png, guard.info)),
                    static_cast<int>(png_get_image_height(guard.png, guard.info)),
                    channels * png_get_bit_depth(guard.png, guard.info)};
    return kVicOk;
}

int PngLoad(const BYTE* data, size_t size, VicImage* image)
{
    PngContext context{data, size};
    PngReadGuard guard;
    if (const int code = OpenPng(&context, &guard.png, &guard.info); code != kVicOk)
        return code;
    if (static_cast<int>(png_get_image_width(guard.png, guard.info)) != image->Width() ||
        static_cast<int>(png_get_image_height(guard.png, guard.info)) != image->Height())
        return kVicErrBadArgument;
    if (!ReadRows(guard.png, guard.info, image->Surface()))
        return ReadFailure(context);
    return kVicOk;
}

int PngSave(FILE* file, const DibSurface& image)
{
    if (!image.IsValid())
        return kVicErrBadArgument;
    PngContext context;
    PngWriteGuard guard;
    guard.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
    guard.info = guard.png ? png_create_info_struct(guard.png) : nullptr;
    if (!guard.info)
        return kVicErrNoMemory;
    errno = 0;
    if (!WriteAll(guard.png, guard.info, file, image))
        return CodecFail(VicErrorFromErrno(context.writeErrno, kVicErrWrite), context.message);
    return kVicOk;
}
