// Glow: the light parts of the picture glow into their surroundings. Where
// a square neighbourhood's mean brightness is above a threshold, a share of
// its mean colour is added to the pixel, so light areas spill a soft halo
// over their edges while dark areas stay as they are.
#pragma once

#include "engine/Filter.h"

class CGlow : public CFilterImpl<CGlow> {
public:
    static constexpr int kType = 47;
    static constexpr const char* kName = "Glow";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_RadiusPcent = 7.75;  // neighbourhood side, percent of the input's diagonal
    int m_iThreshold = 50;        // mean brightness above which a neighbourhood glows

    static constexpr SettingDecl<CGlow> kSettings[] = {
        setting::Real("m_RadiusPcent", &CGlow::m_RadiusPcent, 0.5, 15.0, "Radius Percentage"),
        setting::Int("m_iThreshold", &CGlow::m_iThreshold, 1, 100, "Threshold"),
    };
};
