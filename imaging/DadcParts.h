// Parts of the whole-canvas operations of DADC.h for callers that work on
// part of a canvas, or on pixel memory of their own.
#pragma once

#include <vector>

#include "platform/gdi/Pixels.h"
#include "platform/sys/WinTypes.h"

// The tint of CDADC::Tint, a row at a time, for callers that tint only the
// pixels they use.
class CRowTint {
public:
    CRowTint(COLORREF colour, double mix);
    void Apply(BYTE* pixels, int count) const;

private:
    // Each channel of mix * (grey * tint / 255) + (1 - mix) * channel,
    // truncated into 0..255, for every grey and channel value: a pixel
    // costs three lookups.
    std::vector<BYTE> m_Table;  // [channel][grey][value]
};

// The size of the canvas RotateDADC makes for a source of width x height.
SIZE RotatedCanvasSize(int width, int height, double degrees);
// RotateDADC into memory the caller holds, sized by RotatedCanvasSize;
// false when it cannot be turned.
bool RotateIntoSurface(const DibSurface& source, double degrees, COLORREF fill, const DibSurface& target);
