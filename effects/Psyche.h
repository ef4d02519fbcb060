// Psychedelic: every contour line of the picture's intensity becomes a
// burst of coloured rays from its centre to each of its points, with dots
// along the contour, over a background; the colours are graded between two
// picked at random from a palette of sixteen. Dots and rays are also
// written as vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CPsyche : public CFilterImpl<CPsyche> {
public:
    static constexpr int kType = 91;
    static constexpr const char* kName = "Psychedelic";
    static constexpr bool kVectorOutput = true;
    static constexpr int kSmoothLevel = 2;

    static constexpr int kPaletteSize = 16;

    CPsyche();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // A palette colour other than avoid (black too): drawn again until it
    // differs, at most 100 draws; the last one drawn.
    COLORREF GetRandomPaletteColor(COLORREF avoid) const;

    CBkg m_Bkg;
    double m_DotDiamPcent = 0.6;  // percent of the filter canvas's diagonal
    COLORREF m_Palette[kPaletteSize];

    static constexpr SettingDecl<CPsyche> kSettings[] = {
        setting::Record<&CPsyche::m_Bkg, CPsyche>(),
        setting::Real("m_DotDiamPcent", &CPsyche::m_DotDiamPcent, 0.0, 4.0, "Dot Size (% of diameter)"),
        setting::Colors<&CPsyche::m_Palette, CPsyche>("m_Palette"),
    };
};
