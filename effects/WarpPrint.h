// Warp Print: the picture as if woven on a loom. It is reduced to a
// palette of 16 colours, thousands of short vertical warp lines smear the
// colours up and down, and a weft of varied dots on a 4-pixel lattice is
// sprinkled over it. The warp lines are also written as vector output.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/DefaultPalette.h"

class CWarpPrint : public CFilterImpl<CWarpPrint> {
public:
    static constexpr int kType = 125;
    static constexpr const char* kName = "Warp Print";
    static constexpr bool kVectorOutput = true;

    static constexpr int kPaletteSize = 16;

    // The first 16 entries of the default palette.
    CWarpPrint() { SetDefaultPalette(m_Palette, kPaletteSize); }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    double m_Error = 2.6;          // warp line length, percent of the image diagonal
    int m_iNumWarpLines = 10500;   // warp lines tried
    COLORREF m_Palette[kPaletteSize];

    static constexpr SettingDecl<CWarpPrint> kSettings[] = {
        setting::Int("m_iNumWarpLines", &CWarpPrint::m_iNumWarpLines, 1000, 20000, "Warp Lines"),
        setting::Real("m_Error", &CWarpPrint::m_Error, 0.2, 5.0, "Line Length (% of diagonal)"),
        setting::Colors<&CWarpPrint::m_Palette, CWarpPrint>("m_Palette"),
    };
};
