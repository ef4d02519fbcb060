// Noise: coloured noise sprinkled over the picture. Randomly chosen pixels,
// a percentage of the picture's pixel count, become a mix of the input
// pixel and a random colour.
#pragma once

#include "engine/Filter.h"

class CNoise : public CFilterImpl<CNoise> {
public:
    static constexpr int kType = 74;
    static constexpr const char* kName = "Noise";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 2;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_Pcent = 49.55;     // noisy points, percent of the pixel count
    double m_Strength = 0.55;   // weight of the random colour

    static constexpr SettingDecl<CNoise> kSettings[] = {
        setting::Real("m_Pcent", &CNoise::m_Pcent, 0.1, 99.0, "Amount of Noise"),
        setting::Real("m_Strength", &CNoise::m_Strength, 0.1, 1.0, "Strength of noise"),
    };
};
