// Warhol: the picture repeated in a grid of tiles, each a screen print in a
// few flat inks of its own. Each pixel's match value, smoothed by a box of
// radius m_iSplodge, is cut into m_iNumColors levels, and every pixel row of
// a tile varies its inks a little, like a print pulled by an unsteady hand.
#pragma once

#include "engine/Filter.h"
#include "imaging/Progress.h"

class CWarhol : public CFilterImpl<CWarhol> {
public:
    static constexpr int kType = 128;
    static constexpr const char* kName = "Warhol";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMaxTiles = 6;
    static constexpr int kMaxInks = 5;
    // The dialog's ranges.
    static constexpr int kMinTiles = 1;
    static constexpr int kMinInks = 2;
    static constexpr int kMinHandStr = 1;
    static constexpr int kMaxHandStr = 24;
    static constexpr int kMinSplodge = 2;
    static constexpr int kMaxSplodge = 10;

    // Draws all 180 inks at random (RandomizePalettes): every construction,
    // clones and dialog working copies included, takes 540 random numbers.
    CWarhol();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Every ink a RandomColor, the first index outermost, the level innermost.
    void RandomizePalettes();
    // The 180 inks of the other effect, nothing else.
    void CopyPalettes(const CWarhol& source);

    // The level 0..inks-1 of every pixel of the input: its match value,
    // smoothed, cut into equal parts of the range of the values (all 0 when
    // every pixel matches alike); false when stopped.
    bool MakeWarholLevels(CFilterArgs* args, BYTE* levels);
    // The tiles on the whole filter canvas; each row of a tile varies the
    // tile's inks by the hand's strength.
    void PaintTiles(CFilterArgs* args, const BYTE* levels);
    // The strength by which each row varies its inks.
    double HandStrength() const { return (24 - Accepted(&CWarhol::m_iHandStr)) / 24.0 * 0.1; }

    // Settings; the member names are the keys of the settings lines.
    int m_ixTiles = 3;
    int m_iyTiles = 3;
    int m_iNumColors = 3;  // inks, and levels
    int m_iHandStr = 12;   // steadiness of the printer's hand
    int m_iSplodge = 6;    // smoothing radius, input pixels
    COLORREF m_PaletteArr[kMaxTiles][kMaxTiles][kMaxInks];  // [across][down][level]

    // The inks: one line per tile of the whole 6 x 6 grid, keyed by its place.
    static void PalettesIO(const SettingInfo& info, CWarhol& e, FILE* file, int write);
    // Only the inks in use count.
    static bool SamePalettes(const CWarhol& a, const CWarhol& b);

    static constexpr SettingDecl<CWarhol> kSettings[] = {
        setting::Int("m_iHandStr", &CWarhol::m_iHandStr, kMinHandStr, kMaxHandStr, "Andy's hand"),
        setting::Int("m_iNumColors", &CWarhol::m_iNumColors, kMinInks, kMaxInks, "Number of inks"),
        setting::Int("m_iSplodge", &CWarhol::m_iSplodge, kMinSplodge, kMaxSplodge, "Splodge"),
        setting::Int("m_ixTiles", &CWarhol::m_ixTiles, kMinTiles, kMaxTiles, "Horizontal images"),
        setting::Int("m_iyTiles", &CWarhol::m_iyTiles, kMinTiles, kMaxTiles, "Vertical images"),
        setting::Block<CWarhol>(nullptr, &CWarhol::PalettesIO, &CWarhol::SamePalettes),
    };
};

// The mean of the values over the (2r + 1) x (2r + 1) square around every
// pixel, counting only the pixels inside the picture (integer quotients),
// from field into out (both w x h). Progress from 25 to 50 after each row;
// false when stopped.
bool SmoothWarholLevels(const BYTE* field, BYTE* out, const SIZE& size, int r, ProgressValue* progress);
