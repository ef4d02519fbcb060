// Transparent Split: several copies of the picture laid over each other,
// each shifted by the same distance in its own direction, the directions
// spread evenly over the full turn; every pixel is the plain mean of the
// shifted samples that fall inside the picture.
#pragma once

#include "engine/Filter.h"

class CBlur2 : public CFilterImpl<CBlur2> {
public:
    static constexpr int kType = 121;
    static constexpr const char* kName = "Transparent Split";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinRadiusPcent = 0.5;
    static constexpr double kMaxRadiusPcent = 25.0;
    static constexpr int kMinSplits = 2;
    static constexpr int kMaxSplits = 30;

    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 2;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_RadiusPcent = 10.0;  // shift distance in percent of the input's diagonal
    int m_iNumSplits = 3;         // number of copies; the first is shifted straight down

    static constexpr SettingDecl<CBlur2> kSettings[] = {
        setting::Real("m_RadiusPcent", &CBlur2::m_RadiusPcent, kMinRadiusPcent, kMaxRadiusPcent, "Radius"),
        setting::Int("m_iNumSplits", &CBlur2::m_iNumSplits, kMinSplits, kMaxSplits, "Number of splits"),
    };
};
