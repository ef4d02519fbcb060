// Liquid Drops: circular drops of a coloured liquid scattered over the
// picture without overlapping, each with a small highlight up and to the
// left and a shadow down and to the right, blended over the picture more
// opaquely at its rim than at its centre, like a lens.
#pragma once

#include "engine/Filter.h"

class CLiquidDrops : public CFilterImpl<CLiquidDrops> {
public:
    static constexpr int kType = 61;
    static constexpr const char* kName = "Liquid Drops";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colLiquid = RGB(200, 200, 200);
    COLORREF m_colShadow = RGB(0, 0, 50);
    COLORREF m_colHighlight = RGB(255, 255, 255);
    int m_iNumDrops = 75;
    double m_Transparency = 0.495;   // how clear a drop is at its centre
    double m_ShadowHardness = 0.5;   // 0: no shadow
    double m_ShadowOffset = 1.0;     // thirds of the drop's radius
    double m_RadiusPcent = 2.25;     // largest drop radius, percent of the canvas diagonal
    double m_Variability = 0.25;     // of each radius, as a fraction

    static constexpr SettingDecl<CLiquidDrops> kSettings[] = {
        setting::Color("m_colLiquid", &CLiquidDrops::m_colLiquid),
        setting::Color("m_colShadow", &CLiquidDrops::m_colShadow),
        setting::Color("m_colHighlight", &CLiquidDrops::m_colHighlight),
        setting::Int("m_iNumDrops", &CLiquidDrops::m_iNumDrops, 1, 150, "Number of drops"),
        setting::Real("m_Transparency", &CLiquidDrops::m_Transparency, 0.0, 0.99, "Transparency"),
        setting::Real("m_ShadowHardness", &CLiquidDrops::m_ShadowHardness, 0.0, 1.0, "Shadow Hardness"),
        setting::Real("m_ShadowOffset", &CLiquidDrops::m_ShadowOffset, 0.0, 2.0, "Shadow Size"),
        setting::Real("m_RadiusPcent", &CLiquidDrops::m_RadiusPcent, 0.5, 4.0, "Radius"),
        setting::Real("m_Variability", &CLiquidDrops::m_Variability, 0.0, 0.5, "Variability"),
    };
};
