// Colored Chrome: the picture's intensity folded into a triangle wave, so
// bands of equal brightness ripple across it like reflections on chrome. At
// the wave's crests a pixel is saturated, brightened and mixed towards the
// chrome colour; it keeps its own hue throughout.
#pragma once

#include "engine/Filter.h"

class CColoredChrome : public CFilterImpl<CColoredChrome> {
public:
    static constexpr int kType = 14;
    static constexpr const char* kName = "Colored Chrome";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinRippleFreq = 4;
    static constexpr int kMaxRippleFreq = 250;
    static constexpr double kMaxChromeEffect = 1.0;
    static constexpr double kMaxSatBoost = 1.0;
    static constexpr double kMaxValBoost = 0.1;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The wave's period in intensity levels, 255 - m_iRippleFreq, never
    // below 1 whatever the setting.
    int GetPeriod() const;
    // The wave at intensity v: 0 at multiples of the period, 1 half-way.
    static double Wave(int v, int period);

    // Settings; the member names are the keys of the settings lines.
    int m_iRippleFreq = 64;                      // ripple density
    COLORREF m_colChrome = RGB(255, 255, 255);   // mixed in at the crests
    double m_ChromeEffect = 1.0;                 // share of the chrome colour at the crests
    double m_SatBoost = 0.5;                     // saturation added at the crests
    double m_ValBoost = 0.05;                    // brightness added at the crests

    static constexpr SettingDecl<CColoredChrome> kSettings[] = {
        setting::Int("m_iRippleFreq", &CColoredChrome::m_iRippleFreq, kMinRippleFreq, kMaxRippleFreq,
                     "Ripple Frequency"),
        setting::Real("m_ChromeEffect", &CColoredChrome::m_ChromeEffect, 0.0, kMaxChromeEffect, ""),
        setting::Real("m_SatBoost", &CColoredChrome::m_SatBoost, 0.0, kMaxSatBoost, "Color Boost"),
        setting::Real("m_ValBoost", &CColoredChrome::m_ValBoost, 0.0, kMaxValBoost, "Bightness Boost"),
        setting::Color("m_colChrome", &CColoredChrome::m_colChrome),
    };
};
