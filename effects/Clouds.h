// Clouds: the picture turned into a sky with clouds. A sine-octave cloud
// texture, denser towards the bottom, is added to the picture's intensity;
// low sums show a sky gradient, high ones cloud colours, with a thin
// back-lit rim between them.
#pragma once

#include "engine/Filter.h"

class CClouds : public CFilterImpl<CClouds> {
public:
    static constexpr int kType = 12;
    static constexpr const char* kName = "Clouds";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 2;
    static constexpr int kRandomDraws = 6;

    static constexpr int kNumPalettes = 5;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Sets the five colours of palette 0..4.
    void SetPalette(int palette);

    // Settings; the member names are the keys of the settings lines.
    double m_Horiz = 0.5;    // how much the texture's row frequency grows downwards
    int m_iAreaPcent = 50;   // cloud coverage: the top percentage for the threshold
    int m_iNumSines = 4;     // cloud detail: sine octaves
    COLORREF m_colSkyTop = RGB(50, 50, 255);
    COLORREF m_colSkyBot = RGB(150, 150, 255);
    COLORREF m_colBack = RGB(250, 100, 100);    // the rim between sky and cloud
    COLORREF m_colCldLit = RGB(255, 255, 255);  // the densest cloud
    COLORREF m_colCldDrk = RGB(55, 55, 55);     // thin cloud

    static constexpr SettingDecl<CClouds> kSettings[] = {
        setting::Real("m_Horiz", &CClouds::m_Horiz, 0.05, 0.95, "Horizon Effect"),
        setting::Int("m_iAreaPcent", &CClouds::m_iAreaPcent, 5, 95, "Cloud coverage"),
        // The octave count bounds a loop.
        setting::Int("m_iNumSines", &CClouds::m_iNumSines, 2, 7, "Cloud detail"),
        setting::Color("m_colSkyTop", &CClouds::m_colSkyTop),
        setting::Color("m_colSkyBot", &CClouds::m_colSkyBot),
        setting::Color("m_colBack", &CClouds::m_colBack),
        setting::Color("m_colCldLit", &CClouds::m_colCldLit),
        setting::Color("m_colCldDrk", &CClouds::m_colCldDrk),
    };
};
