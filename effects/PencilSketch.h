// Pencil Sketch: the picture as a pencil drawing on white paper. Its edges,
// cleared of isolated specks, are drawn as strokes fading white to black
// and back, and the rest of the paper takes a light grey shading from the
// picture's brightness.
#pragma once

#include "engine/Filter.h"

class CPencilSketch : public CFilterImpl<CPencilSketch> {
public:
    static constexpr int kType = 81;
    static constexpr const char* kName = "Pencil Sketch";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;

    static constexpr double kMinFillPcent = 0.0;
    static constexpr double kMaxFillPcent = 100.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_FillPcent = (kMinFillPcent + kMaxFillPcent) / 2;  // paper shading: the grey weighs this / 400
    int m_iThresh = 127;    // the lowest edge value drawn as a stroke
    int m_iSize = 4;        // despeckle radius
    int m_iLimit = 10000;   // an edge survives where its neighbourhood's sum exceeds this

    static constexpr SettingDecl<CPencilSketch> kSettings[] = {
        setting::Real("m_FillPcent", &CPencilSketch::m_FillPcent, kMinFillPcent, kMaxFillPcent, "Background Shading"),
        setting::Int("m_iThresh", &CPencilSketch::m_iThresh, 5, 250, "Lightness"),
        setting::Int("m_iLimit", &CPencilSketch::m_iLimit, 1, 20000, "Despeckle Strength"),
        setting::Int("m_iSize", &CPencilSketch::m_iSize, 1, 8, "Despeckle Detail"),
    };
};
