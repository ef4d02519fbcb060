// Ditsies: a print of small sprigs over a background. Nodes are picked
// where the picture is bright, linked to their neighbours by coloured arcs,
// and each carries a three-leaved sprig, all in colours of a 16-colour
// palette.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDitsies : public CFilterImpl<CDitsies> {
public:
    static constexpr int kType = 28;
    static constexpr const char* kName = "Ditsies";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPaletteSize = 16;

    // The palette is 16 random colours: every construction draws 48 numbers.
    CDitsies();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // A palette entry drawn at random.
    COLORREF GetRandomPaletteColor() const;

    int m_iNumNodes = 165;           // target number of nodes
    double m_LeafSizePcent = 1.625;  // percent of the image diagonal
    double m_AreaPcent = 50.0;       // brightest share taken as nodes without a clear mid-tone
    double m_LineWidthPcent = 1.0;   // percent of the image diagonal
    CBkg m_Bkg;
    COLORREF m_Palette[kPaletteSize];

    static constexpr SettingDecl<CDitsies> kSettings[] = {
        setting::Record<&CDitsies::m_Bkg, CDitsies>(),
        setting::Real("m_AreaPcent", &CDitsies::m_AreaPcent, 5.0, 95.0, "Area"),
        setting::Int("m_iNumNodes", &CDitsies::m_iNumNodes, 30, 300, "Density"),
        setting::Real("m_LeafSizePcent", &CDitsies::m_LeafSizePcent, 0.25, 3.0, "Size"),
        setting::Real("m_LineWidthPcent", &CDitsies::m_LineWidthPcent, 0.0, 2.0, "Line Width"),
        setting::Colors<&CDitsies::m_Palette, CDitsies>("m_Palette"),
    };
};
