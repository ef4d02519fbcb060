// Digital Cubist: scatters invisible axis-parallel rectangles over the
// picture and recolours every pixel by how many of them cover it, each
// count from 1 up picking one of eleven channel swaps, tints or the
// inverse, so the overlaps show as hard-edged patches of swapped colour.
#pragma once

#include <vector>

#include "engine/Filter.h"

class CDigitalCubist : public CFilterImpl<CDigitalCubist> {
public:
    static constexpr int kType = 27;
    static constexpr const char* kName = "Digital Cubist";
    static constexpr bool kVectorOutput = false;

    // The ranges of the settings (the dialog's sliders and the random choice).
    static constexpr int kMinRectangles = 1;
    static constexpr int kMaxRectangles = 40;
    static constexpr double kMinSizePcent = 5.0;
    static constexpr double kMaxSizePcent = 75.0;
    static constexpr double kMinSizeVar = 0.0;
    static constexpr double kMaxSizeVar = 1.0;

    // A rectangle's closed span in input pixels; it may reach past the edges.
    struct Span {
        int left, top, right, bottom;
    };

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The rectangles for an input of that size, drawing four random numbers
    // each.
    std::vector<Span> MakeRectangles(const SIZE& size) const;

    // Settings; the member names are the keys of the settings lines.
    double m_RectSizePcent = 40.0;  // nominal side, percent of the input's diagonal
    double m_RectSizeVar = 0.5;     // how far each side may stray from it
    int m_iNumRectangles = 20;

    static constexpr SettingDecl<CDigitalCubist> kSettings[] = {
        setting::Int("m_iNumRectangles", &CDigitalCubist::m_iNumRectangles, kMinRectangles, kMaxRectangles,
                     "Number of rectangles"),
        setting::Real("m_RectSizePcent", &CDigitalCubist::m_RectSizePcent, kMinSizePcent, kMaxSizePcent,
                      "Rectangle size"),
        setting::Real("m_RectSizeVar", &CDigitalCubist::m_RectSizeVar, kMinSizeVar, kMaxSizeVar, "Size Variation"),
    };
};
