// Glowing Edges: a glow colour laid over the picture along its edges (or,
// inverted, over its flat areas), through an alpha mask made from the
// brightness differences widened and softened by a box average.
#pragma once

#include "engine/Filter.h"

class CGlowingEdges : public CFilterImpl<CGlowingEdges> {
public:
    static constexpr int kType = 48;
    static constexpr const char* kName = "Glowing Edges";
    static constexpr bool kVectorOutput = false;

    // What glows.
    enum eEdgeFlat { GLOW_EDGES = 0, GLOW_FLAT = 1 };

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colEdges = RGB(255, 255, 255);
    double m_EdgeSizePcent = 1.1;  // smoothing window, percent of the input's diagonal
    int m_eEdgeFlatType = GLOW_EDGES;

    static constexpr SettingDecl<CGlowingEdges> kSettings[] = {
        setting::Color("m_colEdges", &CGlowingEdges::m_colEdges),
        setting::Real("m_EdgeSizePcent", &CGlowingEdges::m_EdgeSizePcent, 0.2, 2.0, "Edge Size"),
        setting::Int("m_eEdgeFlatType", &CGlowingEdges::m_eEdgeFlatType, GLOW_EDGES, GLOW_FLAT),
    };
};
