// Beads: the picture rebuilt from a regular grid of round beads, one per
// square tile, each in the colour of the picture at the tile's centre and
// optionally lit by a highlight that shades towards white on one side; the
// background design (or the picture) shows in the corners between them.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CBeads : public CFilterImpl<CBeads> {
public:
    static constexpr int kType = 4;
    static constexpr const char* kName = "Beads";
    static constexpr bool kVectorOutput = false;

    // The dialog's range of beads across.
    static constexpr int kMinBeads = 10;
    static constexpr int kMaxBeads = 100;

    CBeads();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXBeads = 50;
    CBkg m_Bkg;            // between the beads
    int m_eHiliteDir = 1;  // a direction of the direction table; 0 draws no highlight
    // Not a setting: what the highlight shades towards.
    COLORREF m_colHilite = RGB(255, 255, 255);

    static constexpr SettingDecl<CBeads> kSettings[] = {
        setting::Record<&CBeads::m_Bkg, CBeads>(),
        setting::Int("m_iNumXBeads", &CBeads::m_iNumXBeads, kMinBeads, kMaxBeads, "Number of beads horizontally"),
        setting::Int("m_eHiliteDir", &CBeads::m_eHiliteDir, 0, 8),
    };
};
