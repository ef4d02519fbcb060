// Mist: swirling bands of mist in two colours. Sine octaves across the
// picture times sine octaves down it make a wavy pattern whose phase the
// picture's intensity shifts, so the picture's shapes show faintly through.
#pragma once

#include "engine/Filter.h"

class CMist : public CFilterImpl<CMist> {
public:
    static constexpr int kType = 67;
    static constexpr const char* kName = "Mist";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;

    static constexpr int kOctaves = 5;
    static constexpr double kMaxFreq = 100.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colFore = RGB(255, 255, 255);  // at the pattern's highest values
    COLORREF m_colBack = RGB(0, 0, 0);        // at its lowest
    double m_xFreq = 1.0;                     // base frequency across
    double m_yFreq = 1.0;                     // base frequency down
    double m_ValModifier = 0.055;             // phase shift per intensity level, radians

    static constexpr SettingDecl<CMist> kSettings[] = {
        setting::Color("m_colBack", &CMist::m_colBack),
        setting::Color("m_colFore", &CMist::m_colFore),
        // Not edited in the dialog: the ranges are the random choice's,
        // widened for presets.
        setting::Real("m_xFreq", &CMist::m_xFreq, 0.1, 1.1).Accept(0.0, kMaxFreq),
        setting::Real("m_yFreq", &CMist::m_yFreq, 0.05, 22.0).Accept(0.0, kMaxFreq),
        setting::Real("m_ValModifier", &CMist::m_ValModifier, 0.01, 0.1).Accept(0.0, 1.0),
    };
};
