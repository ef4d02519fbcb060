// Under Water: the picture as if it lay under rippling water. Circular
// ripples spread from a centre; every pixel takes the colour of a pixel
// displaced along its ray from the centre by a wave of the distance, tinted
// with the water colour.
#pragma once

#include "engine/Filter.h"

class CUnderwater : public CFilterImpl<CUnderwater> {
public:
    static constexpr int kType = 123;
    static constexpr const char* kName = "Under Water";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges; the random choices are derived from them.
    static constexpr double kMinRippleFreq = 2.0;
    static constexpr double kMaxRippleFreq = 25.0;
    static constexpr double kMinRippleHeight = 1.0;
    static constexpr double kMaxRippleHeight = 25.0;
    static constexpr double kMinWaterFrac = 0.0;
    static constexpr double kMaxWaterFrac = 0.95;
    static constexpr double kMinCenter = -1.0;
    static constexpr double kMaxCenter = 1.0;
    // The defaults of frequency and size lie above the dialog's range; a
    // preset holding them keeps them (the picture it was written with).
    static constexpr double kDefaultRippleFreq = 27.0;
    static constexpr double kDefaultRippleHeight = 26.0;

    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 6;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_RippleFreq = kDefaultRippleFreq;      // waves along one diagonal
    double m_RippleHeight = kDefaultRippleHeight;  // amplitude, percent of the diagonal
    double m_WaterFrac = 0.1;                      // share of the water colour in every pixel
    double m_CenterX = 0.0;                        // -0.5 left edge .. 0.5 right edge
    double m_CenterY = 0.0;                        // -0.5 top edge .. 0.5 bottom edge
    COLORREF m_colWater = RGB(100, 100, 255);

    static constexpr SettingDecl<CUnderwater> kSettings[] = {
        setting::Real("m_RippleFreq", &CUnderwater::m_RippleFreq, kMinRippleFreq, kMaxRippleFreq, "Ripple Frequency")
            .Accept(kMinRippleFreq, kDefaultRippleFreq),
        setting::Real("m_RippleHeight", &CUnderwater::m_RippleHeight, kMinRippleHeight, kMaxRippleHeight,
                      "Ripple Size")
            .Accept(kMinRippleHeight, kDefaultRippleHeight),
        setting::Real("m_WaterFrac", &CUnderwater::m_WaterFrac, kMinWaterFrac, kMaxWaterFrac, "Water Color Fraction"),
        setting::Color("m_colWater", &CUnderwater::m_colWater),
        setting::Real("m_CenterX", &CUnderwater::m_CenterX, kMinCenter, kMaxCenter, "Horizontal Center"),
        setting::Real("m_CenterY", &CUnderwater::m_CenterY, kMinCenter, kMaxCenter, "Vertical Center"),
    };
};
