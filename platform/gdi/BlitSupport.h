// What the blits share: which destination pixels a copy reaches and which
// source pixel each samples, and a read-only view of the source block
// (through a copy when it shares memory with the destination).
#pragma once

#include <vector>

#include "platform/gdi/Pixels.h"
#include "platform/gdi/Raster.h"

namespace gdi {

// One axis of a copy: the destination pixels first <= i < end that lie in
// the clip window and sample a pixel inside the source, and the source
// pixel of each (source[i - first]).
struct AxisMap {
    int first = 0;
    int end = 0;
    std::vector<int> source;
    bool IsEmpty() const { return first >= end; }
    int SourceMin() const;
    int SourceMax() const;
};

// A one-to-one axis: destination origin + k takes source origin + k for
// 0 <= k < extent.
void MapStraight(AxisMap& map, Int64 origin, Int64 extent, Int64 sourceOrigin, int sourceSize, Int64 windowLo,
                 Int64 windowHi);
// A stretched axis (extents may be negative: one negative side mirrors):
// destination pixel i of n samples source pixel floor((i + 0.5) * m / n)
// of m, the centre rule.
void MapStretched(AxisMap& map, Int64 origin, Int64 extent, Int64 sourceOrigin, Int64 sourceExtent, int sourceSize,
                  Int64 windowLo, Int64 windowHi);

// Both axes of a stretched copy of the source block into the window.
struct BlockMap {
    AxisMap columns;
    AxisMap rows;
    bool IsEmpty() const { return columns.IsEmpty() || rows.IsEmpty(); }
};
void MapStretchedBlock(BlockMap& map, const RECT& window, Int64 x, Int64 y, Int64 width, Int64 height, Int64 xSource,
                       Int64 ySource, Int64 widthSource, Int64 heightSource, const DibSurface& source);

// The source pixels a map reads, read-only.
class SourceView {
public:
    // A view straight on the surface, or on a copy of the block when the
    // surface's memory overlaps the destination's. With rowwise, a copy
    // within one surface in which every destination row takes its own
    // source row is left for the caller to take row by row (IsRowwise).
    SourceView(const DibSurface& source, const DibSurface& destination, const AxisMap& columns, const AxisMap& rows,
               bool rowwise = false);

    // Each source row must be copied before its destination row is written.
    bool IsRowwise() const { return m_bRowwise; }

    // Pixel (x0, y) of row y.
    const BYTE* Row(int y) const { return m_First + static_cast<long>(y - m_y0) * m_Step; }
    int X0() const { return m_x0; }
    // Pixels per row: x0 <= x < x0 + Width().
    int Width() const { return m_Width; }
    PixelFormat Format() const { return m_Format; }

private:
    std::vector<BYTE> m_Copy;
    const BYTE* m_First = nullptr;
    long m_Step = 0;
    int m_x0 = 0;
    int m_y0 = 0;
    int m_Width = 0;
    bool m_bRowwise = false;
    PixelFormat m_Format = PixelFormat::Bgr24;
};

}  // namespace gdi
