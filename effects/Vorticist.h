// Vorticist: the picture divided into wedges that fan out from one centre
// like slices of a pie reaching past the border. Each wedge is filled with
// one colour from the picture near the centre and covered with short strokes
// pointing away from it, each in the picture's colour under it mixed with
// one of two other colours. Every wedge and stroke is mirrored into the
// vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Geometry.h"

class CVorticist : public CFilterImpl<CVorticist> {
public:
    static constexpr int kType = 124;
    static constexpr const char* kName = "Vorticist";
    static constexpr bool kVectorOutput = true;

    // The dialog's and the random chooser's bounds.
    static constexpr int kMinTrigs = 5;
    static constexpr int kMaxTrigs = 20;
    static constexpr double kMinMix = 0.0;
    static constexpr double kMaxMix = 1.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumTrigs = 12;  // wedges
    double m_Mix = 0.5;    // how far strokes may lean to the other colour
    CVec m_Center;         // x, y in -1..1, y downwards
    COLORREF m_colLight = RGB(200, 200, 255);
    COLORREF m_colDark = RGB(100, 50, 0);

    static constexpr SettingDecl<CVorticist> kSettings[] = {
        setting::Color("m_colDark", &CVorticist::m_colDark),
        setting::Color("m_colLight", &CVorticist::m_colLight),
        // A preset's count below 2 would leave the progress without a divisor.
        setting::Int("m_iNumTrigs", &CVorticist::m_iNumTrigs, kMinTrigs, kMaxTrigs, "Number of Vortex Zones"),
        setting::Real("m_Mix", &CVorticist::m_Mix, kMinMix, kMaxMix, "Mixing with Other Colors"),
        setting::Vec("m_Center", &CVorticist::m_Center, -1.0, 1.0),
    };
};
