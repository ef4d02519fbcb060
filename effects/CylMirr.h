// Cylindrical Mirror: the picture as if a mirror cylinder stood on it.
// Inside a circle the image is unchanged; every point outside shows the
// image point mirrored back across the circle's edge, so the whole picture
// is made of what lies inside the circle. An optional ring marks the edge.
#pragma once

#include "engine/Filter.h"
#include "imaging/Geometry.h"

class CCylMirr : public CFilterImpl<CCylMirr> {
public:
    static constexpr int kType = 23;
    static constexpr const char* kName = "Cylindrical Mirror";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges; the centre's x and y lie in -1..1.
    static constexpr double kMinRadiusPcent = 0.5;
    static constexpr double kMaxRadiusPcent = 50.0;
    static constexpr double kMinBorderPcent = 0.0;
    static constexpr double kMaxBorderPcent = 5.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_RadiusPcent = 25.25;  // circle radius, percent of the input diagonal
    double m_BorderPcent = 5.0;    // ring width, percent of the filter canvas's diagonal; 0: no ring
    CVec m_Center;                 // x to the right, y upwards, (0, 0) the image centre
    COLORREF m_colBorder = RGB(255, 255, 255);

    static constexpr SettingDecl<CCylMirr> kSettings[] = {
        setting::Real("m_RadiusPcent", &CCylMirr::m_RadiusPcent, kMinRadiusPcent, kMaxRadiusPcent, "Radius"),
        setting::Real("m_BorderPcent", &CCylMirr::m_BorderPcent, kMinBorderPcent, kMaxBorderPcent, "Border Width"),
        setting::Color("m_colBorder", &CCylMirr::m_colBorder),
        setting::Vec("m_Center", &CCylMirr::m_Center, -1.0, 1.0),
    };
};
