// Cubist: the picture broken into facets. A jittered mesh of quadrilaterals
// is laid over it; each stays whole or splits into two triangles, and every
// facet is shaded with concentric rings from the colour at its first corner
// (outside) to the colour at its second (inside), centred on a corner or on
// the facet's middle.
#pragma once

#include "engine/Filter.h"

class CCubist : public CFilterImpl<CCubist> {
public:
    static constexpr int kType = 22;
    static constexpr const char* kName = "Cubist";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 1;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_FeatureSize = 5.5;  // percent of the input's diagonal

    static constexpr SettingDecl<CCubist> kSettings[] = {
        setting::Real("m_FeatureSize", &CCubist::m_FeatureSize, 1.0, 10.0, "Feature size (% of diagonal)"),
    };
};
