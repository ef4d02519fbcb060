// Phases: a grid of identical planets on a plain background, each shown in
// a phase like the moon's: the brighter the picture at its tile, the more of
// it is lit (dark: new, middle grey: the left half, bright: full). The
// planet is a plain disc or carries random bands and craters.
#pragma once

#include "engine/Filter.h"
#include "imaging/Progress.h"

class CDC;
class CSquareGrid;

class CPhases : public CFilterImpl<CPhases> {
public:
    static constexpr int kType = 85;
    static constexpr const char* kName = "Phases";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinTiles = 16;
    static constexpr int kMaxTiles = 60;
    static constexpr int kMinOccu = 40;
    static constexpr int kMaxOccu = 100;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Paints the shadow of a planet of radius r in the cell for the
    // intensity a: the right half, widened (a < 127) or narrowed (a > 127)
    // by an ellipse about the centre line.
    void DrawPhaseShadow(CDC* dc, const RECT& cell, int a, int r) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXTiles = 38;
    int m_iPlanetOccuPcent = 70;  // planet diameter, percent of the tile width
    COLORREF m_colSolid = RGB(255, 255, 155);
    COLORREF m_colDetail = RGB(155, 155, 255);
    COLORREF m_colBack = RGB(0, 0, 0);  // background and shadow
    bool m_bTextured = false;

    static constexpr SettingDecl<CPhases> kSettings[] = {
        setting::Flag("m_bTextured", &CPhases::m_bTextured),
        setting::Color("m_colBack", &CPhases::m_colBack),
        setting::Color("m_colDetail", &CPhases::m_colDetail),
        setting::Color("m_colSolid", &CPhases::m_colSolid),
        setting::Int("m_iNumXTiles", &CPhases::m_iNumXTiles, kMinTiles, kMaxTiles, "Number of planets (in x)"),
        setting::Int("m_iPlanetOccuPcent", &CPhases::m_iPlanetOccuPcent, kMinOccu, kMaxOccu, "Planet diameter (%)"),
    };

private:
    void DrawPhasePlanets(CDC* dc, const CSquareGrid& grid, int r, ProgressValue* progress) const;
    void DrawSolidPlanet(CDC* dc, const RECT& planet) const;
    void DrawTexturedPlanet(CDC* dc, const RECT& planet) const;
    void DrawPhaseShadows(CDC* dc, const CSquareGrid& sampling, const CSquareGrid& drawing, const BYTE* field,
                          const SIZE& fieldSize, int r, ProgressValue* progress) const;
};
