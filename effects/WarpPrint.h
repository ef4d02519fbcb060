// Warp Print: the picture reduced to a palette of 16 colours, smeared up
// and down by thousands of short vertical warp lines in the colour at their
// centres, then sprinkled with a weft of varied dots on a 4-pixel lattice.
// The warp lines are also written as vector output.
#pragma once

#include "engine/Filter.h"

class CWarpPrint : public CFilterImpl<CWarpPrint> {
public:
    static constexpr int kType = 125;
    static constexpr const char* kName = "Warp Print";
    static constexpr bool kVectorOutput = true;

    static constexpr int kPaletteSize = 16;
    static constexpr int kWeftStep = 4;  // input pixels between weft dots

    CWarpPrint();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    double m_Error = 2.6;  // warp line length, percent of the input's diagonal
    int m_iNumWarpLines = 10500;
    COLORREF m_Palette[kPaletteSize];  // the first 16 default colours

    static constexpr SettingDecl<CWarpPrint> kSettings[] = {
        setting::Int("m_iNumWarpLines", &CWarpPrint::m_iNumWarpLines, 1000, 20000, "Warp Lines"),
        setting::Real("m_Error", &CWarpPrint::m_Error, 0.2, 5.0, "Line Length (% of diagonal)"),
        setting::Colors<&CWarpPrint::m_Palette, CWarpPrint>("m_Palette"),
    };
};
