/*
 * Finds the memory span a surface's rows cover, converts one colour to and from a pixel's bytes,
 * lays out the solid painter's repeating pattern, and applies the byte raster operations eight
 * bytes at a time.
 */
#include "platform/gdi/Pixels.h"

#include <cstdint>

const BYTE* DibSurface::MemoryBegin() const
{
    if (!IsValid())
        return bits;
    // Row(y) is bits + (height-1-y)*stride, so the lowest address is Row(height-1) for a positive
    // stride and Row(0) for a negative one. An invalid surface gives the empty range bits..bits.
    return stride >= 0 ? Row(height - 1) : Row(0);
}

const BYTE* DibSurface::MemoryEnd() const
{
    if (!IsValid())
        return bits;
    const BYTE* last = stride >= 0 ? Row(0) : Row(height - 1);
    // The end stops after the last row's pixels, not its padding. With height 3, stride 12 and
    // width 3 in Bgr24, the end is bits + 24 + 9.
    return last + static_cast<long>(width) * PixelBytes();
}

namespace gdi {

COLORREF LoadColour(const BYTE* p, PixelFormat format)
{
    // Any nonzero byte reads as white.
    if (format == PixelFormat::Mono8)
        return p[0] ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return RGB(p[2], p[1], p[0]);
}

void StoreColour(BYTE* p, PixelFormat format, COLORREF colour)
{
    switch (format) {
    case PixelFormat::Mono8:
        p[0] = MonoByte(colour);
        return;
    case PixelFormat::Bgra32:
        p[3] = 0;
        [[fallthrough]];
    case PixelFormat::Bgr24:
        p[0] = GetBValue(colour);
        p[1] = GetGValue(colour);
        p[2] = GetRValue(colour);
        return;
    }
}

SolidPainter::SolidPainter(COLORREF colour, PixelFormat format, bool merge)
    : m_PixelBytes(static_cast<size_t>(BytesPerPixel(format))), m_bMerge(merge)
{
    // One pixel repeated over 12 bytes (whole pixels of every format), then
    // that block over the pattern by fixed-size copies: texts paint letter
    // by letter, a painter each.
    constexpr size_t kBlockBytes = 12;
    static_assert(2 * kPatternBytes % kBlockBytes == 0);
    BYTE block[kBlockBytes];
    StoreColour(block, format, colour);
    // Each byte repeats the one a pixel earlier, so a Bgr24 colour fills the 12 bytes as four
    // pixels and a Bgra32 colour as three.
    for (size_t i = m_PixelBytes; i < kBlockBytes; ++i)
        block[i] = block[i - m_PixelBytes];
    for (size_t i = 0; i < 2 * kPatternBytes; i += kBlockBytes)
        std::memcpy(m_Pattern + i, block, kBlockBytes);
    // Uniform means every byte of a pixel is equal, so memset can paint it. This always holds for
    // Mono8, holds for Bgr24 on a grey such as RGB(128,128,128), and holds for Bgra32 only on
    // black, since alpha is 0.
    m_bUniform = true;
    for (size_t i = 1; i < m_PixelBytes; ++i)
        m_bUniform = m_bUniform && m_Pattern[i] == m_Pattern[0];
}

namespace {

// Eight bytes at a time through 64-bit words, then the rest.
template <class Op>
void CombineWords(BYTE* dst, const BYTE* src, size_t n, Op op)
{
    for (; n >= 8; n -= 8, dst += 8, src += 8) {
        std::uint64_t d, s;
        std::memcpy(&d, dst, 8);
        std::memcpy(&s, src, 8);
        d = op(d, s);
        std::memcpy(dst, &d, 8);
    }
    // Bitwise operations on the widened bytes match those on the bytes themselves, so the
    // narrowing is exact.
    for (; n > 0; --n, ++dst, ++src)
        *dst = static_cast<BYTE>(op(std::uint64_t{*dst}, std::uint64_t{*src}));
}

}  // namespace

void CombineBytes(ByteOp op, BYTE* dst, const BYTE* src, size_t n)
{
    switch (op) {
    case ByteOp::Copy:
        std::memcpy(dst, src, n);
        return;
    case ByteOp::And:
        CombineWords(dst, src, n, [](std::uint64_t d, std::uint64_t s) { return d & s; });
        return;
    case ByteOp::Or:
        CombineWords(dst, src, n, [](std::uint64_t d, std::uint64_t s) { return d | s; });
        return;
    case ByteOp::Xor:
        CombineWords(dst, src, n, [](std::uint64_t d, std::uint64_t s) { return d ^ s; });
        return;
    }
}

}  // namespace gdi
