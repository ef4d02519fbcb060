// Number Puzzle: the picture as a scrambled sliding-tile puzzle. It is cut
// into square tiles, random swaps shuffle their places, and every tile is
// copied to its new place, optionally with its home number and a bevelled
// border.
#pragma once

#include "engine/Filter.h"

class CDC;

class CNumPuzz : public CFilterImpl<CNumPuzz> {
public:
    static constexpr int kType = 75;
    static constexpr const char* kName = "Number Puzzle";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 10;

    // The dialog's ranges.
    static constexpr int kMinTiles = 4;
    static constexpr int kMaxTiles = 15;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The border of a tile: the top and left edges in the tile colour, the
    // right and bottom ones darker, 2 s wide.
    void DrawTileBevel(CDC* dc, const RECT& r, int s) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXTiles = 9;
    double m_ScramblePower = 50.0;  // swaps, percent of the tile count
    bool m_bBevelled = true;
    bool m_bNumbered = true;
    COLORREF m_colTiles = RGB(200, 200, 200);
    COLORREF m_colNumbers = RGB(0, 0, 0);

    static constexpr SettingDecl<CNumPuzz> kSettings[] = {
        setting::Flag("m_bBevelled", &CNumPuzz::m_bBevelled),
        setting::Flag("m_bNumbered", &CNumPuzz::m_bNumbered),
        setting::Color("m_colNumbers", &CNumPuzz::m_colNumbers),
        setting::Color("m_colTiles", &CNumPuzz::m_colTiles),
        setting::Int("m_iNumXTiles", &CNumPuzz::m_iNumXTiles, kMinTiles, kMaxTiles),
        setting::Real("m_ScramblePower", &CNumPuzz::m_ScramblePower, 0.0, 100.0),
    };
};
