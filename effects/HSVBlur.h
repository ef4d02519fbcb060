// Hsv Blur: blurs hue, saturation and value by separate amounts. Every pixel
// is compared with the mean colour of a square window around it (as the Blur
// effect takes it) and each of its three components is taken partly from the
// pixel and partly from the mean.
#pragma once

#include "engine/Filter.h"
#include "platform/sys/WinTypes.h"

class CHSVBlur : public CFilterImpl<CHSVBlur> {
public:
    static constexpr int kType = 52;
    static constexpr const char* kName = "Hsv Blur";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinRadiusPcent = 0.5;
    static constexpr double kMaxRadiusPcent = 15.0;
    static constexpr double kMinBlurPcent = 0.0;
    static constexpr double kMaxBlurPcent = 100.0;

    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 5;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The colour of a pixel p whose window has the mean colour `mean`, with
    // the weights of p's own hue, saturation and value (0..1).
    static COLORREF BlendWithMean(COLORREF p, COLORREF mean, double hueWeight, double satWeight, double valWeight);

    // Settings; the member names are the keys of the settings lines. Each
    // percentage says how much of the component comes from the window's mean.
    double m_RadiusPcent = 7.75;  // window width in percent of the input's diagonal
    double m_HuePcent = 50.0;
    double m_SatPcent = 50.0;
    double m_ValPcent = 50.0;

    static constexpr SettingDecl<CHSVBlur> kSettings[] = {
        setting::Real("m_RadiusPcent", &CHSVBlur::m_RadiusPcent, kMinRadiusPcent, kMaxRadiusPcent, "Radius"),
        setting::Real("m_HuePcent", &CHSVBlur::m_HuePcent, kMinBlurPcent, kMaxBlurPcent, "Color Blur"),
        setting::Real("m_ValPcent", &CHSVBlur::m_ValPcent, kMinBlurPcent, kMaxBlurPcent, "Value Blur"),
        setting::Real("m_SatPcent", &CHSVBlur::m_SatPcent, kMinBlurPcent, kMaxBlurPcent, "Saturation  Blur"),
    };
};
