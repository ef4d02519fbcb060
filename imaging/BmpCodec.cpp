// BMP files: every depth and header the format allows through the bitmap
// decoder; written as 24-bit uncompressed files.
#include <cerrno>
#include <cstring>
#include <vector>

#include "imaging/DibFormat.h"
#include "imaging/ImageCodecs.h"

// Checks a BMP file without decoding it: the headers are parsed, uncompressed rows must fit inside
// the buffer, and run-length data is walked so that a bad file fails before the picture's memory
// is taken. Only then are width, height and bit depth reported.
int BmpInfo(const BYTE* data, size_t size, VicInfo* info)
{
    DibLayout layout;
    size_t bitsOffset = 0;
    if (const int code = ParseBmpFile(data, size, &layout, &bitsOffset); code != kVicOk)
        return code;
    if (!layout.IsCompressed() && bitsOffset + layout.UncompressedBytes() > size)
        return CodecFail(kVicErrTruncated, "the rows of the bitmap are cut short");
    // Run-length rows are checked before the caller takes the picture's memory.
    if (const int code = CheckRunLengthData(layout, data + bitsOffset, size - bitsOffset); code != kVicOk)
        return code;
    *info = VicInfo{layout.width, layout.height, layout.bitCount};
    return kVicOk;
}

int BmpLoad(const BYTE* data, size_t size, VicImage* image)
{
    DibLayout layout;
    size_t bitsOffset = 0;
    if (const int code = ParseBmpFile(data, size, &layout, &bitsOffset); code != kVicOk)
        return code;
    // The headers are parsed again; the bytes right after the fixed file header go to the decoder
    // as the info header, and the pixel data starts at the parsed offset.
    return DecodeDib(layout, data + kBmpFileHeaderBytes, data + bitsOffset, size - bitsOffset, image->Surface());
}

int BmpSave(FILE* file, const DibSurface& image)
{
    if (!image.IsValid())
        return kVicErrBadArgument;
    const size_t rowBytes = static_cast<size_t>(image.width) * 3;
    // Each row is 3 bytes per pixel padded to a multiple of four: a width of 5 gives 15 bytes and
    // a stride of 16.
    const size_t stride = (rowBytes + 3) / 4 * 4;
    BITMAPINFOHEADER info;
    info.biWidth = image.width;
    info.biHeight = image.height;
    BITMAPFILEHEADER header;
    // The two headers take 54 bytes ahead of the rows.
    header.bfSize = static_cast<DWORD>(54 + stride * static_cast<size_t>(image.height));
    errno = 0;
    WriteBmpHeaders(file, header, info);
    if (std::ferror(file))
        return CodecWriteFailure();
    const BYTE padding[3] = {};
    // Rows go out bottom-up, the surface's last row first, each one followed by its zero padding.
    for (int y = image.height - 1; y >= 0; --y) {
        if (!CodecWrite(file, image.Row(y), rowBytes) || !CodecWrite(file, padding, stride - rowBytes))
            return CodecWriteFailure();
    }
    return kVicOk;
}
