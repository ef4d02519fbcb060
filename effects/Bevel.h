// Bevel: a raised frame. A band along the four edges is tinted with a light
// colour by how much each side faces a light placed at an angle and a
// distance from the picture's centre; the inside keeps the picture.
#pragma once

#include "engine/Filter.h"

class CBevel : public CFilterImpl<CBevel> {
public:
    static constexpr int kType = 5;
    static constexpr const char* kName = "Bevel";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinBevelPcent = 0.5;
    static constexpr double kMaxBevelPcent = 30.0;
    static constexpr double kMinDegsAngle = -180.0;
    static constexpr double kMaxDegsAngle = 180.0;
    static constexpr double kMinIntensity = 0.05;
    static constexpr double kMaxIntensity = 1.0;
    static constexpr double kMinDistance = 50.0;
    static constexpr double kMaxDistance = 150.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_BevelPcent = 10.0;  // band width, percent of the input diagonal
    double m_DegsAngle = 135.0;  // direction of the light, 0 to the right, 90 upwards
    double m_Intensity = (kMinIntensity + kMaxIntensity) / 2.0;
    double m_Distance = (kMinDistance + kMaxDistance) / 2.0;  // percent of the input diagonal
    COLORREF m_colBevel = RGB(200, 200, 255);

    static constexpr SettingDecl<CBevel> kSettings[] = {
        setting::Real("m_BevelPcent", &CBevel::m_BevelPcent, kMinBevelPcent, kMaxBevelPcent, "Bevel Width"),
        setting::Real("m_DegsAngle", &CBevel::m_DegsAngle, kMinDegsAngle, kMaxDegsAngle, "Light Angle"),
        setting::Real("m_Intensity", &CBevel::m_Intensity, kMinIntensity, kMaxIntensity, "Light Intensity"),
        setting::Real("m_Distance", &CBevel::m_Distance, kMinDistance, kMaxDistance, "Light Distance"),
        setting::Color("m_colBevel", &CBevel::m_colBevel),
    };
};
