// Fauves: the picture repainted in wild, saturated colours. Thousands of
// rough twelve-sided dabs are laid over a background, each in the picture's
// colour at a random point with its saturation boosted, its value lifted by
// a sine curve and its hue wobbled; every dab is mirrored into the vector
// output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CFauves : public CFilterImpl<CFauves> {
public:
    static constexpr int kType = 40;
    static constexpr const char* kName = "Fauves";
    static constexpr bool kVectorOutput = true;

    CFauves();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;
    int m_iStrokes = 15500;
    double m_SizePcent = 0.55;    // dab size, percent of the filter canvas's diagonal
    double m_ColorWobble = 0.165;
    double m_SatBoost = 3.0;

    static constexpr SettingDecl<CFauves> kSettings[] = {
        setting::Record<&CFauves::m_Bkg, CFauves>(),
        setting::Int("m_iStrokes", &CFauves::m_iStrokes, 1000, 30000, "Number of strokes"),
        setting::Real("m_SizePcent", &CFauves::m_SizePcent, 0.5, 7.0, "Stroke Size"),
        setting::Real("m_ColorWobble", &CFauves::m_ColorWobble, 0.0, 0.33, "Color Wobble"),
        setting::Real("m_SatBoost", &CFauves::m_SatBoost, 1.0, 5.0, "Saturation Boost"),
    };
};
