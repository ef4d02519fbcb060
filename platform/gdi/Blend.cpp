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
#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/DC.h"

#include <algorithm>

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
                for (int tx = a; tx < b; ++tx, ++sx, p += 3)
                    BlendPremultipliedOverBgr(p, in + 4 * (*sx - x0));
                return;
            }
            for (int tx = a; tx < b; ++tx, ++sx, p += dstBytes)
                general(p, dstBytes, in + srcBytes * (*sx - x0));
        });
    }
    return true;
}
