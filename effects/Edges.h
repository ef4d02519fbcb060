// Edges: the picture's edges over a background. The intensity becomes an
// edge-strength map; strengths from the edge level up are painted in a
// ramp of three colours, weaker ones leave the background showing.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CEdges : public CFilterImpl<CEdges> {
public:
    static constexpr int kType = 31;
    static constexpr const char* kName = "Edges";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMinThresh = 1;
    static constexpr int kMaxThresh = 255;
    static constexpr int kNumColors = 3;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                  // what lies under the edges
    COLORREF m_Edgecols[kNumColors] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    int m_iThresh = 50;          // the lowest edge strength drawn

    static constexpr SettingDecl<CEdges> kSettings[] = {
        setting::Record<&CEdges::m_Bkg, CEdges>(),
        setting::Int("m_iThresh", &CEdges::m_iThresh, kMinThresh, kMaxThresh, "Edge Level"),
        setting::Colors<&CEdges::m_Edgecols, CEdges>("m_Edgecols"),
    };
};
