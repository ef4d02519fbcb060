#include "engine/helpers/PixelRows.h"

#include <cstring>

#include "imaging/DADC.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// x / 255 truncated, exact for 0 <= x <= 65025.
inline unsigned Div255(unsigned x) { return (x + (x >> 8) + 1) >> 8; }

inline BYTE BlendByte(unsigned src, unsigned dst, unsigned g)
{
    return static_cast<BYTE>(Div255(src * g) + Div255(dst * (255 - g)));
}

// Whether all 16 alphas equal value.
inline bool AllEqual16(const BYTE* alpha, BYTE value)
{
    std::uint64_t a, b;
    std::memcpy(&a, alpha, 8);
    std::memcpy(&b, alpha + 8, 8);
    const std::uint64_t pattern = 0x0101010101010101ull * value;
    return a == pattern && b == pattern;
}

// The alphas of 16 pixels spread over their 48 channel bytes.
inline void SpreadAlpha16(const BYTE* alpha, BYTE* spread)
{
    for (int i = 0; i < 16; ++i)
        spread[3 * i] = spread[3 * i + 1] = spread[3 * i + 2] = alpha[i];
}

#if defined(__SSE2__)

// The same quotient as ((x + 1) * 257) >> 16.
inline __m128i Div255(__m128i x)
{
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// Eight 16-bit lanes: src * g / 255 + dst * (255 - g) / 255.
inline __m128i BlendLanes(__m128i src, __m128i dst, __m128i g)
{
    const __m128i full = _mm_set1_epi16(255);
    return _mm_add_epi16(Div255(_mm_mullo_epi16(src, g)), Div255(_mm_mullo_epi16(dst, _mm_sub_epi16(full, g))));
}

// 48 bytes (16 pixels): with alphas spread per byte, or one alpha for all.
inline void Blend48(BYTE* dst, const BYTE* src, const BYTE* spread, const __m128i* constant)
{
    const __m128i zero = _mm_setzero_si128();
    for (int k = 0; k < 48; k += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
        __m128i gLo, gHi;
        if (constant) {
            gLo = gHi = *constant;
        } else {
            const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(spread + k));
            gLo = _mm_unpacklo_epi8(g, zero);
            gHi = _mm_unpackhi_epi8(g, zero);
        }
        const __m128i lo = BlendLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), gLo);
        const __m128i hi = BlendLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), gHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_packus_epi16(lo, hi));
    }
}

#else

inline void Blend48(BYTE* dst, const BYTE* src, const BYTE* spread, const BYTE* constant)
{
    for (int k = 0; k < 48; ++k)
        dst[k] = BlendByte(src[k], dst[k], constant ? *constant : spread[k]);
}

#endif

}  // namespace

void BlendRowThroughMask(BYTE* dst, const BYTE* src, const BYTE* alpha, int width)
{
    int x = 0;
    BYTE spread[48];
    for (; x + 16 <= width; x += 16) {
        BYTE* d = dst + 3 * x;
        const BYTE* s = src + 3 * x;
        const BYTE* a = alpha + x;
        // Most of a mask is all effect, all original or one grey.
        if (AllEqual16(a, 0))
            continue;
        if (AllEqual16(a, 255)) {
            std::memcpy(d, s, 48);
            continue;
        }
        if (AllEqual16(a, a[0])) {
#if defined(__SSE2__)
            const __m128i g = _mm_set1_epi16(a[0]);
            Blend48(d, s, nullptr, &g);
#else
            Blend48(d, s, nullptr, a);
#endif
            continue;
        }
        SpreadAlpha16(a, spread);
        Blend48(d, s, spread, nullptr);
    }
    for (; x < width; ++x)
        for (int c = 0; c < 3; ++c)
            dst[3 * x + c] = BlendByte(src[3 * x + c], dst[3 * x + c], alpha[x]);
}

void BlendColorThroughMask(BYTE* dst, COLORREF colour, const BYTE* alpha, int width)
{
    const BYTE bgr[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
    BYTE source[48];
    for (int i = 0; i < 16; ++i)
        std::memcpy(source + 3 * i, bgr, 3);
    int x = 0;
    for (; x + 16 <= width; x += 16)
        BlendRowThroughMask(dst + 3 * x, source, alpha + x, 16);
    for (; x < width; ++x)
        for (int c = 0; c < 3; ++c)
            dst[3 * x + c] = BlendByte(bgr[c], dst[3 * x + c], alpha[x]);
}

CRowReducer::CRowReducer(int width, int level)
    // Padded so the vector steps may write past the last byte.
    : m_iWidth(width), m_iLevel(level), m_Means(static_cast<size_t>(3 * width * level) + 16, 0)
{
}

namespace {

// Fetches rows into cache bit by bit while another row is worked on: at
// position i of the row being read, the same position of each next row and
// the proportional position of the extra row.
struct RowPrefetch {
    const BYTE* next[4] = {};
    int nextCount = 0;
    const BYTE* also = nullptr;
    int alsoShift = 0;  // 1 for level 2, 2 for level 4

    void At(int i) const
    {
        for (int j = 0; j < nextCount; ++j)
            __builtin_prefetch(next[j] + i, 0, 3);
        if (also && (i & ((64 << alsoShift) - 1)) == 0)
            __builtin_prefetch(also + (i >> alsoShift), 0, 3);
    }
};

// The truncated mean of the level x level block starting at each byte
// position i < count: the same channel of `level` neighbouring pixels
// (3 bytes apart) in each of the rows. Returns how many positions were done;
// the caller does the rest. Each row must hold count + 3 (level - 1) + 15
// bytes for the vector steps.
template <int Level>
int BlockMeans(const BYTE* const* rows, int count, BYTE* means, const RowPrefetch& prefetch)
{
#if defined(__SSE2__)
    constexpr int kShift = Level == 2 ? 2 : 4;
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        if ((i & 63) == 0)
            prefetch.At(i);
        __m128i lo = zero, hi = zero;
        for (int j = 0; j < Level; ++j) {
            for (int k = 0; k < Level; ++k) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[j] + i + 3 * k));
                lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
                hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
            }
        }
        const __m128i packed = _mm_packus_epi16(_mm_srli_epi16(lo, kShift), _mm_srli_epi16(hi, kShift));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(means + i), packed);
    }
    return i;
#else
    (void)rows;
    (void)count;
    (void)means;
    (void)prefetch;
    return 0;
#endif
}

}  // namespace

void CRowReducer::ReduceRow(const CDADC& filter, int y, BYTE* out, int nextY, const BYTE* also)
{
    const int level = m_iLevel;
    if (level == 1) {
        std::memcpy(out, filter.Row(y), static_cast<size_t>(3 * m_iWidth));
        return;
    }
    const BYTE* rows[4] = {};
    RowPrefetch prefetch;
    for (int j = 0; j < level && j < 4; ++j) {
        rows[j] = filter.Row(y * level + j);
        if (nextY >= 0)
            prefetch.next[prefetch.nextCount++] = filter.Row(nextY * level + j);
    }
    prefetch.also = also;
    prefetch.alsoShift = level == 2 ? 1 : 2;
    // Positions whose block lies in the row; the vector steps stop where
    // they would read past the row's pixels.
    const int bytes = 3 * m_iWidth * level;
    const int needed = bytes - 3 * (level - 1);
    const int vectorCount = needed - 15;
    BYTE* means = m_Means.data();
    int done = 0;
    if (level == 2 && vectorCount > 0)
        done = BlockMeans<2>(rows, vectorCount, means, prefetch);
    else if (level == 4 && vectorCount > 0)
        done = BlockMeans<4>(rows, vectorCount, means, prefetch);
    const unsigned area = static_cast<unsigned>(level * level);
    for (int i = done; i < needed; ++i) {
        unsigned total = 0;
        for (int j = 0; j < level; ++j)
            for (int k = 0; k < level; ++k)
                total += rows[j][i + 3 * k];
        means[i] = static_cast<BYTE>(total / area);
    }
    // Output pixel x is the block starting at filter pixel x L: four bytes
    // copied, the fourth overwritten by the next pixel (the last pixel
    // takes three).
    const int stride = 3 * level;
    const int width = m_iWidth;
    for (int x = 0; x + 1 < width; ++x)
        std::memcpy(out + 3 * x, means + stride * x, 4);
    if (width > 0)
        std::memcpy(out + 3 * (width - 1), means + stride * (width - 1), 3);
}

