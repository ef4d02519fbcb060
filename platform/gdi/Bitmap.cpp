// Bitmaps for memory device contexts.
#include <cstdint>
#include <limits>
#include <new>

#include "platform/gdi/DC.h"

namespace {

// Larger bitmaps are refused like a failed allocation.
constexpr std::uint64_t kMaxBitmapBytes = 0xFFFFFFFFull;

}  // namespace

CBitmap::~CBitmap()
{
    // Telling the device context to forget the bitmap keeps it from holding a pointer to a
    // destroyed bitmap.
    if (m_pSelectedIn)
        m_pSelectedIn->ForgetBitmap(this);
}

bool CBitmap::Make(int width, int height, PixelFormat format, bool topDown)
{
    // A bitmap that is stock or selected into a device context is never reallocated, and each side
    // must be at least one pixel.
    if (IsStock() || m_pSelectedIn || width < 1 || height < 1)
        return false;
    // Rows are padded to a multiple of 4 bytes, so a 10-byte row takes (10 + 3) / 4 * 4 = 12. The
    // arithmetic is 64-bit so that the size check sees the true product.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * BytesPerPixel(format) + 3) / 4 * 4;
    const std::uint64_t bytes = stride * static_cast<std::uint64_t>(height);
    if (bytes > kMaxBitmapBytes)
        return false;
    // The value-initialising () zero-fills the pixels, and nothrow turns an allocation failure
    // into a false return.
    BYTE* memory = new (std::nothrow) BYTE[bytes]();
    if (!memory)
        return false;
    m_Memory.reset(memory);
    m_Surface = DibSurface{memory, width, height, static_cast<int>(stride), format};
    // For a top-down bitmap, bits points at the last row in memory and the stride is negative, so
    // stepping by the stride from bits moves back toward the start of the block.
    if (topDown) {
        m_Surface.bits = memory + (static_cast<std::uint64_t>(height) - 1) * stride;
        m_Surface.stride = -m_Surface.stride;
    }
    SetCreated();
    return true;
}

bool CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1)
        return false;
    if (bitsPerPixel == 24 || bitsPerPixel == 32)
        return !bits && Make(width, height, bitsPerPixel == 24 ? PixelFormat::Bgr24 : PixelFormat::Bgra32, false);
    if (bitsPerPixel != 1 || !Make(width, height, PixelFormat::Mono8, false))
        return false;
    if (bits) {
        const auto* packed = static_cast<const BYTE*>(bits);
        // Each packed row is padded to 16 bits, so a width of 20 gives (20 + 15) / 16 * 2 = 4
        // bytes.
        const size_t rowBytes = (static_cast<size_t>(width) + 15) / 16 * 2;
        for (int y = 0; y < height; ++y) {
            const BYTE* in = packed + static_cast<size_t>(y) * rowBytes;
            BYTE* out = m_Surface.Row(y);
            for (int x = 0; x < width; ++x)
                out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
        }
    }
    return true;
}

bool CBitmap::CreateCompatibleBitmap(const CDC* dc, int width, int height)
{
    const PixelFormat format = dc ? dc->GetSurface().format : PixelFormat::Bgr24;
    // Only a mono device context gives a mono bitmap. Any other format, and a null dc, gives
    // Bgr24.
    return Make(width, height, format == PixelFormat::Mono8 ? PixelFormat::Mono8 : PixelFormat::Bgr24, false);
}

bool CBitmap::CreateDIBSection(const BITMAPINFO* info, void** bits)
{
    if (bits)
        *bits = nullptr;
    // Only a single-plane, uncompressed bitmap (biCompression 0) is accepted.
    if (!info || info->bmiHeader.biPlanes != 1 || info->bmiHeader.biCompression != 0)
        return false;
    const WORD depth = info->bmiHeader.biBitCount;
    if (depth != 24 && depth != 32)
        return false;
    const LONG height = info->bmiHeader.biHeight;
    // The minimum LONG is refused because negating it would overflow.
    if (height == std::numeric_limits<LONG>::min())
        return false;
    const bool topDown = height < 0;
    if (!Make(info->bmiHeader.biWidth, topDown ? -height : height,
              depth == 24 ? PixelFormat::Bgr24 : PixelFormat::Bgra32, topDown))
        return false;
    if (bits)
        *bits = m_Memory.get();
    return true;
}

bool CBitmap::DeleteObject()
{
    // A bitmap that is still selected into a device context is refused. A stock bitmap reports
    // success without being freed.
    if (m_pSelectedIn)
        return false;
    if (IsStock())
        return true;
    m_Memory.reset();
    m_Surface = DibSurface{};
    return CGdiObject::DeleteObject();
}
