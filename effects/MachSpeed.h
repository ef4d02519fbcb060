// Mach Speed: the picture swept back around a centre as if by a shock wave.
// Every pixel takes the colour of the input pixel further out along its ray
// from the centre, the further the more the ray turns away from the
// centre's right-hand side.
#pragma once

#include "engine/Filter.h"
#include "imaging/Geometry.h"

class CMachSpeed : public CFilterImpl<CMachSpeed> {
public:
    static constexpr int kType = 62;
    static constexpr const char* kName = "Mach Speed";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 3;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The input pixel that output pixel (i, j) of a w x h picture shows,
    // inside the picture.
    POINT GetSourcePixel(int i, int j, int w, int h) const;

    // Settings; the member names are the keys of the settings lines.
    CVec m_Center{0.75, 0.0, 0.0};  // x -1 left .. 1 right, y -1 top .. 1 bottom
    double m_Speed = 1.0;

    static constexpr SettingDecl<CMachSpeed> kSettings[] = {
        setting::Vec("m_Center", &CMachSpeed::m_Center, -1.0, 1.0),
        setting::Real("m_Speed", &CMachSpeed::m_Speed, 0.15, 3.0),
    };
};
