// Pearls: pearls scattered over grey silk. The silk's soft bands follow the
// contours of the picture's intensity; the pearls lie at random where the
// intensity reaches a threshold and shine the more, the brighter it is.
#pragma once

#include "engine/Filter.h"

class CPearls : public CFilterImpl<CPearls> {
public:
    static constexpr int kType = 80;
    static constexpr const char* kName = "Pearls";
    static constexpr bool kVectorOutput = false;

    static constexpr int kHighlights = 3;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumPearls = 250;
    int m_iAreaPcent = 50;            // share of the picture, by intensity, pearls may lie on
    double m_PearlSizePcent = 1.0;    // radius, percent of the canvas diagonal
    int m_iColScheme1 = 1;            // colours of a pearl without shine
    int m_iColScheme0 = 0;            // colours of a pearl in full shine

    static constexpr SettingDecl<CPearls> kSettings[] = {
        setting::Int("m_iAreaPcent", &CPearls::m_iAreaPcent, 1, 99, "Area covered"),
        // A scheme outside 0..2 is drawn in scheme 0's colours.
        setting::Int("m_iColScheme0", &CPearls::m_iColScheme0),
        setting::Int("m_iColScheme1", &CPearls::m_iColScheme1),
        setting::Int("m_iNumPearls", &CPearls::m_iNumPearls, 0, 500, "Number of pearls"),
        setting::Real("m_PearlSizePcent", &CPearls::m_PearlSizePcent, 0.5, 1.5, "Pearl size"),
    };
};
