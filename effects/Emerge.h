// Emergence: the bright parts of the picture emerge from a background
// design. Every pixel whose intensity reaches a mid-tone threshold is the
// picture's own, all others keep the design.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CEmerge : public CFilterImpl<CEmerge> {
public:
    static constexpr int kType = 37;
    static constexpr const char* kName = "Emergence";
    static constexpr bool kVectorOutput = false;

    static constexpr double kMinPcent = 0.5;
    static constexpr double kMaxPcent = 99.5;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_Pcent = 50.0;  // share of the brightest pixels that sets the threshold without a clear mid-tone
    CBkg m_Bkg;             // what the picture emerges from

    static constexpr SettingDecl<CEmerge> kSettings[] = {
        setting::Record<&CEmerge::m_Bkg, CEmerge>(),
        setting::Real("m_Pcent", &CEmerge::m_Pcent, kMinPcent, kMaxPcent, "Emergence Percentage"),
    };
};
