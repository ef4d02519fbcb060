// Under Glass: a round glass lens laid on the picture. Inside the circle the
// picture is magnified toward the lens centre and tinted with the glass
// colour; outside it a background design (or the picture) shows. A ring
// may frame the lens and a small highlight sits at its upper left.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CUnderGlass : public CFilterImpl<CUnderGlass> {
public:
    static constexpr int kType = 122;
    static constexpr const char* kName = "Under Glass";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colGlass = RGB(0, 0, 255);
    COLORREF m_colFrame = RGB(0, 0, 0);
    COLORREF m_colHilite = RGB(215, 216, 255);
    double m_GlassFracPcent = 20.0;    // percent of the glass colour in the lens
    double m_DistortionPcent = 60.0;   // magnification strength
    double m_DiamPcent = 80.0;         // percent of the diagonal
    // Stored presets hold the horizontal position under "m_Posy" and the
    // vertical one under "m_Posx".
    double m_Posy = 0.0;               // -1 left .. 1 right
    double m_Posx = 0.0;               // 1 top .. -1 bottom
    double m_FrameSizePcent = 1.0;     // ring width, percent of the diagonal; 0: none
    double m_HiliteSizePcent = 1.0;    // highlight height, percent of the diagonal; 0: none
    CBkg m_Bkg;

    static constexpr SettingDecl<CUnderGlass> kSettings[] = {
        setting::Color("m_colGlass", &CUnderGlass::m_colGlass),
        setting::Color("m_colFrame", &CUnderGlass::m_colFrame),
        setting::Color("m_colHilite", &CUnderGlass::m_colHilite),
        setting::Real("m_GlassFracPcent", &CUnderGlass::m_GlassFracPcent, 0.0, 100.0),
        setting::Real("m_FrameSizePcent", &CUnderGlass::m_FrameSizePcent, 0.0, 10.0),
        setting::Real("m_HiliteSizePcent", &CUnderGlass::m_HiliteSizePcent, 0.0, 10.0),
        setting::Real("m_DistortionPcent", &CUnderGlass::m_DistortionPcent, 0.0, 100.0, "Distortion"),
        setting::Real("m_DiamPcent", &CUnderGlass::m_DiamPcent, 0.0, 100.0, "Diameter"),
        setting::Real("m_Posx", &CUnderGlass::m_Posx, -1.0, 1.0, "Vertical Position"),
        setting::Real("m_Posy", &CUnderGlass::m_Posy, -1.0, 1.0, "Horizontal Position"),
        setting::Record<&CUnderGlass::m_Bkg, CUnderGlass>(),
    };
};
