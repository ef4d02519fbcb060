// Ethnic: a repeating geometric pattern (diamonds, rectangles or ellipses
// in a grid of tiles) blended with the picture's intensity and coloured
// through 25 palette colours in bands, so the picture shows as shifts in
// the pattern's colour rings.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/DefaultPalette.h"
#include "engine/helpers/ValueTables.h"

// The patterns of a tile: 0 "Diamond", 1 "Rectangle", 2 "Ellipse".
extern const ValueTable kEthPatTable;
const char* GetEthPatDesc(int value);
int GetEthPatFromDesc(const char* text);

class CEthnic : public CFilterImpl<CEthnic> {
public:
    static constexpr int kType = 38;
    static constexpr const char* kName = "Ethnic";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 3;

    static constexpr int kPaletteSize = kDefaultPaletteSize;
    static constexpr int kDiamond = 0;
    static constexpr int kRectangle = 1;
    static constexpr int kEllipse = 2;

    CEthnic() { SetDefaultPalette(m_Palette, kPaletteSize); }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The level 0..255 of pixel (x, y) of a w x h tile; a tile one pixel
    // wide or high counts its single column or row as the edge.
    static int TileLevel(int x, int y, int w, int h, int pattern);

    int m_ePattern = kDiamond;
    int m_iNumXRepeats = 5;  // tiles across
    int m_iNumYRepeats = 5;  // tiles down
    int m_iEthnicPcent = 2;  // the pattern's share of the blend
    COLORREF m_Palette[kPaletteSize];

    static constexpr SettingDecl<CEthnic> kSettings[] = {
        setting::Int("m_ePattern", &CEthnic::m_ePattern, kDiamond, kEllipse),
        setting::Int("m_iNumXRepeats", &CEthnic::m_iNumXRepeats, 1, 10, "Horizontal Repeats"),
        setting::Int("m_iNumYRepeats", &CEthnic::m_iNumYRepeats, 1, 10, "Vertical Repeats"),
        setting::Int("m_iEthnicPcent", &CEthnic::m_iEthnicPcent, 0, 100, "Pattern Power"),
        setting::Colors<&CEthnic::m_Palette, CEthnic>("m_Palette"),
    };
};
