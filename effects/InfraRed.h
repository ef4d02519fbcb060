// Infra-Red: false-colour infra-red film. Every pixel is a blend of two
// colours weighted by how close its colour is to a fixed green.
#pragma once

#include "engine/Filter.h"

class CInfraRed : public CFilterImpl<CInfraRed> {
public:
    static constexpr int kType = 55;
    static constexpr const char* kName = "Infra-Red";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 1;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colBlueSky = RGB(255, 0, 0);      // nearest the green ("Sky")
    COLORREF m_colGreenLeaves = RGB(0, 0, 0);    // farthest from it ("Vegetation")

    static constexpr SettingDecl<CInfraRed> kSettings[] = {
        setting::Color("m_colBlueSky", &CInfraRed::m_colBlueSky),
        setting::Color("m_colGreenLeaves", &CInfraRed::m_colGreenLeaves),
    };
};
