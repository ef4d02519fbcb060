// The layout of a device-independent bitmap (the body of a BMP file, the
// clipboard's bitmap, the cache files) and the decoder of its rows into 24
// bits: 1, 2, 4, 8, 16, 24 and 32 bits per pixel; core (12-byte), OS/2 and
// Windows info headers up to the 124-byte one; uncompressed, RLE8, RLE4
// and bit fields. Nothing of the header is trusted: every size is checked
// against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/gdi/DC.h"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;
constexpr DWORD BI_ALPHABITFIELDS = 6;

struct DibLayout {
    int headerSize = 0;
    int width = 0;
    int height = 0;  // always positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    DWORD compression = BI_RGB;
    bool core = false;        // 12-byte header: palette entries of 3 bytes
    DWORD masks[3] = {};      // red, green, blue of 16- and 32-bit pixels
    int paletteEntries = 0;
    size_t paletteOffset = 0;  // from the start of the header
    size_t tableEnd = 0;       // header, masks and palette: where packed rows start
    size_t stride = 0;         // bytes per uncompressed row

    bool IsCompressed() const { return compression == BI_RLE8 || compression == BI_RLE4; }
    std::uint64_t UncompressedBytes() const { return static_cast<std::uint64_t>(stride) * height; }
};

// Reads and checks the header at dib (size bytes: header, masks and palette
// must all be there). paletteRoom, when not 0, is the room the file leaves
// before its rows: a colour table claiming more is cut to it. A code of
// VicImage.h.
int ParseDibHeader(const BYTE* dib, size_t size, DibLayout* layout, size_t paletteRoom = 0);

// Walks run-length rows (bits, bitsSize bytes) without decoding them: the
// code the decoding would give, and a refusal of codes that end long
// before a stated size out of all proportion to them. kVicOk for
// uncompressed rows.
int CheckRunLengthData(const DibLayout& layout, const BYTE* bits, size_t bitsSize);

// Decodes the rows (bits, bitsSize bytes) of a bitmap whose header is at dib
// into target, which has the layout's size. A code of VicImage.h.
int DecodeDib(const DibLayout& layout, const BYTE* dib, const BYTE* bits, size_t bitsSize,
              const DibSurface& target);

// A BMP file: the 14-byte file header ("BM", ..., offset of the rows) and
// the bitmap. bitsOffset is where the rows start, counted from the start of
// the file; an offset pointing into the header or the colour table is taken
// as "right after the table".
int ParseBmpFile(const BYTE* data, size_t size, DibLayout* layout, size_t* bitsOffset);

// The 14-byte file header and the 40-byte info header, field by field,
// little-endian.
void WriteBmpHeaders(FILE* file, const BITMAPFILEHEADER& fileHeader, const BITMAPINFOHEADER& info);
