// Dark Light: a fan of light rays laid over the picture from a point beyond
// its top (turned by a direction angle), each ray fading from bright to
// nothing along its length, then a dark frame with rounded corners fading
// in from the picture's border.
#pragma once

#include "engine/Filter.h"

class CDADC;

class CDarkLight : public CFilterImpl<CDarkLight> {
public:
    static constexpr int kType = 25;
    static constexpr const char* kName = "Dark Light";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_BorderPcent = 7.5;   // frame width, percent of the filter canvas's diagonal
    double m_DirDegs = 0.0;       // fan direction; 0: rays coming down from above
    double m_SpreadDegs = 10.0;   // fan opening; 0 draws no rays
    COLORREF m_colBeam = RGB(255, 255, 200);
    COLORREF m_colBorder = RGB(0, 0, 10);
    int m_iNumBeams = 11;

    static constexpr SettingDecl<CDarkLight> kSettings[] = {
        setting::Real("m_BorderPcent", &CDarkLight::m_BorderPcent, 0.0, 15.0, "Dark Border"),
        setting::Real("m_DirDegs", &CDarkLight::m_DirDegs, -180.0, 180.0, "Light Direction"),
        setting::Real("m_SpreadDegs", &CDarkLight::m_SpreadDegs, 0.0, 90.0, "Light Spread"),
        setting::Int("m_iNumBeams", &CDarkLight::m_iNumBeams, 1, 21, "Number of rays"),
        setting::Color("m_colBeam", &CDarkLight::m_colBeam),
        setting::Color("m_colBorder", &CDarkLight::m_colBorder),
    };

private:
    // The rays into the mask, each fading from bright at the fan's near end.
    void DrawRays(CDADC* mask) const;
    // The frame into the (blackened) mask, bright at the border.
    void DrawFrame(CDADC* mask) const;
};
