// Alpha blending: the source over the destination.
//
// Rule: with the source colour s and alpha a (from a 32-bit source with
// AC_SRC_ALPHA, its colours premultiplied; 255 otherwise), both scaled by
// the constant alpha c first (s * c / 255, a * c / 255), each channel d of
// the destination becomes min(255, s + d * (255 - a) / 255), every quotient
// truncated. So a = 255 gives the source exactly and a = 0 (with s = 0)
// keeps the destination exactly; a premultiplied s = o * a / 255 gives
// o * a / 255 + d * (255 - a) / 255. A 32-bit destination blends its alpha
// the same way.
#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/DC.h"

namespace {

using gdi::AxisMap;
using gdi::Int64;

// x / 255 for 0 <= x <= 65279.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

struct BlendPixel {
    unsigned constant;  // the constant alpha
    bool perPixel;      // the source's own alpha counts

    // One pixel: dst has dstBytes bytes (3 or 4); src holds at least three.
    void operator()(BYTE* dst, int dstBytes, const BYTE* src) const
    {
        unsigned a = perPixel ? src[3] : 255;
        unsigned s0 = src[0], s1 = src[1], s2 = src[2];
        if (constant != 255) {
            s0 = Div255(s0 * constant);
            s1 = Div255(s1 * constant);
            s2 = Div255(s2 * constant);
            a = Div255(a * constant);
        }
        const unsigned keep = 255 - a;
        dst[0] = static_cast<BYTE>(std::min(255u, s0 + Div255(dst[0] * keep)));
        dst[1] = static_cast<BYTE>(std::min(255u, s1 + Div255(dst[1] * keep)));
        dst[2] = static_cast<BYTE>(std::min(255u, s2 + Div255(dst[2] * keep)));
        if (dstBytes == 4)
            dst[3] = static_cast<BYTE>(std::min(255u, a + Div255(dst[3] * keep)));
    }
};

// The common case: a premultiplied 32-bit source over a canvas.
inline void BlendPremultipliedOverBgr(BYTE* dst, const BYTE* src)
{
    const unsigned keep = 255u - src[3];
    dst[0] = static_cast<BYTE>(std::min(255u, src[0] + Div255(dst[0] * keep)));
    dst[1] = static_cast<BYTE>(std::min(255u, src[1] + Div255(dst[1] * keep)));
    dst[2] = static_cast<BYTE>(std::min(255u, src[2] + Div255(dst[2] * keep)));
}

std::uint32_t Load32(const BYTE* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// n premultiplied source pixels (pixel k at src + 4 * index(k)) over n
// canvas pixels, four at a time in 16-bit lanes (the same integer rule as
// above). Each canvas pixel is read as four bytes and all but the group's
// last written as four; the fourth, the next pixel's first, is given keep
// 255 and source 0 so that it is written back as it was.
template <class Index>
void BlendPremultipliedRow(BYTE* dst, const BYTE* src, Index index, int n)
{
    // An unstretched row reads its source pixels one after another (the
    // samples of a stretch step by 0 or 1, or by 1 or 2, so a row whose ends
    // lie n - 1 apart stepped by 1 throughout).
    const bool contiguous = n > 0 && index(n - 1) - index(0) == n - 1;
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i colour = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    auto blendHalf = [&](__m128i d, __m128i s) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i keep = _mm_sub_epi16(full, _mm_and_si128(alpha, colour));
        __m128i product = _mm_mullo_epi16(d, keep);
        product = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        return _mm_add_epi16(product, _mm_and_si128(s, colour));
    };
    // The fourth byte of the group's last pixel must lie in the run.
    for (; k + 4 < n; k += 4) {
        BYTE* p = dst + 3 * k;
        const __m128i sp = contiguous ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * index(k)))
                                      : _mm_setr_epi32(static_cast<int>(Load32(src + 4 * index(k))),
                                                       static_cast<int>(Load32(src + 4 * index(k + 1))),
                                                       static_cast<int>(Load32(src + 4 * index(k + 2))),
                                                       static_cast<int>(Load32(src + 4 * index(k + 3))));
        // Masks are mostly empty or full: nothing to do, or a plain copy.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(sp, zero)) == 0xFFFF)
            continue;
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(sp, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) {
            for (int j = 0; j < 4; ++j)
                std::memcpy(p + 3 * j, src + 4 * index(k + j), 3);
            continue;
        }
        const __m128i d = _mm_setr_epi32(static_cast<int>(Load32(p)), static_cast<int>(Load32(p + 3)),
                                         static_cast<int>(Load32(p + 6)), static_cast<int>(Load32(p + 9)));
        const __m128i low = blendHalf(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(sp, zero));
        const __m128i high = blendHalf(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(sp, zero));
        alignas(16) std::uint32_t out[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
        std::memcpy(p, &out[0], 4);
        std::memcpy(p + 3, &out[1], 4);
        std::memcpy(p + 6, &out[2], 4);
        // Three bytes: a fourth would overlap the next group's first load
        // and stall it.
        std::memcpy(p + 9, &out[3], 3);
    }
#endif
    for (; k < n; ++k)
        BlendPremultipliedOverBgr(dst + 3 * k, src + 4 * index(k));
}

}  // namespace

bool CDC::AlphaBlend(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                     int heightSrc, BLENDFUNCTION blend)
{
    if (!source || blend.BlendOp != AC_SRC_OVER || !m_Surface.IsValid() || !source->m_Surface.IsValid())
        return false;
    const DibSurface& src = source->m_Surface;
    if (m_Surface.format == PixelFormat::Mono8 || src.format == PixelFormat::Mono8)
        return false;
    if (width <= 0 || height <= 0 || widthSrc <= 0 || heightSrc <= 0 || xSrc < 0 || ySrc < 0 ||
        static_cast<Int64>(xSrc) + widthSrc > src.width || static_cast<Int64>(ySrc) + heightSrc > src.height)
        return false;
    gdi::BlockMap map;
    gdi::MapStretchedBlock(map, m_State.clip.GetBounds(), x, y, width, height, xSrc, ySrc, widthSrc, heightSrc, src);
    if (map.IsEmpty())
        return true;
    const AxisMap& columns = map.columns;
    const AxisMap& rows = map.rows;
    const gdi::SourceView view(src, m_Surface, columns, rows);
    const int srcBytes = src.PixelBytes();
    const int dstBytes = m_Surface.PixelBytes();
    const BlendPixel general{blend.SourceConstantAlpha,
                             (blend.AlphaFormat & AC_SRC_ALPHA) != 0 && src.format == PixelFormat::Bgra32};
    const bool fast = general.perPixel && general.constant == 255 && dstBytes == 3;
    const int x0 = view.X0();
    for (int ty = rows.first; ty < rows.end; ++ty) {
        const BYTE* in = view.Row(rows.source[static_cast<size_t>(ty - rows.first)]);
        BYTE* out = m_Surface.Row(ty);
        m_State.clip.ForEachSpan(ty, columns.first, columns.end, [&](int a, int b) {
            const int* sx = columns.source.data() + (a - columns.first);
            BYTE* p = out + static_cast<long>(dstBytes) * a;
            if (fast) {
                const BYTE* row = in - 4 * static_cast<long>(x0);
                BlendPremultipliedRow(
                    p, row, [sx](int k) { return sx[k]; }, b - a);
                return;
            }
            for (int tx = a; tx < b; ++tx, ++sx, p += dstBytes)
                general(p, dstBytes, in + srcBytes * (*sx - x0));
        });
    }
    return true;
}
