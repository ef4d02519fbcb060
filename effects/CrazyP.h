// Crazy Paving: the picture as irregular paving stones. A jittered mesh of
// four-sided tiles is laid over the picture; each stone mixes a stone colour
// with the picture's colour at its corner and is outlined in earth, and
// tufts of grass grow along the cracks. The first and last row or column may
// be strips of grassy earth instead.
#pragma once

#include "engine/Filter.h"

class CCrazyP : public CFilterImpl<CCrazyP> {
public:
    static constexpr int kType = 20;
    static constexpr const char* kName = "Crazy Paving";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 14;

    // The border modes.
    static constexpr int kNoBorders = 0;
    static constexpr int kHorizontalBorders = 1;  // first and last row are earth
    static constexpr int kVerticalBorders = 2;    // first and last column are earth

    // The default colours are drawn at random: nine draws per construction.
    CCrazyP();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iMerge = 50;           // percent of the stone colour in a stone's fill
    double m_TileSize = 6.0;     // percent of the input's diagonal
    double m_Crazyness = 0.5;    // how far mesh points leave the grid
    double m_Grass = 0.5;        // amount of grass
    int m_eBorders = kVerticalBorders;
    COLORREF m_colGrass = 0;
    COLORREF m_colBorder = 0;    // earth: stone outlines and earth strips
    COLORREF m_colTile = 0;

    static constexpr SettingDecl<CCrazyP> kSettings[] = {
        setting::Color("m_colBorder", &CCrazyP::m_colBorder),
        setting::Color("m_colGrass", &CCrazyP::m_colGrass),
        setting::Color("m_colTile", &CCrazyP::m_colTile),
        setting::Real("m_Crazyness", &CCrazyP::m_Crazyness, 0.0, 1.0, "Crazyness"),
        setting::Real("m_Grass", &CCrazyP::m_Grass, 0.0, 1.0, "Grass Through Cracks"),
        setting::Int("m_iMerge", &CCrazyP::m_iMerge, 0, 100),
        setting::Real("m_TileSize", &CCrazyP::m_TileSize, 2.0, 10.0, "Tile size (% of diagonal)"),
        // Kept in presets too, so a preset gives the picture it was saved with.
        setting::Int("m_eBorders", &CCrazyP::m_eBorders, kNoBorders, kVerticalBorders).Optional(),
    };
};
