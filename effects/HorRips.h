// Horizon Ripples: below a horizon line the picture above it is reflected
// upside down, rippled row by row and tinted towards a water colour; above
// the horizon the picture stays as it is.
#pragma once

#include "engine/Filter.h"

class CHorRips : public CFilterImpl<CHorRips> {
public:
    static constexpr int kType = 51;
    static constexpr const char* kName = "Horizon Ripples";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMaxHorizonPcent = 100.0;
    static constexpr double kMaxRipplePcent = 25.0;
    static constexpr double kMaxRippleFreq = 100.0;
    static constexpr double kMaxWaterFrac = 1.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The first water row of a picture h rows high (h itself: no water).
    int GetHorizonRow(int h) const;
    // The source row, within 0..h-1, that water row y reflects.
    int GetReflectedRow(int y, int h) const;

    // Settings; the member names are the keys of the settings lines.
    double m_HorizonPcent = 50.0;  // height of the water band, percent of the image height
    double m_RipplePcent = 5.0;    // ripple amplitude, a factor of the image height
    double m_RippleFreq = 50.0;    // multiplies the ripple's phase
    double m_WaterFrac = 0.0;      // weight of the water colour in the reflection
    COLORREF m_colWater = RGB(0, 0, 255);

    static constexpr SettingDecl<CHorRips> kSettings[] = {
        setting::Color("m_colWater", &CHorRips::m_colWater),
        setting::Real("m_RippleFreq", &CHorRips::m_RippleFreq, 0.0, kMaxRippleFreq, "Ripple Frequency"),
        setting::Real("m_WaterFrac", &CHorRips::m_WaterFrac, 0.0, kMaxWaterFrac, "Water Color Fraction"),
        setting::Real("m_RipplePcent", &CHorRips::m_RipplePcent, 0.0, kMaxRipplePcent, "Ripple Size"),
        setting::Real("m_HorizonPcent", &CHorRips::m_HorizonPcent, 0.0, kMaxHorizonPcent, "Horizon Position"),
    };
};
