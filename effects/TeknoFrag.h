// Tekno Fragmentation: a scatter of small triangles over a background. Each
// triangle takes a sharp and a blunt colour, from the picture under two of
// its corners or fixed ones, and is either flat (filled in one, outlined in
// the other) or shaded with discs about its first corner, clipped to it.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CTeknoFrag : public CFilterImpl<CTeknoFrag> {
public:
    static constexpr int kType = 116;
    static constexpr const char* kName = "Tekno Fragmentation";
    static constexpr bool kVectorOutput = false;

    // The dialog's and the random chooser's bounds.
    static constexpr int kMinTrigs = 100;
    static constexpr int kMaxTrigs = 2000;
    static constexpr double kMinTrigSize = 1.0;
    static constexpr double kMaxTrigSize = 25.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colSharp = RGB(255, 255, 0);
    COLORREF m_colBlunt = RGB(0, 0, 255);
    bool m_bSharpIsCol = false;  // false: the picture under the first corner
    bool m_bBluntIsCol = false;  // false: the picture under the second corner
    int m_iNumTrigs = 400;
    CBkg m_Bkg;
    double m_TrigSizePcent = 8.0;  // average triangle size, percent of the diagonal

    static constexpr SettingDecl<CTeknoFrag> kSettings[] = {
        setting::Record<&CTeknoFrag::m_Bkg, CTeknoFrag>(),
        setting::Flag("m_bBluntIsCol", &CTeknoFrag::m_bBluntIsCol),
        setting::Flag("m_bSharpIsCol", &CTeknoFrag::m_bSharpIsCol),
        setting::Color("m_colBlunt", &CTeknoFrag::m_colBlunt),
        setting::Color("m_colSharp", &CTeknoFrag::m_colSharp),
        setting::Int("m_iNumTrigs", &CTeknoFrag::m_iNumTrigs, kMinTrigs, kMaxTrigs, "Number of Triangles"),
        setting::Real("m_TrigSizePcent", &CTeknoFrag::m_TrigSizePcent, kMinTrigSize, kMaxTrigSize,
                      "Average Triangle Size (% of diagonal)"),
    };
};
