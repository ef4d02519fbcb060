// Swarm: the picture as a swarm of short straight sticks on a plain
// background. Sticks fall at random places, more where the picture is
// bright, and their length and direction may follow the brightness under
// them; they take one colour or the picture's. Every stick is mirrored into
// the vector output.
#pragma once

#include "engine/Filter.h"

class CSwarm : public CFilterImpl<CSwarm> {
public:
    static constexpr int kType = 115;
    static constexpr const char* kName = "Swarm";
    static constexpr bool kVectorOutput = true;

    static constexpr int kMinInsects = 100;
    static constexpr int kMaxInsects = 25000;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colFore = RGB(255, 255, 255);
    COLORREF m_colBack = RGB(0, 0, 0);
    int m_iNumInsects = 2000;        // half the number of sticks drawn
    double m_LenPcent = 2.05;        // percent of the filter canvas's diagonal
    bool m_bAngle = true;            // direction follows the brightness
    bool m_bIntensity = true;        // brighter places get more sticks
    bool m_bSize = true;             // length follows the brightness
    bool m_bColFromOrig = false;     // sticks in the picture's colours

    static constexpr SettingDecl<CSwarm> kSettings[] = {
        setting::Flag("m_bAngle", &CSwarm::m_bAngle),
        setting::Flag("m_bColFromOrig", &CSwarm::m_bColFromOrig),
        setting::Flag("m_bIntensity", &CSwarm::m_bIntensity),
        setting::Flag("m_bSize", &CSwarm::m_bSize),
        setting::Color("m_colBack", &CSwarm::m_colBack),
        setting::Color("m_colFore", &CSwarm::m_colFore),
        setting::Int("m_iNumInsects", &CSwarm::m_iNumInsects, kMinInsects, kMaxInsects, "Number of sticks"),
        setting::Real("m_LenPcent", &CSwarm::m_LenPcent, 0.1, 4.0, "Stick length (as a % of the image)"),
    };
};
