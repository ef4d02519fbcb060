// Pixel Distintegration: the picture kept whole inside a circle about a
// chosen centre and broken into square blocks outside it; every block
// carries the picture's colour at its tile's centre and is pushed away from
// the centre the further it lies beyond the circle, with an optional random
// shift, over a background design or the stretched picture.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CPixelDis : public CFilterImpl<CPixelDis> {
public:
    static constexpr int kType = 82;
    static constexpr const char* kName = "Pixel Distintegration";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinPixels = 10;
    static constexpr int kMaxPixels = 250;

    CPixelDis();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;
    int m_iNumXPixels = 20;      // blocks across
    double m_Posx = 0.0;         // centre, -1 left .. 1 right
    double m_Posy = 0.0;         // centre, -1 bottom .. 1 top
    double m_RadiusPcent = 20.0; // intact circle, percent of the input's diagonal
    double m_ForcePcent = 20.0;  // outward push, percent of the distance beyond the circle
    double m_WobblePcent = 0.0;  // random shift, percent of the filter canvas's diagonal

    static constexpr SettingDecl<CPixelDis> kSettings[] = {
        setting::Record<&CPixelDis::m_Bkg, CPixelDis>(),
        setting::Int("m_iNumXPixels", &CPixelDis::m_iNumXPixels, kMinPixels, kMaxPixels, "Number of Pixels"),
        setting::Real("m_Posx", &CPixelDis::m_Posx, -1.0, 1.0, " Left -   Horizontal Center -   Right"),
        setting::Real("m_Posy", &CPixelDis::m_Posy, -1.0, 1.0, "Bottom -   Vertical Center -   Top"),
        setting::Real("m_RadiusPcent", &CPixelDis::m_RadiusPcent, 0.0, 120.0, "Size"),
        setting::Real("m_ForcePcent", &CPixelDis::m_ForcePcent, 0.0, 100.0, "Force"),
        setting::Real("m_WobblePcent", &CPixelDis::m_WobblePcent, 0.0, 5.0, "Randomness"),
    };
};
