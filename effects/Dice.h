// Dice: the picture rebuilt from dice on a square grid. Every cell whose
// centre is bright enough gets a die showing one to six pips, more pips for
// brighter cells; darker cells stay empty and show the background.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CBrush;
class CDC;

class CDice : public CFilterImpl<CDice> {
public:
    static constexpr int kType = 26;
    static constexpr const char* kName = "Dice";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinDice = 5;
    static constexpr int kMaxDice = 100;
    static constexpr int kMinAreaPcent = 5;
    static constexpr int kMaxAreaPcent = 100;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The die in the rectangle showing face n (0 counts as 1, above 6 as 6),
    // with the brushes selected into the DC's pips (the pen is the caller's).
    void DrawDie(CDC* dc, const RECT& die, int face, CBrush* diceBrush, CBrush* dotBrush) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXDice = 52;
    int m_iAreaPcent = 52;  // share of the picture covered by dice; 100: every cell
    CBkg m_Bkg;             // between the dice
    COLORREF m_colDots = RGB(0, 0, 0);
    COLORREF m_colDice = RGB(255, 255, 255);

    static constexpr SettingDecl<CDice> kSettings[] = {
        setting::Record<&CDice::m_Bkg, CDice>(),
        setting::Color("m_colDice", &CDice::m_colDice),
        setting::Color("m_colDots", &CDice::m_colDots),
        setting::Int("m_iAreaPcent", &CDice::m_iAreaPcent, kMinAreaPcent, kMaxAreaPcent, "Area covered by die"),
        setting::Int("m_iNumXDice", &CDice::m_iNumXDice, kMinDice, kMaxDice, "Number of die (horizontally)"),
    };
};
