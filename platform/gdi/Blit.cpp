// Block copies between device contexts.
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// One side of a stretch: the covered span and whether it runs backwards.
struct Span {
    int start;
    int length;
    bool reversed;
};

Span MakeSpan(int origin, int extent)
{
    if (extent < 0)
        return {origin + extent, -extent, true};
    return {origin, extent, false};
}

// For each target index 0..target.length-1 the source index (absolute), by
// centre sampling, mirrored when exactly one side runs backwards.
void MapSamples(std::vector<int>& map, const Span& target, const Span& source)
{
    map.resize(static_cast<size_t>(target.length));
    const bool mirror = target.reversed != source.reversed;
    const std::int64_t m = source.length;
    const std::int64_t n = target.length;
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t j = ((2 * i + 1) * m) / (2 * n);
        if (mirror)
            j = m - 1 - j;
        map[static_cast<size_t>(i)] = source.start + static_cast<int>(j);
    }
}

}  // namespace

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, DWORD rop)
{
    if (!source || rop != SRCCOPY || !m_Surface.IsValid() || !source->m_Surface.IsValid())
        return false;
    const DibSurface& src = source->m_Surface;
    // Clip the block against both surfaces, moving both origins together.
    int dx = x, dy = y, sx = xSrc, sy = ySrc, w = width, h = height;
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    w = std::min({w, m_Surface.width - dx, src.width - sx});
    h = std::min({h, m_Surface.height - dy, src.height - sy});
    if (w <= 0 || h <= 0)
        return true;
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    // Within one surface, walk rows so that a source row is read before it
    // is overwritten; memmove handles the overlap inside a row.
    const bool sameSurface = src.bits == m_Surface.bits;
    if (sameSurface && dy > sy) {
        for (int row = h - 1; row >= 0; --row)
            std::memmove(m_Surface.Row(dy + row) + 3 * dx, src.Row(sy + row) + 3 * sx, rowBytes);
    } else {
        for (int row = 0; row < h; ++row)
            std::memmove(m_Surface.Row(dy + row) + 3 * dx, src.Row(sy + row) + 3 * sx, rowBytes);
    }
    return true;
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                     int heightSrc, DWORD rop)
{
    if (!source || rop != SRCCOPY || !m_Surface.IsValid() || !source->m_Surface.IsValid())
        return false;
    if (width == 0 || height == 0 || widthSrc == 0 || heightSrc == 0)
        return false;
    const DibSurface& dst = m_Surface;
    const Span dstX = MakeSpan(x, width), dstY = MakeSpan(y, height);
    const Span srcX = MakeSpan(xSrc, widthSrc), srcY = MakeSpan(ySrc, heightSrc);
    std::vector<int> columns, rows;
    MapSamples(columns, dstX, srcX);
    MapSamples(rows, dstY, srcY);

    // A copy within one surface reads from a snapshot, so overlapping
    // source and target areas cannot feed already written pixels back in.
    DibSurface src = source->m_Surface;
    std::vector<BYTE> snapshot;
    if (src.bits == dst.bits) {
        snapshot.assign(src.bits, src.bits + static_cast<size_t>(src.stride) * src.height);
        src.bits = snapshot.data();
    }
    for (int i = 0; i < dstY.length; ++i) {
        const int ty = dstY.start + i;
        const int sy = rows[static_cast<size_t>(i)];
        if (ty < 0 || ty >= dst.height || sy < 0 || sy >= src.height)
            continue;
        BYTE* out = dst.Row(ty);
        const BYTE* in = src.Row(sy);
        for (int k = 0; k < dstX.length; ++k) {
            const int tx = dstX.start + k;
            const int sx = columns[static_cast<size_t>(k)];
            if (tx < 0 || tx >= dst.width || sx < 0 || sx >= src.width)
                continue;
            std::memcpy(out + 3 * tx, in + 3 * sx, 3);
        }
    }
    return true;
}
