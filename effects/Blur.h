// Blur: a plain box blur. Every pixel becomes the mean colour of a square
// window around it, as wide as a percentage of the picture's diagonal; near
// the borders only the part of the window inside the picture counts.
#pragma once

#include "engine/Filter.h"

class CBlur : public CFilterImpl<CBlur> {
public:
    static constexpr int kType = 7;
    static constexpr const char* kName = "Blur";
    static constexpr bool kVectorOutput = false;

    // The dialog's range of the window width.
    static constexpr double kMinRadiusPcent = 0.5;
    static constexpr double kMaxRadiusPcent = 15.0;

    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 1;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_RadiusPcent = 7.75;  // window width in percent of the input's diagonal

    static constexpr SettingDecl<CBlur> kSettings[] = {
        setting::Real("m_RadiusPcent", &CBlur::m_RadiusPcent, kMinRadiusPcent, kMaxRadiusPcent, "Radius"),
    };
};
