// Mondrian: the picture as a grid of flat rectangles in a palette of five
// colours. Each square cell takes the palette colour its centre pixel falls
// into (very dark, very bright or one of three hue ranges), neighbouring
// cells of one colour are joined in pairs, and every rectangle is filled,
// optionally bordered, and mirrored into the vector output.
#pragma once

#include "engine/Filter.h"

class CMondrian : public CFilterImpl<CMondrian> {
public:
    static constexpr int kType = 68;
    static constexpr const char* kName = "Mondrian";
    static constexpr bool kVectorOutput = true;

    static constexpr int kMinTiles = 8;
    static constexpr int kMaxTiles = 100;
    static constexpr int kNumColors = 5;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The palette colour of a pixel: [0] value below 0.1, [1] above 0.9,
    // else by hue: [2] below 120 degrees, [3] below 240, [4] the rest.
    COLORREF ClassifyColor(COLORREF colour) const;

    // Settings; the member names are the keys of the settings lines.
    bool m_bOutline = true;
    COLORREF m_Colors[kNumColors] = {RGB(80, 80, 80), RGB(255, 255, 255), RGB(255, 0, 0), RGB(255, 255, 0),
                                     RGB(0, 0, 255)};
    COLORREF m_colOutline = RGB(0, 0, 0);
    int m_iNumXTiles = (kMinTiles + kMaxTiles) / 2;

    static constexpr SettingDecl<CMondrian> kSettings[] = {
        setting::Flag("m_bOutline", &CMondrian::m_bOutline),
        setting::Colors<&CMondrian::m_Colors, CMondrian>("m_Colors"),
        setting::Color("m_colOutline", &CMondrian::m_colOutline),
        setting::Int("m_iNumXTiles", &CMondrian::m_iNumXTiles, kMinTiles, kMaxTiles, "Number of tiles (x-wise)"),
    };
};
