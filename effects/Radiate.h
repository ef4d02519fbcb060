// Radiate: bands of short radial strokes over the picture. Each band
// follows an arc about the picture's centre; each stroke runs outwards from
// a point of the arc to three times its radius, in the picture's colour at
// its inner end, so the picture seems to radiate from the centre.
#pragma once

#include "engine/Filter.h"

class CRadiate : public CFilterImpl<CRadiate> {
public:
    static constexpr int kType = 94;
    static constexpr const char* kName = "Radiate";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumArcs = 15;
    double m_ArcLength = 60.0;          // degrees a band covers
    double m_InnerRadiusPcent = 15.0;   // smallest inner radius, percent of the diagonal

    static constexpr SettingDecl<CRadiate> kSettings[] = {
        setting::Real("m_ArcLength", &CRadiate::m_ArcLength, 1.0, 180.0, "Arc Length"),
        setting::Real("m_InnerRadiusPcent", &CRadiate::m_InnerRadiusPcent, 1.0, 90.0, "Inner Radius"),
        setting::Int("m_iNumArcs", &CRadiate::m_iNumArcs, 1, 30, "Number of arcs"),
    };
};
