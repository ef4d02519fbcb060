/*
 * Reads and checks bitmap headers, then decodes their rows into 24-bit blue-green-red target
 * surfaces. ParseDibHeader, or ParseBmpFile, which calls it after the 14-byte file header, fills a
 * DibLayout. CheckRunLengthData can walk run-length codes without a target, and DecodeDib then
 * reads the palette from the header bytes and sends the rows either to the uncompressed path or to
 * RleDecoder. Failures return an error code, most with a reason through CodecFail, and decoding
 * stops at the first bad pixel, run or size.
 */
#include "imaging/DibFormat.h"

#include <bit>
#include <cstring>

#include "imaging/ByteOrder.h"
#include "imaging/ImageCodecs.h"

namespace {

// The Windows info header sizes, from the 40-byte one to the 124-byte one; any other size from 16
// to 64 is read as an OS/2 header.
bool IsWindowsHeaderSize(std::uint32_t size)
{
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One colour channel of a bit-field pixel.
struct Channel {
    DWORD mask = 0;
    int shift = 0;
    DWORD max = 0;

    // The shift moves the lowest set bit down to bit 0, and max is the channel's largest value:
    // 0x7C00 gives shift 10 and max 31.
    explicit Channel(DWORD m) : mask(m)
    {
        if (m != 0) {
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    BYTE Of(DWORD pixel) const
    {
        // A zero mask yields 0 for every pixel.
        if (max == 0)
            return 0;
        const DWORD v = (pixel & mask) >> shift;
        if (max == 255)
            return static_cast<BYTE>(v);
        // Scales 0..max to 0..255 with rounding: the 5-bit value 16 gives (16*255+15)/31 = 132.
        // The 64-bit product keeps wide masks from overflowing.
        return static_cast<BYTE>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
    }
};

bool IsContiguousMask(DWORD mask)
{
    if (mask == 0)
        return true;
    const DWORD m = mask >> std::countr_zero(mask);
    // Shifting off the trailing zeros leaves all ones only for a single run of bits, and adding 1
    // then carries past every bit: 0x7C00 gives 0x1F & 0x20 = 0, but 0x500 gives 5 & 6 = 4.
    return (m & (m + 1)) == 0;
}

// Blue, green, red of every palette entry; entries past the table stay black.
struct Palette {
    BYTE bgr[256][3] = {};
    int entries = 0;
};

Palette ReadPalette(const DibLayout& layout, const BYTE* dib)
{
    Palette palette;
    palette.entries = layout.paletteEntries;
    // Core tables hold 3-byte entries, the others 4 bytes whose fourth byte is skipped; each entry
    // is copied as blue, green, red, and ParseDibHeader keeps the count at 256 or fewer.
    const size_t entryBytes = layout.core ? 3 : 4;
    for (int i = 0; i < layout.paletteEntries; ++i)
        std::memcpy(palette.bgr[i], dib + layout.paletteOffset + static_cast<size_t>(i) * entryBytes, 3);
    return palette;
}

int IndexOutOfRange() { return CodecFail(kVicErrBadData, "a pixel names a colour beyond the colour table"); }

int DecodeIndexedRow(const DibLayout& layout, const Palette& palette, const BYTE* src, BYTE* dst)
{
    const int bits = layout.bitCount;
    const int perByte = 8 / bits;
    const unsigned valueMask = (1u << bits) - 1;
    for (int x = 0; x < layout.width; ++x, dst += 3) {
        // Pixels are packed from the high bits of each byte: at 4 bits x = 0 takes shift 4 and x =
        // 1 shift 0; at 1 bit x = 0 takes shift 7.
        const int shift = 8 - bits * (1 + x % perByte);
        const unsigned index = (src[x / perByte] >> shift) & valueMask;
        // An index past the table stops the whole decode; rows already written stay as they are.
        if (static_cast<int>(index) >= palette.entries)
            return IndexOutOfRange();
        std::memcpy(dst, palette.bgr[index], 3);
    }
    return kVicOk;
}

void DecodeBitFieldRow(const DibLayout& layout, const BYTE* src, BYTE* dst)
{
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    const bool wide = layout.bitCount == 32;
    // 32-bit pixels with the standard masks are stored as blue, green, red and a fourth byte, so
    // the first three bytes copy straight into the 3-byte output.
    if (wide && red.mask == 0xFF0000 && green.mask == 0xFF00 && blue.mask == 0xFF) {
        for (int x = 0; x < layout.width; ++x, src += 4, dst += 3)
            std::memcpy(dst, src, 3);
        return;
    }
    for (int x = 0; x < layout.width; ++x, dst += 3) {
        // Other pixels are read little-endian, each channel is scaled by its mask, and the output
        // bytes are blue, green, red.
        const DWORD pixel = wide ? GetLE32(src + 4 * x) : GetLE16(src + 2 * x);
        dst[0] = blue.Of(pixel);
        dst[1] = green.Of(pixel);
        dst[2] = red.Of(pixel);
    }
}

int DecodeUncompressed(const DibLayout& layout, const Palette& palette, const BYTE* bits, size_t bitsSize,
                       const DibSurface& target)
{
    // The whole size is checked once, so no row read below can pass the end of bits.
    if (layout.UncompressedBytes() > bitsSize)
        return CodecFail(kVicErrTruncated, "the rows of the bitmap are cut short");
    for (int r = 0; r < layout.height; ++r) {
        const BYTE* src = bits + static_cast<size_t>(r) * layout.stride;
        // Rows stored bottom-up go to target row height - 1 - r.
        BYTE* dst = target.Row(layout.topDown ? r : layout.height - 1 - r);
        if (layout.bitCount == 24) {
            // 24-bit rows are already blue, green, red.
            std::memcpy(dst, src, static_cast<size_t>(layout.width) * 3);
        } else if (layout.bitCount <= 8) {
            if (const int code = DecodeIndexedRow(layout, palette, src, dst); code != kVicOk)
                return code;
        } else {
            DecodeBitFieldRow(layout, src, dst);
        }
    }
    return kVicOk;
}

// RLE8 and RLE4: rows bottom-up; every run must end within its row, and
// pixels no code reaches keep the colour of entry 0. Without a target it
// only walks the codes, checking them as the decoding would.
class RleDecoder {
public:
    // Without a valid target the walk is dry: Run and Literal only move the cursor, so neither
    // Clear nor the palette is ever touched.
    RleDecoder(const DibLayout& layout, const Palette& palette, const DibSurface& target)
        : m_Layout(layout), m_Palette(palette), m_Target(target), m_bFour(layout.compression == BI_RLE4),
          m_bDry(!target.IsValid())
    {
    }

    // The stored row the codes had reached when they ended.
    int RowReached() const { return m_iY; }

    int Decode(const BYTE* in, size_t size)
    {
        // Pixels that no code reaches keep entry 0's colour, so the whole target is filled with it
        // first.
        if (!m_bDry)
            Clear();
        size_t pos = 0;
        for (;;) {
            // Data that runs out without the end-of-bitmap code is accepted only once end-of-line
            // codes have moved past the last row.
            if (size - pos < 2)
                return m_iY >= m_Layout.height ? kVicOk
                                               : CodecFail(kVicErrTruncated, "the run-length data is cut short");
            // A nonzero first byte is a run of that many pixels of the second byte. A zero first
            // byte makes the second an escape: 0 ends the line, 1 ends the bitmap, 2 jumps by the
            // next two bytes, and any other value is a literal of that many pixels.
            const int count = in[pos];
            const BYTE code = in[pos + 1];
            pos += 2;
            if (count > 0) {
                if (const int c = Run(count, code); c != kVicOk)
                    return c;
            } else if (code == 0) {
                m_iX = 0;
                ++m_iY;
            } else if (code == 1) {
                return kVicOk;
            } else if (code == 2) {
                if (size - pos < 2)
                    return CodecFail(kVicErrTruncated, "the run-length data is cut short");
                m_iX += in[pos];
                m_iY += in[pos + 1];
                pos += 2;
                // The jump may land exactly on the right edge or on the row past the top; the next
                // run then fails in CheckRoom.
                if (m_iX > m_Layout.width || m_iY > m_Layout.height)
                    return CodecFail(kVicErrBadData, "a run-length jump leaves the picture");
            } else {
                // RLE4 literals hold two pixels per byte, so code 5 needs 3 bytes.
                const size_t bytes = m_bFour ? (code + 1u) / 2 : code;
                if (size - pos < bytes)
                    return CodecFail(kVicErrTruncated, "the run-length data is cut short");
                if (const int c = Literal(code, in + pos); c != kVicOk)
                    return c;
                // Literal bytes are padded to an even count, so 3 bytes take 4. The min keeps pos
                // at size when the final padding byte is missing, so size - pos never wraps.
                pos += std::min(size - pos, (bytes + 1) & ~size_t{1});  // padded to a word
            }
        }
    }

private:
    void Clear()
    {
        CDC dc;
        dc.AttachSurface(m_Target);
        const BYTE* c = m_Palette.bgr[0];
        // RGB takes red first, while palette entries are stored blue first.
        dc.FillSolidRect(0, 0, m_Target.width, m_Target.height, RGB(c[2], c[1], c[0]));
    }

    int CheckRoom(int count) const
    {
        // A run must stay within the current row, and that row must exist: at x = 8 in a row 10
        // wide, a count of 3 fails.
        if (m_iY >= m_Layout.height || count > m_Layout.width - m_iX)
            return CodecFail(kVicErrBadData, "a run-length run goes past the end of its row");
        return kVicOk;
    }

    int Put(unsigned index, BYTE*& dst)
    {
        if (static_cast<int>(index) >= m_Palette.entries)
            return IndexOutOfRange();
        std::memcpy(dst, m_Palette.bgr[index], 3);
        dst += 3;
        return kVicOk;
    }

    // Stored row 0 is the bottom, so it maps to target row height - 1.
    BYTE* Cursor() const { return m_Target.Row(m_Layout.height - 1 - m_iY) + 3 * m_iX; }

    int Run(int count, BYTE value)
    {
        if (const int c = CheckRoom(count); c != kVicOk)
            return c;
        if (m_bDry) {
            m_iX += count;
            return kVicOk;
        }
        BYTE* dst = Cursor();
        for (int k = 0; k < count; ++k) {
            // RLE4 runs alternate the high nibble and the low nibble: value 0x3A with count 3
            // gives indices 3, 10, 3.
            const unsigned index = m_bFour ? ((k & 1) ? value & 0x0F : value >> 4) : value;
            if (const int c = Put(index, dst); c != kVicOk)
                return c;
        }
        m_iX += count;
        return kVicOk;
    }

    int Literal(int count, const BYTE* data)
    {
        if (const int c = CheckRoom(count); c != kVicOk)
            return c;
        if (m_bDry) {
            m_iX += count;
            return kVicOk;
        }
        BYTE* dst = Cursor();
        for (int k = 0; k < count; ++k) {
            // RLE4 packs two indices per byte, high nibble first; RLE8 takes one byte per pixel.
            const unsigned index = m_bFour ? ((k & 1) ? data[k / 2] & 0x0F : data[k / 2] >> 4) : data[k];
            if (const int c = Put(index, dst); c != kVicOk)
                return c;
        }
        m_iX += count;
        return kVicOk;
    }

    // Held by reference, so the layout and the palette must outlive the decoder.
    const DibLayout& m_Layout;
    const Palette& m_Palette;
    DibSurface m_Target;
    bool m_bFour;
    bool m_bDry;
    int m_iX = 0;
    int m_iY = 0;  // stored row: 0 is the bottom of the picture
};

int ReadMasks(const BYTE* dib, size_t size, DibLayout* l, size_t* pos)
{
    if (l->compression == BI_BITFIELDS || l->compression == BI_ALPHABITFIELDS) {
        // Headers of 52 bytes or more hold the masks at offset 40. The 40-byte header is followed
        // by them, 12 bytes or 16 with an alpha mask, and pos moves past them so the palette
        // starts after. Only red, green and blue are kept.
        const BYTE* at = dib + 40;
        if (l->headerSize < 52) {
            const size_t bytes = l->compression == BI_ALPHABITFIELDS ? 16 : 12;
            if (size - *pos < bytes)
                return CodecFail(kVicErrTruncated, "the bit-field masks are cut short");
            at = dib + *pos;
            *pos += bytes;
        }
        for (int i = 0; i < 3; ++i)
            l->masks[i] = GetLE32(at + 4 * i);
    } else if (l->bitCount == 16) {
        l->masks[0] = 0x7C00;
        l->masks[1] = 0x03E0;
        l->masks[2] = 0x001F;
    } else if (l->bitCount == 32) {
        l->masks[0] = 0xFF0000;
        l->masks[1] = 0x00FF00;
        l->masks[2] = 0x0000FF;
    }
    for (DWORD mask : l->masks) {
        // 16-bit pixels cannot carry bits above 0xFFFF.
        if (!IsContiguousMask(mask) || (l->bitCount == 16 && mask > 0xFFFF))
            return CodecFail(kVicErrBadData, "a bit-field mask is not a run of bits within the pixel");
    }
    if ((l->compression == BI_BITFIELDS || l->compression == BI_ALPHABITFIELDS) &&
        (l->masks[0] | l->masks[1] | l->masks[2]) == 0)
        return CodecFail(kVicErrBadData, "the bit-field masks are all zero, so every pixel would be black");
    return kVicOk;
}

int CheckCompression(const DibLayout& l, bool os2)
{
    switch (l.compression) {
    case BI_RGB:
        return kVicOk;
    case BI_RLE8:
    case BI_RLE4:
        // RLE8 needs 8 bits and RLE4 4 bits, and both need bottom-up rows, since RleDecoder writes
        // stored row 0 at the bottom.
        if (l.bitCount != (l.compression == BI_RLE8 ? 8 : 4) || l.topDown)
            return CodecFail(kVicErrBadData, "run-length coding does not fit the pixel depth or row order");
        return kVicOk;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        // Bit fields in an OS/2 header fall through to unsupported.
        if (os2)
            break;
        if (l.bitCount != 16 && l.bitCount != 32)
            return CodecFail(kVicErrBadData, "bit fields need 16 or 32 bits per pixel");
        return kVicOk;
    default:
        break;
    }
    return CodecFail(kVicErrUnsupported, "this kind of bitmap compression is not read");
}

}  // namespace

int ParseDibHeader(const BYTE* dib, size_t size, DibLayout* layout, size_t paletteRoom)
{
    DibLayout l;
    if (size < 4)
        return CodecFail(kVicErrTruncated, "the bitmap header is cut short");
    const std::uint32_t headerSize = GetLE32(dib);
    std::int64_t width, height;
    DWORD coloursUsed = 0;
    bool os2 = false;
    // A 12-byte core header holds 16-bit width and height; the other sizes hold signed 32-bit
    // ones.
    if (headerSize == 12) {
        if (size < 12)
            return CodecFail(kVicErrTruncated, "the bitmap header is cut short");
        width = GetLE16(dib + 4);
        height = GetLE16(dib + 6);
        l.bitCount = GetLE16(dib + 10);
        l.core = true;
    } else if ((headerSize >= 16 && headerSize <= 64) || IsWindowsHeaderSize(headerSize)) {
        if (size < headerSize)
            return CodecFail(kVicErrTruncated, "the bitmap header is cut short");
        width = static_cast<std::int32_t>(GetLE32(dib + 4));
        height = static_cast<std::int32_t>(GetLE32(dib + 8));
        l.bitCount = GetLE16(dib + 14);
        // Short OS/2 headers may stop before the compression field at offset 16 or the
        // colours-used field at offset 32; a missing field means uncompressed rows and a full
        // table.
        l.compression = headerSize >= 20 ? GetLE32(dib + 16) : BI_RGB;
        coloursUsed = headerSize >= 36 ? GetLE32(dib + 32) : 0;
        os2 = !IsWindowsHeaderSize(headerSize);
    } else {
        return CodecFail(kVicErrUnsupported, "the bitmap header has an unknown size");
    }
    l.headerSize = static_cast<int>(headerSize);
    // A negative height marks top-down rows and is stored positive; the 64-bit value keeps the
    // negation of the lowest int32 from overflowing.
    l.topDown = height < 0;
    if (height < 0)
        height = -height;
    if (width < 1 || height < 1)
        return CodecFail(kVicErrBadData, "the bitmap has no pixels");
    if (!IsImageSizeAllowed(width, height))
        return CodecFail(kVicErrTooLarge, "the bitmap is larger than 20000 x 20000 or 400 megapixels");
    l.width = static_cast<int>(width);
    l.height = static_cast<int>(height);
    if (l.bitCount != 1 && l.bitCount != 2 && l.bitCount != 4 && l.bitCount != 8 && l.bitCount != 16 &&
        l.bitCount != 24 && l.bitCount != 32)
        return CodecFail(kVicErrUnsupported, "the bitmap's pixel depth is not read");
    if (const int code = CheckCompression(l, os2); code != kVicOk)
        return code;

    size_t pos = headerSize;
    if (const int code = ReadMasks(dib, size, &l, &pos); code != kVicOk)
        return code;

    // The full table is 2^bitCount entries for indexed depths and 0 for others. Colours-used
    // replaces it except in core headers, so an 8-bit bitmap stating 0 gets 256 entries.
    const std::int64_t fullTable = l.bitCount <= 8 ? (1 << l.bitCount) : 0;
    std::int64_t entries = (l.core || coloursUsed == 0) ? fullTable : coloursUsed;
    if (entries > 256)
        return CodecFail(kVicErrBadData, "the colour table is larger than 256 entries");
    const size_t entryBytes = l.core ? 3 : 4;
    // A table running past the room the file leaves is cut: at 8 bits, with pos 40 and room 552,
    // (552 - 40) / 4 = 128 entries remain instead of 256.
    if (!l.core && paletteRoom != 0 && paletteRoom >= pos &&
        paletteRoom < pos + static_cast<size_t>(entries) * entryBytes)
        entries = static_cast<std::int64_t>((paletteRoom - pos) / entryBytes);
    l.paletteEntries = static_cast<int>(entries);
    l.paletteOffset = pos;
    l.tableEnd = pos + static_cast<size_t>(entries) * entryBytes;
    if (l.tableEnd > size)
        return CodecFail(kVicErrTruncated, "the colour table is cut short");
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, and (72 + 31) / 32 * 4 = 12
    // bytes; width 10 at 1 bit takes 4.
    l.stride = static_cast<size_t>((static_cast<std::uint64_t>(l.width) * l.bitCount + 31) / 32 * 4);
    *layout = l;
    return kVicOk;
}

int CheckRunLengthData(const DibLayout& layout, const BYTE* bits, size_t bitsSize)
{
    // Uncompressed rows need no walk.
    if (!layout.IsCompressed())
        return kVicOk;
    const Palette none;
    // The empty surface makes the walk dry, so the empty palette is never read.
    RleDecoder scan(layout, none, DibSurface{});
    if (const int code = scan.Decode(bits, bitsSize); code != kVicOk)
        return code;
    // Codes that stop early leave the rest of the picture to entry 0: fine
    // for a small picture, but a stated size out of all proportion to the
    // data is a forged header, not a picture.
    constexpr std::int64_t kLargePixels = 16 << 20;
    constexpr std::int64_t kPixelsPerByte = 65536;
    const std::int64_t pixels = static_cast<std::int64_t>(layout.width) * layout.height;
    // Refusal needs all three conditions: codes ending before the top row, at least 16 Mi pixels,
    // and under one data byte per 65536 pixels. A 20000 x 20000 picture is 400,000,000 pixels, so
    // data under 6103 bytes that ends early is refused.
    if (scan.RowReached() < layout.height - 1 && pixels >= kLargePixels &&
        pixels / kPixelsPerByte > static_cast<std::int64_t>(bitsSize))
        return CodecFail(kVicErrTruncated, "the run-length data ends long before the picture it claims");
    return kVicOk;
}

int DecodeDib(const DibLayout& layout, const BYTE* dib, const BYTE* bits, size_t bitsSize,
              const DibSurface& target)
{
    // A missing or mis-sized target is refused with no message.
    if (!target.IsValid() || target.width != layout.width || target.height != layout.height)
        return kVicErrBadArgument;
    // The palette is read even for 16-, 24- and 32-bit rows, which never use it.
    const Palette palette = ReadPalette(layout, dib);
    if (layout.IsCompressed())
        return RleDecoder(layout, palette, target).Decode(bits, bitsSize);
    return DecodeUncompressed(layout, palette, bits, bitsSize, target);
}

int ParseBmpFile(const BYTE* data, size_t size, DibLayout* layout, size_t* bitsOffset)
{
    // Room for the 14-byte file header plus the 4-byte size field of the info header.
    if (size < kBmpFileHeaderBytes + 4)
        return CodecFail(kVicErrTruncated, "the file is too short for a bitmap");
    if (data[0] != 'B' || data[1] != 'M')
        return CodecFail(kVicErrBadData, "the file does not begin with \"BM\"");
    // The rows' offset sits at byte 10. The span between the file header and that offset is the
    // room given to ParseDibHeader, and an offset of 14 or less gives room 0, so the table is not
    // cut.
    const std::uint32_t offset = GetLE32(data + 10);
    const size_t room = offset > kBmpFileHeaderBytes ? offset - kBmpFileHeaderBytes : 0;
    const int code = ParseDibHeader(data + kBmpFileHeaderBytes, size - kBmpFileHeaderBytes, layout, room);
    if (code != kVicOk)
        return code;
    const size_t tableEnd = kBmpFileHeaderBytes + layout->tableEnd;
    // An offset past the end of the file is refused; one that points into the header or the table
    // moves to tableEnd.
    if (offset > size)
        return CodecFail(kVicErrTruncated, "the rows of the bitmap lie beyond the end of the file");
    *bitsOffset = offset >= tableEnd ? offset : tableEnd;
    return kVicOk;
}

void WriteBmpHeaders(FILE* f, const BITMAPFILEHEADER& fileHeader, const BITMAPINFOHEADER& h)
{
    // Each field is written on its own, 14 bytes then 40, so struct padding and the host's byte
    // order never reach the file; signed fields go out as their 32-bit patterns, so a negative
    // height keeps its sign.
    WriteLE16(f, fileHeader.bfType);
    WriteLE32(f, fileHeader.bfSize);
    WriteLE16(f, fileHeader.bfReserved1);
    WriteLE16(f, fileHeader.bfReserved2);
    WriteLE32(f, fileHeader.bfOffBits);
    WriteLE32(f, h.biSize);
    WriteLE32(f, static_cast<std::uint32_t>(h.biWidth));
    WriteLE32(f, static_cast<std::uint32_t>(h.biHeight));
    WriteLE16(f, h.biPlanes);
    WriteLE16(f, h.biBitCount);
    WriteLE32(f, h.biCompression);
    WriteLE32(f, h.biSizeImage);
    WriteLE32(f, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    WriteLE32(f, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    WriteLE32(f, h.biClrUsed);
    WriteLE32(f, h.biClrImportant);
}
