/*
 * Works out, for each axis of a blit, which destination pixels it reaches and which source pixel
 * each one samples, and sets up the view the source pixels are read through. MapStraight shifts
 * the destination by a fixed offset. MapStretched applies the centre rule, mirroring when exactly
 * one extent is negative. Both clip to the window and to the source size, and MapStretchedBlock
 * runs MapStretched once per axis. SourceView bounds its block by the smallest and largest samples
 * of the two maps. It reads the surface in place unless the source and destination memory overlap;
 * then it copies the block, or, for a same-row copy within one surface, leaves row staging to the
 * caller.
 */
#include "platform/gdi/BlitSupport.h"

#include <algorithm>
#include <cstring>

namespace gdi {

namespace {

using Int128 = __int128;

// A side of a copy as a run of pixels: a negative extent covers
// origin + extent .. origin - 1 and runs backwards.
struct Run {
    Int64 start;
    Int64 length;
    bool reversed;
};

// A negative extent becomes a forward run: origin 10 with extent -4 gives start 6 and length 4,
// covering 6..9, with reversed set.
Run MakeRun(Int64 origin, Int64 extent)
{
    if (extent < 0)
        return {origin + extent, -extent, true};
    return {origin, extent, false};
}

// Keeps the destination pixels whose samples lie inside the source; the
// samples move monotonically along the axis, so these form one run.
void Settle(AxisMap& map, Int64 first, std::vector<Int64>& samples, int sourceSize)
{
    // Samples are monotonic, so out-of-range samples can only sit at the two ends and are trimmed
    // from each end. If every sample is out of range, lo reaches hi and the map is empty.
    size_t lo = 0, hi = samples.size();
    while (lo < hi && (samples[lo] < 0 || samples[lo] >= sourceSize))
        ++lo;
    while (hi > lo && (samples[hi - 1] < 0 || samples[hi - 1] >= sourceSize))
        --hi;
    // Example: first 5, samples {-1, 0, 1, 2} and a source size of 2 give lo 1 and hi 3, so the
    // map covers destination pixels 6 and 7 with sources {0, 1}.
    map.first = static_cast<int>(first + static_cast<Int64>(lo));
    map.end = static_cast<int>(first + static_cast<Int64>(hi));
    map.source.assign(samples.begin() + static_cast<long>(lo), samples.begin() + static_cast<long>(hi));
}

}  // namespace

// Reading only the front and back is enough because every map's samples are monotonic. An empty
// map gives 0.
int AxisMap::SourceMin() const { return source.empty() ? 0 : std::min(source.front(), source.back()); }

int AxisMap::SourceMax() const { return source.empty() ? 0 : std::max(source.front(), source.back()); }

void MapStraight(AxisMap& map, Int64 origin, Int64 extent, Int64 sourceOrigin, int sourceSize, Int64 windowLo,
                 Int64 windowHi)
{
    // Destination pixels whose source (origin shifted) lies in 0..size-1.
    const Int64 lo = std::max({origin, windowLo, origin - sourceOrigin});
    const Int64 hi = std::min({origin + std::max<Int64>(extent, 0), windowHi, origin - sourceOrigin + sourceSize});
    map.source.clear();
    map.first = map.end = 0;
    if (lo >= hi)
        return;
    map.first = static_cast<int>(lo);
    map.end = static_cast<int>(hi);
    map.source.resize(static_cast<size_t>(hi - lo));
    for (Int64 i = lo; i < hi; ++i)
        map.source[static_cast<size_t>(i - lo)] = static_cast<int>(i - origin + sourceOrigin);
}

void MapStretched(AxisMap& map, Int64 origin, Int64 extent, Int64 sourceOrigin, Int64 sourceExtent, int sourceSize,
                  Int64 windowLo, Int64 windowHi)
{
    map.source.clear();
    map.first = map.end = 0;
    const Run target = MakeRun(origin, extent);
    const Run source = MakeRun(sourceOrigin, sourceExtent);
    // A zero extent on either side leaves the map empty.
    if (target.length == 0 || source.length == 0)
        return;
    const Int64 lo = std::max(target.start, windowLo);
    const Int64 hi = std::min(target.start + target.length, windowHi);
    if (lo >= hi)
        return;
    // Exactly one reversed side mirrors the copy, so reading starts from the source run's far end.
    const bool mirror = target.reversed != source.reversed;
    std::vector<Int64> samples(static_cast<size_t>(hi - lo));
    for (Int64 t = lo; t < hi; ++t) {
        const Int64 i = t - target.start;
        // i is counted from the start of the whole target run, not from lo, so window clipping
        // does not shift the samples. floor((2i + 1) * m / (2n)) is the centre rule in integers,
        // and the 128-bit product cannot overflow. With n 4 and m 2 the samples are 0, 0, 1, 1;
        // with n 2 and m 5 they are 1 and 3.
        Int64 j = static_cast<Int64>((static_cast<Int128>(2 * i + 1) * source.length) / (2 * target.length));
        if (mirror)
            j = source.length - 1 - j;
        // The sample can fall outside 0..sourceSize-1; Settle trims those samples off.
        samples[static_cast<size_t>(t - lo)] = source.start + j;
    }
    Settle(map, lo, samples, sourceSize);
}

void MapStretchedBlock(BlockMap& map, const RECT& window, Int64 x, Int64 y, Int64 width, Int64 height, Int64 xSource,
                       Int64 ySource, Int64 widthSource, Int64 heightSource, const DibSurface& source)
{
    MapStretched(map.columns, x, width, xSource, widthSource, source.width, window.left, window.right);
    MapStretched(map.rows, y, height, ySource, heightSource, source.height, window.top, window.bottom);
}

namespace {

// Destination row first + k takes source row first + k, in one surface.
bool TakesOwnRows(const DibSurface& source, const DibSurface& destination, const AxisMap& rows)
{
    // Both row arguments must describe the same memory with the same stride. Only rows are
    // checked; the columns may still shift within each row.
    if (source.bits != destination.bits || source.stride != destination.stride)
        return false;
    for (size_t k = 0; k < rows.source.size(); ++k)
        if (rows.source[k] != rows.first + static_cast<int>(k))
            return false;
    return true;
}

}  // namespace

SourceView::SourceView(const DibSurface& source, const DibSurface& destination, const AxisMap& columns,
                       const AxisMap& rows, bool rowwise)
    : m_x0(columns.SourceMin()), m_y0(rows.SourceMin()), m_Format(source.format)
{
    const int x0 = m_x0, y0 = m_y0, x1 = columns.SourceMax() + 1, y1 = rows.SourceMax() + 1;
    m_Width = x1 - x0;
    const long pixelBytes = source.PixelBytes();
    // Half-open overlap test on the two surfaces' memory ranges.
    const bool overlapping =
        source.MemoryBegin() < destination.MemoryEnd() && destination.MemoryBegin() < source.MemoryEnd();
    m_bRowwise = overlapping && rowwise && TakesOwnRows(source, destination, rows);
    // With no overlap, with a rowwise view, or with an empty block, rows are read in place. Row(y)
    // starts at pixel (x0, y0) and steps stride bytes backward for each row after y0.
    if (!overlapping || m_bRowwise || x0 >= x1 || y0 >= y1) {
        m_First = source.At(x0, y0);
        m_Step = -static_cast<long>(source.stride);
        return;
    }
    // The block is copied row by row into m_Copy, so writes to the destination cannot change
    // source pixels before they are read. Example: columns 2..4 of 3-byte pixels give a rowBytes
    // of 9, and row y starts at m_Copy + 9 * (y - y0).
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * static_cast<size_t>(pixelBytes);
    m_Copy.resize(rowBytes * static_cast<size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y)
        std::memcpy(m_Copy.data() + rowBytes * static_cast<size_t>(y - y0), source.At(x0, y), rowBytes);
    m_First = m_Copy.data();
    m_Step = static_cast<long>(rowBytes);
}

}  // namespace gdi
