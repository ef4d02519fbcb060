// Parts of the whole-canvas operations of DADC.h for callers that work on
// part of a canvas, or on pixel memory of their own.
#pragma once

#include <cstdint>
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

// The bilinear sampling with which RotateImage turns a picture by other
// than quarter turns, part of a target row at a time, for callers that
// need only some target pixels: the source turned by the angle about its
// centre, centred in a target of the size. Target pixels whose centres
// fall outside the source are not written. At 0 degrees every pixel is
// copied as it is, as RotateImage does.
class CTurnSampler {
public:
    CTurnSampler(double degrees, const DibSurface& source, int targetWidth, int targetHeight);
    // Columns first <= x < end of target row y, pixel first at out.
    void Row(int y, int first, int end, BYTE* out) const;

private:
    DibSurface m_Source;
    int m_TargetWidth;
    int m_TargetHeight;
    double m_Cos = 1;
    double m_Sin = 0;
    std::int64_t m_StepU = 0;
    std::int64_t m_StepV = 0;
};
