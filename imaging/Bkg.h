// A background design: a flat colour or a shading between two colours along
// one of five geometries, optionally rippled, with a centre and a tilt; its
// image type says whether the design is drawn at all or the input image takes
// its place (decided by the effects' background drawing).
#pragma once

#include <cstdio>
#include <memory>

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

class CDC;
class CDADC;
class PackedDib;

class CBkg {
public:
    enum eGeom { kFlat = 0, kLeftRight = 1, kTopBottom = 2, kCircular = 3, kElliptical = 4, kTilted = 5 };
    enum eImageType { kDesign = 0, kImage = 1, kGreyImage = 2 };

    static constexpr double kMaxRippleFreq = 50.0;
    static constexpr double kMaxDegsAngle = 180.0;

    COLORREF m_Col1 = RGB(0, 0, 0);
    COLORREF m_Col2 = RGB(255, 255, 255);
    int m_Geom = kFlat;
    int m_eImageType = kDesign;
    double m_RippleFreq = 0.0;  // below 0.5 the shading is linear
    CVec m_Center;              // fractions of the rectangle's width and height
    double m_DegsAngle = 0.0;

    CBkg();
    void Reset();
    bool operator==(const CBkg& other) const;
    bool operator!=(const CBkg& other) const { return !(*this == other); }

    // Clamped into 0..50.
    void SetRippleFreq(double f);
    // Clamped into -180..180.
    void SetDegsAngle(double degrees);

    // A random design; draws in the fixed order of the design's settings.
    void Randomize(double brightness, int imagePercent, int geometryPercent);
    // The settings lines under "BKG" + suffix (the image type always under
    // "m_eImageType"). A geometry line that fails its check reads as flat.
    void ParamIO(FILE* file, int write, const char* suffix = nullptr);

    // The design over the rectangle (right and bottom excluded), in one pass
    // over its rows: each pixel gets the shade of the line or ring that,
    // stroked one after another, would end on top of it. The colours are
    // painted as they are, whatever the raster operation.
    void DrawIntoDC(CDC* dc, const RECT* rect) const;
    void DrawIntoDADC(CDADC* canvas) const;

    // The shading weight of t: rippled when the frequency is at least 0.5.
    double ShadingWeight(double t) const;

};

// A packed bitmap of the size holding the design; null on failure.
std::unique_ptr<PackedDib> MakeImageFromBkg(const CBkg& design, int width, int height);
