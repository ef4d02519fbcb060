// Ivy: ivy grown over a background design, the picture or a brick wall. A
// network of nodes is picked where the intensity is high, each node linked
// to its nearest neighbours; links become wavy stems with a few leaves,
// nodes clusters of leaves. Stems, leaves and bricks go to the vector file.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/BrickWall.h"
#include "imaging/Bkg.h"

class CIvy : public CFilterImpl<CIvy> {
public:
    static constexpr int kType = 56;
    static constexpr const char* kName = "Ivy";
    static constexpr bool kVectorOutput = true;

    static constexpr COLORREF kLeafFill = RGB(65, 188, 4);

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumNodes = 120;           // nodes aimed at ("Density of growth")
    double m_LeafSizePcent = 4.0;    // percent of the picture's diagonal
    int m_iAreaPcent = 50;           // top share for the threshold when the histogram has no middle
    BYTE m_bBkgIsWall = 0;
    CBrickWall m_Wall;
    CBkg m_Bkg;                      // the design, or the picture (image type 1)
    COLORREF m_colLeafFill = kLeafFill;
    COLORREF m_colLeafLine = RGB(65, 100, 4);

    static constexpr SettingDecl<CIvy> kSettings[] = {
        setting::Record<&CIvy::m_Wall, CIvy>(),
        setting::Record<&CIvy::m_Bkg, CIvy>(),
        setting::Bool("m_bBkgIsWall", &CIvy::m_bBkgIsWall),
        setting::Color("m_colLeafFill", &CIvy::m_colLeafFill),
        setting::Color("m_colLeafLine", &CIvy::m_colLeafLine),
        // The random choice goes down to 5.
        setting::Int("m_iAreaPcent", &CIvy::m_iAreaPcent, 10, 90, "Area covered").Accept(5, 90),
        setting::Int("m_iNumNodes", &CIvy::m_iNumNodes, 40, 200, "Density of growth"),
        setting::Real("m_LeafSizePcent", &CIvy::m_LeafSizePcent, 2.0, 6.0, "Size of leaves"),
    };
};
