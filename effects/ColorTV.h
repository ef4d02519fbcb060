// Color TV: the phosphor mask of a colour screen. The picture is cut into
// square tiles and each tile becomes three vertical stripes, red, green and
// blue, lit by the colour of the tile's centre, on black. Every stripe is
// also written to the vector file as a filled rectangle.
#pragma once

#include "engine/Filter.h"

class CColorTV : public CFilterImpl<CColorTV> {
public:
    static constexpr int kType = 18;
    static constexpr const char* kName = "Color TV";
    static constexpr bool kVectorOutput = true;

    // Tile widths are multiples of three between these (the dialog's slider
    // counts the thirds).
    static constexpr int kStripes = 3;
    static constexpr int kMinTileWidth = 3;
    static constexpr int kMaxTileWidth = 36;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member name is the key of the settings line.
    int m_iTileWidth = 19;  // side of a tile in input pixels; a stripe is a third of it

    static constexpr SettingDecl<CColorTV> kSettings[] = {
        setting::Int("m_iTileWidth", &CColorTV::m_iTileWidth, kMinTileWidth, kMaxTileWidth),
    };
};
