// Rainbow Circles: inside a ring about a centre the hue of the picture turns
// with the distance from the centre and the saturation is boosted, so
// concentric rainbows run through it; outside the ring it keeps its colours.
#pragma once

#include "engine/Filter.h"

class CRainbowCircles : public CFilterImpl<CRainbowCircles> {
public:
    static constexpr int kType = 93;
    static constexpr const char* kName = "Rainbow Circles";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 6;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The colour of a pixel in the ring at distance d: its hue turned by
    // d * hueStep degrees, its saturation boosted.
    COLORREF ShiftColor(COLORREF colour, double d, double hueStep) const;

    // Settings; the member names are the keys of the settings lines.
    double m_Frequency = 1.0;   // hue turns: d * frequency * 500 / diagonal degrees
    double m_SatBoost = 1.0;
    // Stored presets hold the horizontal position under "m_Posy" and the
    // vertical one under "m_Posx".
    double m_Posy = 0.0;        // -1 left .. 1 right
    double m_Posx = 0.0;        // 1 top .. -1 bottom
    double m_StartRadiusPcent = 0.0;   // percent of the diagonal
    double m_EndRadiusPcent = 200.0;

    static constexpr SettingDecl<CRainbowCircles> kSettings[] = {
        setting::Real("m_Frequency", &CRainbowCircles::m_Frequency, 0.1, 20.0, "Frequency"),
        setting::Real("m_SatBoost", &CRainbowCircles::m_SatBoost, 1.0, 5.0, "Saturation Booster"),
        setting::Real("m_Posx", &CRainbowCircles::m_Posx, -1.0, 1.0, "Vertical Position"),
        setting::Real("m_Posy", &CRainbowCircles::m_Posy, -1.0, 1.0, "Horizontal Position"),
        setting::Real("m_StartRadiusPcent", &CRainbowCircles::m_StartRadiusPcent, 0.0, 200.0, "Start Radius"),
        setting::Real("m_EndRadiusPcent", &CRainbowCircles::m_EndRadiusPcent, 0.0, 200.0, "End Radius"),
    };
};
