// Manga Rays: the picture as a high-contrast grey comic image with a ring
// of speed rays over it: long thin triangles pointing at a centre and
// stopping at a radius around it, so the middle of the picture stays clear.
#pragma once

#include "engine/Filter.h"

class CDADC;

class CManga : public CFilterImpl<CManga> {
public:
    static constexpr int kType = 65;
    static constexpr const char* kName = "Manga Rays";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The rays on the canvas.
    void DrawRays(CDADC* canvas) const;

    // Settings; the member names are the keys of the settings lines.
    double m_RadiusPcent = 50.0 / 3.0;  // the clear middle, percent of the canvas diagonal
    double m_RayWidth = 7.525;          // outer width: the diagonal times this over the ray count
    double m_WidthPcent = 0.5;          // black outline, percent of the diagonal; 0 none
    int m_iNumRays = 52;
    int m_iBrightness = 127;            // the contrast window's middle is 255 minus this
    int m_iShading = 25;                // the contrast window's half width
    CVec m_Center;                      // x -1 left .. 1 right, y -1 bottom .. 1 top
    COLORREF m_colFill = RGB(255, 255, 255);

    static constexpr SettingDecl<CManga> kSettings[] = {
        setting::Real("m_RadiusPcent", &CManga::m_RadiusPcent, 1.0, 50.0, "Radius"),
        setting::Real("m_RayWidth", &CManga::m_RayWidth, 0.05, 15.0, "Ray Width"),
        setting::Real("m_WidthPcent", &CManga::m_WidthPcent, 0.0, 1.0, "Outline Width"),
        setting::Int("m_iNumRays", &CManga::m_iNumRays, 5, 100, "Number of Rays"),
        setting::Int("m_iBrightness", &CManga::m_iBrightness, 5, 250, "Brightness"),
        setting::Int("m_iShading", &CManga::m_iShading, 1, 50, "Shading"),
        setting::Vec("m_Center", &CManga::m_Center, -1.0, 1.0),
        setting::Color("m_colFill", &CManga::m_colFill),
    };
};
