// Haaisi: the picture as concentric rings of small shapes about the
// canvas's centre. Each ring is divided into cells about as long as it is
// wide, and every cell becomes a circle or a triangle pointing out or in,
// filled and outlined with mixes of two colours weighted by the picture's
// intensity under it, on a flat background.
#pragma once

#include "engine/Filter.h"

class CHaaisi : public CFilterImpl<CHaaisi> {
public:
    static constexpr int kType = 50;
    static constexpr const char* kName = "Haaisi";
    static constexpr bool kVectorOutput = false;

    // The dialog's range of rings.
    static constexpr int kMinDonuts = 15;
    static constexpr int kMaxDonuts = 40;
    // Cell shapes; any other value draws circles.
    enum eLens { LENS_CIRCLE = 0, LENS_OUT = 1, LENS_IN = 2 };

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumDonuts = 27;  // ring widths from the centre to the corner
    COLORREF m_colFore1 = RGB(255, 105, 164);
    COLORREF m_colFore2 = RGB(48, 135, 255);
    COLORREF m_colBkgOuter = RGB(255, 125, 64);  // kept and chosen, but drawn nowhere
    COLORREF m_colBkgInner = RGB(52, 125, 255);  // the whole canvas
    int m_eLens = LENS_CIRCLE;

    static constexpr SettingDecl<CHaaisi> kSettings[] = {
        setting::Color("m_colBkgInner", &CHaaisi::m_colBkgInner),
        setting::Color("m_colBkgOuter", &CHaaisi::m_colBkgOuter),
        setting::Color("m_colFore1", &CHaaisi::m_colFore1),
        setting::Color("m_colFore2", &CHaaisi::m_colFore2),
        setting::Int("m_eLens", &CHaaisi::m_eLens),
        // A preset's count below 15 would divide the radius by zero.
        setting::Int("m_iNumDonuts", &CHaaisi::m_iNumDonuts, kMinDonuts, kMaxDonuts, "Low----   Detail   ----High"),
    };
};
