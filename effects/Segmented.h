// Segmented Image: the picture cut into flat patches. The regions where it
// is light, then those where it is dark, are each filled with their own
// mean colour over a background design (or the picture), like a picture cut
// from coloured paper.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CSegmented : public CFilterImpl<CSegmented> {
public:
    static constexpr int kType = 101;
    static constexpr const char* kName = "Segmented Image";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 2;

    static constexpr int kMinThreshold = 16;
    static constexpr int kMaxThreshold = 240;

    CSegmented();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iThreshold = 180;  // intensity above which a pixel belongs to a region
    CBkg m_Bkg;

    static constexpr SettingDecl<CSegmented> kSettings[] = {
        setting::Record<&CSegmented::m_Bkg, CSegmented>(),
        setting::Int("m_iThreshold", &CSegmented::m_iThreshold, kMinThreshold, kMaxThreshold, "Threshold"),
    };
};
