// Pixelize: the picture as a mosaic of square blocks, a given number
// across, each in the colour of the picture at its tile's centre; every
// block is mirrored into the vector output as a filled rectangle.
#pragma once

#include "engine/Filter.h"

class CPixelize : public CFilterImpl<CPixelize> {
public:
    static constexpr int kType = 83;
    static constexpr const char* kName = "Pixelize";
    static constexpr bool kVectorOutput = true;
    static constexpr int kRandomDraws = 1;

    static constexpr int kMinTiles = 10;
    static constexpr int kMaxTiles = 250;
    // How far each block reaches under its right and lower neighbours, so
    // the blocks meet without gaps.
    static constexpr int kOverhang = 4;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXTiles = 50;  // blocks across; the rows follow the picture's proportions

    static constexpr SettingDecl<CPixelize> kSettings[] = {
        setting::Int("m_iNumXTiles", &CPixelize::m_iNumXTiles, kMinTiles, kMaxTiles, "Horizontal Pixels"),
    };
};
