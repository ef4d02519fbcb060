// Color Enhancer: strengthens the colours pixel by pixel, raising each
// pixel's saturation through a power curve and a boost factor while its hue
// and value stay.
#pragma once

#include "engine/Filter.h"

class CEnhancer : public CFilterImpl<CEnhancer> {
public:
    static constexpr int kType = 15;
    static constexpr const char* kName = "Color Enhancer";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinPower = 1.0;
    static constexpr double kMaxPower = 5.0;
    static constexpr double kMinBoost = 1.0;
    static constexpr double kMaxBoost = 25.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The saturation a pixel of saturation sat takes:
    // min(1, sat ^ (5 - m_Power) x m_SatBoost), 0 staying 0.
    double EnhancedSaturation(double sat) const;

    // Settings; the member names are the keys of the settings lines.
    double m_Power = 3.0;      // the saturation is raised to the power 5 - m_Power
    double m_SatBoost = 13.0;  // factor on the curved saturation

    static constexpr SettingDecl<CEnhancer> kSettings[] = {
        setting::Real("m_Power", &CEnhancer::m_Power, kMinPower, kMaxPower, "Power"),
        setting::Real("m_SatBoost", &CEnhancer::m_SatBoost, kMinBoost, kMaxBoost, "Boost"),
    };
};
