// The pixel memory a device context draws on, and the small pieces every
// drawing call shares to write it: a solid colour in a surface's own format,
// the monochrome colour rule and the raster operations of the blits.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/sys/WinTypes.h"

// How a surface stores its pixels.
// - Bgr24: blue, green, red (a canvas).
// - Bgra32: blue, green, red, alpha (a 32-bit section; drawing calls leave
//   alpha 0, as the platform's do).
// - Mono8: a monochrome bitmap, one byte per pixel: 0 is a cleared bit
//   (black), 255 a set bit (white). Whole bytes let the raster operations
//   work on masks exactly as on bits, and let mask rows be read like colour
//   rows.
enum class PixelFormat : std::uint8_t { Bgr24, Bgra32, Mono8 };

constexpr int BytesPerPixel(PixelFormat format)
{
    return format == PixelFormat::Bgr24 ? 3 : format == PixelFormat::Bgra32 ? 4 : 1;
}

// Rows are stored bottom-up (a negative stride walks a top-down bitmap);
// y is counted from the top.
struct DibSurface {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    PixelFormat format = PixelFormat::Bgr24;

    bool IsValid() const { return bits && width > 0 && height > 0; }
    int PixelBytes() const { return BytesPerPixel(format); }
    BYTE* Row(int y) const { return bits + static_cast<long>(height - 1 - y) * stride; }
    BYTE* At(int x, int y) const { return Row(y) + static_cast<long>(x) * PixelBytes(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The first and one-past-last byte of the memory the rows span.
    const BYTE* MemoryBegin() const;
    const BYTE* MemoryEnd() const;
};

namespace gdi {

// A colour drawn on a monochrome surface becomes the nearer of black and
// white by its luminance: 0.299 R + 0.587 G + 0.114 B of at least 127.5
// sets the bit (white).
constexpr BYTE MonoByte(COLORREF colour)
{
    return 299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour) >= 127500 ? 255 : 0;
}

// The colour of a pixel as stored (alpha dropped; a mono bit is black or
// white).
COLORREF LoadColour(const BYTE* p, PixelFormat format);
// Writes the colour in the format (alpha 0; mono by MonoByte).
void StoreColour(BYTE* p, PixelFormat format, COLORREF colour);

// Paints runs of one colour in one surface format, copying it or (merge)
// OR-ing it into the pixels. The colour is laid out once as a byte pattern
// that repeats every 48 bytes (a whole number of pixels of every format),
// so a run is filled by 16-byte block stores.
class SolidPainter {
public:
    SolidPainter(COLORREF colour, PixelFormat format, bool merge);

    void operator()(BYTE* p, int pixels) const
    {
        const size_t n = static_cast<size_t>(pixels) * m_PixelBytes;
        if (m_bMerge)
            Merge(p, n);
        else if (m_bUniform && n >= kLongRun)
            std::memset(p, m_Pattern[0], n);
        else
            Copy(p, n);
    }

private:
    static constexpr size_t kPatternBytes = 48;
    // A grey run at least this long is left to the library's memset, which
    // costs a call but is the faster on long runs.
    static constexpr size_t kLongRun = 512;
    struct Block {
        BYTE bytes[16];
    };

    void Copy(BYTE* p, size_t n) const
    {
        if (n < 16) {
            CopyShort(p, n);
            return;
        }
        // Local copies stay in registers (stores through p may alias the
        // members).
        Block b0, b1, b2;
        std::memcpy(&b0, m_Pattern, 16);
        std::memcpy(&b1, m_Pattern + 16, 16);
        std::memcpy(&b2, m_Pattern + 32, 16);
        BYTE* const end = p + n;
        for (; end - p >= 48; p += 48) {
            std::memcpy(p, &b0, 16);
            std::memcpy(p + 16, &b1, 16);
            std::memcpy(p + 32, &b2, 16);
        }
        if (end - p >= 16)
            std::memcpy(p, &b0, 16);
        if (end - p >= 32)
            std::memcpy(p + 16, &b1, 16);
        // The last 16 bytes, overlapping what is written, in their phase.
        std::memcpy(end - 16, m_Pattern + (n - 16) % kPatternBytes, 16);
    }

    // Runs of a few pixels (letters, thin strokes) by two overlapping word
    // stores: a call to the library's copy would cost more than the run.
    void CopyShort(BYTE* p, size_t n) const
    {
        if (n >= 8) {
            std::memcpy(p, m_Pattern, 8);
            std::memcpy(p + n - 8, m_Pattern + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(p, m_Pattern, 4);
            std::memcpy(p + n - 4, m_Pattern + n - 4, 4);
        } else {
            for (size_t i = 0; i < n; ++i)
                p[i] = m_Pattern[i];
        }
    }

    void Merge(BYTE* p, size_t n) const
    {
        // Whole 48-byte blocks through local copies of the pattern, 16 bytes
        // at a time (byte by byte through the member, every store through p
        // would reload the pattern).
        Block b[3];
        std::memcpy(b, m_Pattern, sizeof b);
        for (; n >= kPatternBytes; n -= kPatternBytes, p += kPatternBytes) {
            OrBlock(p, b[0]);
            OrBlock(p + 16, b[1]);
            OrBlock(p + 32, b[2]);
        }
        for (size_t i = 0; i < n; ++i)
            p[i] |= m_Pattern[i];
    }

    static void OrBlock(BYTE* p, const Block& pattern)
    {
        Block d;
        std::memcpy(&d, p, sizeof d);
        for (size_t i = 0; i < sizeof d.bytes; ++i)
            d.bytes[i] |= pattern.bytes[i];
        std::memcpy(p, &d, sizeof d);
    }

    // The pattern twice, so that any 16 bytes of it can be read in one.
    BYTE m_Pattern[2 * kPatternBytes];
    size_t m_PixelBytes;
    bool m_bMerge;
    bool m_bUniform;
};

// The source-combining raster operations on bytes (the same on colour
// channels and on mono bytes).
enum class ByteOp : std::uint8_t { Copy, And, Or, Xor };

// dst[i] = dst[i] op src[i] for n bytes; dst and src do not overlap.
void CombineBytes(ByteOp op, BYTE* dst, const BYTE* src, size_t n);

}  // namespace gdi
