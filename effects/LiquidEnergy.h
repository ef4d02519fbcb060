// Liquid Energy: the picture's intensity cut into repeating bands, each
// swelling from the liquid colour at its edges to the energy colour in its
// middle, like ripples of energy over a liquid.
#pragma once

#include "engine/Filter.h"

class CLiquidEnergy : public CFilterImpl<CLiquidEnergy> {
public:
    static constexpr int kType = 60;
    static constexpr const char* kName = "Liquid Energy";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMinModNum = 10;
    static constexpr int kMaxModNum = 100;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colFore = RGB(255, 255, 255);  // energy: the middle of each band
    COLORREF m_colBack = RGB(0, 0, 255);      // liquid: the band edges
    int m_iModNum = 64;                       // band period in intensity levels

    static constexpr SettingDecl<CLiquidEnergy> kSettings[] = {
        setting::Color("m_colBack", &CLiquidEnergy::m_colBack),
        setting::Color("m_colFore", &CLiquidEnergy::m_colFore),
        setting::Int("m_iModNum", &CLiquidEnergy::m_iModNum, kMinModNum, kMaxModNum, "Ripple Width"),
    };
};
